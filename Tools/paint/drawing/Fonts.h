#pragma once

#include <string>

#include "drawing/Image.h"
#include "drawing/Shape.h"

namespace paint {

enum class Font { Sans, Serif, Plain };
enum class Align { Left, Centre, Right };

// Outlined text, and the height that its lines take.
struct Typeset {
  Shape shape;
  double height = 0;
};

// Sets a text from the origin down. With a width it is wrapped, and aligned within that width.
Typeset typeset(const std::string& text, Font font, double size, Align align = Align::Centre, double width = 0);

// The colour emoji font's picture, cut to its ink. Throws when the font has none.
Image emojiImage(const std::string& emoji);

}  // namespace paint
