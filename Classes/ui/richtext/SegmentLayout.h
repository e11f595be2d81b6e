#pragma once

#include <functional>
#include <span>

#include "Engine/widget/RichText.h"
#include "records/RichText.h"

// Lays segments out on one line, or on lines `width` wide if they need more. `addCustom` gets each custom segment, and
// adds to the text what it will.
engine::RichText* layOutSegments(std::span<const QVRICHTEXT> segments, float width, float fontSize,
                                 const std::function<void(engine::RichText*, const QVRICHTEXT&)>& addCustom);
