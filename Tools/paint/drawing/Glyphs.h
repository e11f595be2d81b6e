// Small vector signs in one colour: ticks, arrows, locks, the four suits.
#pragma once

#include <string>

#include "drawing/Canvas.h"

namespace paint {

bool isGlyph(const std::string& name);
void drawGlyph(Canvas& canvas, const std::string& name, const Box& box, const Ink& ink, Color edge = kClear);

}  // namespace paint
