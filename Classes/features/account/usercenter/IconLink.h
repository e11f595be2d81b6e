#pragma once

#include <string>

#include "ui/View.h"

// The look of a link of the user centre: a picture, and to its right the text in mint over a thin underline; darker
// while pressed.
Node* iconLinkLook(const std::string& picture, const std::string& text, float fontSize, bool pressed);
