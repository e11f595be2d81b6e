// The few strokes that make the pictures one family. Every painter builds on them.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "Painter.h"
#include "drawing/Canvas.h"
#include "drawing/Fonts.h"

namespace paint {

struct Lettering {
  double size = 0;  // 0: as large as fits.
  Font font = Font::Sans;
  std::vector<Color> fill = {kWhite};
  Color edge = kClear;
  bool raised = false;  // The edge is thicker below, as if the letters stood out.
  Align align = Align::Centre;
  double slant = 0;

  // Serif letters, lit from above and edged in the tone's darkest shade.
  static Lettering title(const std::string& tone, double size = 0);
  // White letters for a surface of this tone.
  static Lettering on(const Tone& tone, double size = 0) { return {.size = size, .edge = tone.dark}; }

  // This lettering with a line's pt=, font=, color=, edge=, align= and italic applied.
  Lettering adjusted(const Arguments& arguments) const;
};

// Shrinks the text until it fits the box, its edge included.
void drawText(Canvas& canvas, const std::string& text, const Box& box, const Lettering& lettering);
void drawLetters(Canvas& canvas, const Shape& letters, double size, const Lettering& lettering);

// An icon is an emoji, the name of a glyph or of a painter, or a few characters. The lettering colours a glyph or text.
void drawIcon(Canvas& canvas, const std::string& icon, const Box& box, const Lettering& lettering = {});

void drawShadow(Canvas& canvas, const Shape& shape, double depth);

// The lacquered body of a button: gradient, dark outline, and a gleam across its upper half.
void drawGlossy(Canvas& canvas, const Box& box, double radius, const Tone& tone);

void drawRays(Canvas& canvas, const Box& box, Color color, int count);
void drawSparkle(Canvas& canvas, Point centre, double radius, Color color);

// The same numbers in every run, so that a picture never changes by itself.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  double between(double least, double most) { return std::lerp(least, most, (engine_() >> 11) * 0x1p-53); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace paint
