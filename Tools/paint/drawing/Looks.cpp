/*
 * Paints the dressed-up parts that painters share: lettering, icons, shadows, glossy panels, rays
 * and sparkles. Text is set at size 1, measured, and stretched to the largest size that fits its
 * box, then painted in layers from the edge up to the fill. An icon's name is tried as a glyph, a
 * painter and an emoji before it is taken as text. The other effects are stacks of gradient fills
 * in which later layers cover earlier ones, so their order matters.
 */
#include "drawing/Looks.h"

#include "drawing/Glyphs.h"

namespace paint {
namespace {

// In fractions of the letters' size.
constexpr double kEdgeWidth = 1 / 7.0;
constexpr double kRaise = 1 / 22.0;
constexpr double kItalicSlant = 0.18;

const std::map<std::string, Font> kFonts = {{"sans", Font::Sans}, {"serif", Font::Serif}, {"plain", Font::Plain}};
const std::map<std::string, Align> kAligns = {
    {"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}};

// Chinese text is three bytes a character from U+3000 on; the emoji lie below that, or take four bytes.
bool isEmoji(const std::string& text) { return text.starts_with('\xF0') || text.starts_with('\xE2'); }

}  // namespace

Lettering Lettering::title(const std::string& toneName, double size) {
  const Tone tone = Tone::named(toneName);
  Lettering lettering{size, Font::Serif, {kWhite, tone.light.mixed(kWhite, 0.6), tone.light}, tone.dark, true};
  // Compares the name, not the colour: the same gold given as hex digits keeps the derived shades.
  if (toneName == "gold") {
    lettering.fill = {rgb(0xfff6c9), rgb(0xffd35c), rgb(0xf09a1e)};
    lettering.edge = rgb(0x5c2400);
  }
  return lettering;
}

// Changes a copy, and only where an argument is given, so a painter's own defaults show through.
Lettering Lettering::adjusted(const Arguments& arguments) const {
  Lettering result = *this;
  result.size = arguments.number("pt", size);
  if (arguments.has("font")) result.font = lookUp(kFonts, arguments.text("font"), "font");
  if (arguments.has("color")) result.fill = arguments.colors("color", "");
  if (arguments.has("edge")) result.edge = arguments.color("edge", "");
  if (arguments.has("align")) result.align = lookUp(kAligns, arguments.text("align"), "alignment");
  // The argument's presence is enough; its value is not read.
  if (arguments.has("italic")) result.slant = kItalicSlant;
  return result;
}

void drawLetters(Canvas& canvas, const Shape& letters, double size, const Lettering& lettering) {
  if (lettering.edge.alpha > 0) {
    // The same edge a little lower gives the letters a thick foot. At size 70 the edge is 10 wide,
    // of which 5 show outside the letters, and the foot lies about 3.2 lower.
    if (lettering.raised) canvas.stroke(letters.moved({0, size * kRaise}), lettering.edge, size * kEdgeWidth);
    canvas.stroke(letters, lettering.edge, size * kEdgeWidth);
  }
  // One gradient spans the bounds of all the letters, so several lines share it from top to
  // bottom.
  const Ink ink = Ink::down(letters.bounds(), lettering.fill);
  canvas.fill(letters, ink);
  // The serif's hairlines would drown in their edge.
  if (lettering.raised) canvas.stroke(letters, ink, size / 70);
}

void drawText(Canvas& canvas, const std::string& text, const Box& box, const Lettering& lettering) {
  const Shape letters = typeset(text, lettering.font, 1, lettering.align).shape.mapped([&](Point point) {
    // With y down, lower points move further left, so the letters lean to the right.
    return Point{point.x - point.y * lettering.slant, point.y};
  });
  const Box ink = letters.bounds();
  // Text without ink, such as a lone space, has no bounds to stretch from.
  if (ink.width == 0 || box.side() <= 0) return;

  // In fractions of the size, like the ink, for it grows with the letters. Edged and raised text
  // needs 1/7 + 2/22 + 0.02, about 0.25.
  const double margin = (lettering.edge.alpha > 0 ? kEdgeWidth : 0) + (lettering.raised ? 2 * kRaise : 0) + 0.02;
  // Ink 3 wide and 0.8 high with a margin of 0.02, in a box of 151 × 50, allows 151 / 3.02 = 50
  // across and 50 / 0.82 = 61 down, so 50 is taken.
  const double fitting = std::min(box.width / (ink.width + margin), box.height / (ink.height + margin));
  // A given size is an upper limit, and 0 means as large as fits.
  const double size = lettering.size > 0 ? std::min(lettering.size, fitting) : fitting;
  // What is left over on each side of centred text: at size 40 in the example above, (151 - 120.8)
  // / 2 = 15.1.
  const double slack = (box.width - (ink.width + margin) * size) / 2;
  const double shift = lettering.align == Align::Left ? -slack : lettering.align == Align::Right ? slack : 0;
  const Box place = Box::around(box.centre(), ink.width * size, ink.height * size).moved(shift, 0);
  drawLetters(canvas, letters.stretched(ink, place), size, lettering);
}

void drawIcon(Canvas& canvas, const std::string& icon, const Box& box, const Lettering& lettering) {
  if (isGlyph(icon)) {
    drawGlyph(canvas, icon, box.square(), Ink::down(box, lettering.fill), lettering.edge);
  } else if (Painter::all().contains(icon)) {
    // The painter sees this box as its whole canvas and gets no arguments.
    canvas.within(box, [&] { Painter::named(icon)(canvas, {}); });
  } else if (isEmoji(icon)) {
    canvas.image(emojiImage(icon), box);
  } else if (icon.size() > 2 && icon.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == icon.npos) {
    // A longer lowercase word is taken for a misspelt name and not painted as text, while "ok" and
    // "VIP" are drawn as letters.
    throw std::runtime_error("no glyph or painter is called \"" + icon + "\"");
  } else {
    drawText(canvas, icon, box, lettering);
  }
}

// To be drawn before the shape itself. With a depth of 8 it reaches about 4 above the shape, 8 to
// each side and 12 below.
void drawShadow(Canvas& canvas, const Shape& shape, double depth) {
  canvas.blur(shape.moved({0, depth * 0.5}), kBlack.faded(0.42), depth);
}

void drawGlossy(Canvas& canvas, const Box& box, double radius, const Tone& tone) {
  // Between sides of 24 and 60 the outline grows with the box: a side of 45 gives 1.5.
  const double outline = std::clamp(box.side() / 30, 0.8, 2.0);
  // Half the outline falls outside its path, so this inset keeps it within the box.
  const Shape body = Shape::rounded(box.inset(outline / 2), radius);
  canvas.fill(body, Ink::down(box, {tone.light, tone.light.mixed(tone.base, 0.65), tone.base}));
  // The inner rim covers 0.9 to 1.9 outlines from the border and the dark outline, painted after
  // it, 0 to 1; the small overlap leaves no gap between them.
  canvas.stroke(Shape::rounded(box.inset(outline * 1.4), radius - outline),
                Ink::down(box, {kWhite.faded(0.6), kWhite.faded(0.08), tone.dark.faded(0.25)}), outline);
  canvas.stroke(body, tone.dark, outline);

  const double curve = std::min(radius, box.side() / 2);
  // A box of 200 × 60 with radius 30 has an outline of 2 and gets a gleam 180 wide and 25.2 high,
  // which starts 10 from the left.
  const Box gleam{box.x + 2 * outline + curve * 0.2, box.y + 2 * outline, box.width - 4 * outline - curve * 0.4,
                  box.height * 0.42};
  canvas.clipped(Shape::rounded(box.inset(2 * outline), radius - outline), [&] {
    canvas.fill(Shape::rounded(gleam, curve), Ink::down(gleam, {kWhite.faded(0.36), kWhite.faded(0.06)}));
  });
}

void drawRays(Canvas& canvas, const Box& box, Color color, int count) {
  const Box unit{-1, -1, 2, 2};
  Shape rays;
  for (int ray = 0; ray < count; ++ray) {
    // Wide and narrow rays alternate: with 12 rays, 30 degrees apart, they span about 15.8 and 9.2
    // degrees. An odd count puts two wide ones side by side where the circle closes.
    const double angle = 360.0 * ray / count, half = (ray % 2 ? 55.0 : 95.0) / count;
    rays.add(Shape::polygon({{0, 0}, polar(1, angle - half), polar(1, angle + half)}));
  }
  // Built in a circle of radius 1 and then stretched, so the rays follow the oval of a box that is
  // not square.
  canvas.fill(rays.stretched(unit, box), Ink::outward(box, {color, color.faded(0.55), kClear}));
}

void drawSparkle(Canvas& canvas, Point centre, double radius, Color color) {
  const Box box = Box::around(centre, 2 * radius);
  // The glow fades out at 0.8 of the radius, so the tips of the star painted over it stand clear.
  canvas.fill(Shape::oval(box), Ink::outward(box.scaled(0.8), {color.faded(0.7), color.faded(0.15), kClear}));
  canvas.fill(Shape::sketch("M50 0 C53 40 60 47 100 50 C60 53 53 60 50 100 C47 60 40 53 0 50 C40 47 47 40 50 0 Z", box),
              Ink::outward(box, {kWhite.faded(color.alpha), color}));
}

}  // namespace paint
