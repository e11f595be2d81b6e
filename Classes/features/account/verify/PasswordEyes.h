#pragma once

#include <string>

#include "Engine/widget/EditBox.h"
#include "ui/View.h"

// The eye at the right end of a password box: pressed, it shows what was typed in clear and gives way to the closed
// eye, which masks it again. `password` is the dialog's copy of the text, which outlives the buttons.
void addPasswordEyes(Node* parent, Vec2 at, engine::EditBox* box, const std::string& password);
