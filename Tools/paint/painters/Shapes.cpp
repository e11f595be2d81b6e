// Flat shapes. All take color= (one colour, or several for a gradient), and edge= with its weight=.
#include "drawing/Glyphs.h"
#include "drawing/Looks.h"

namespace paint {
namespace {

// "across" wins over "outward" if both are given, and without either the colours run down.
Ink inkOf(const Box& box, const Arguments& arguments, const std::string& fallback) {
  const auto colors = arguments.colors("color", fallback);
  if (arguments.has("across")) return Ink::across(box, colors);
  return arguments.has("outward") ? Ink::outward(box, colors) : Ink::down(box, colors);
}

// Takes a function rather than a finished shape, because the outline has to be made for a box that
// depends on the edge. A stroke lies half outside its outline: with a weight of 4 the box shrinks
// by 2 on each side, and the edge then fills it exactly. The inks still span the whole box.
void drawFlat(Canvas& canvas, const Arguments& arguments, const std::function<Shape(const Box&)>& outline) {
  // A weight without an edge counts as none, so it does not shrink the shape.
  const double weight = arguments.has("edge") ? arguments.number("weight", 2) : 0;
  const Shape shape = outline(canvas.box().inset(weight / 2));
  canvas.fill(shape, inkOf(canvas.box(), arguments, "white"));
  if (weight > 0) canvas.stroke(shape, Ink::down(canvas.box(), arguments.colors("edge", "")), weight);
}

void paintFill(Canvas& canvas, const Arguments& arguments) {
  std::array<double, 4> radii{};
  const auto given = split(arguments.text("radius", "0"), ',');
  // Fewer than four radii are used in turn: "8" gives 8 to each corner, "8,0" gives 8, 0, 8, 0. An
  // empty list leaves them at 0 and keeps the remainder from dividing by zero.
  for (std::size_t corner = 0; corner < 4 && !given.empty(); ++corner) {
    radii[corner] = toNumber(given[corner % given.size()]);
  }
  drawFlat(canvas, arguments, [&](const Box& box) { return Shape::rounded(box, radii); });
}

void paintPill(Canvas& canvas, const Arguments& arguments) { drawFlat(canvas, arguments, Shape::pill); }
void paintDisc(Canvas& canvas, const Arguments& arguments) { drawFlat(canvas, arguments, Shape::oval); }

void paintPath(Canvas& canvas, const Arguments& arguments) {
  drawFlat(canvas, arguments, [&](const Box& box) { return Shape::sketch(arguments.text("d"), box); });
}

void paintBurst(Canvas& canvas, const Arguments& arguments) {
  // Drawn with radius 1 about the origin, then stretched from the square that holds it, so a wide
  // box gets a wide star.
  const Shape star = Shape::star({0, 0}, 1, arguments.number("inner", 0.78), arguments.number("points", 14));
  drawFlat(canvas, arguments, [&](const Box& box) { return star.stretched({-1, -1, 2, 2}, box); });
}

void paintRing(Canvas& canvas, const Arguments& arguments) {
  // Unlike drawFlat, the ring has a weight without any edge, and its colour goes into the stroke.
  // A side of 180 gives a weight of 10 and an inset of 5.
  const double weight = arguments.number("weight", canvas.box().side() / 18);
  canvas.stroke(Shape::oval(canvas.box().inset(weight / 2)), inkOf(canvas.box(), arguments, "white"), weight);
}

// A divider along the longer side, which fades out at both ends.
void paintLine(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Color color = arguments.color("color", "mint/0.7");
  // Never thicker than the box it lies in.
  const double weight = std::min(arguments.number("weight", 2), box.side());
  // The colour stands twice so that the line keeps its full strength between the two fades.
  const std::vector<Color> fade = {kClear, color, color, kClear};
  // A square box counts as wide and gets a level line.
  if (box.width >= box.height) {
    canvas.fill(Shape::rectangle(Box::around(box.centre(), box.width, weight)), Ink::across(box, fade));
  } else {
    canvas.fill(Shape::rectangle(Box::around(box.centre(), weight, box.height)), Ink::down(box, fade));
  }
}

void paintGlyph(Canvas& canvas, const Arguments& arguments) {
  // The ink is measured on the same box as the glyph, so its gradient follows the squared shape
  // too.
  const Box box = arguments.has("stretch") ? canvas.box() : canvas.box().square();
  drawGlyph(canvas, arguments.text("name"), box, inkOf(box, arguments, "white"), arguments.color("edge", "none"));
}

const Painter blank("blank", [](Canvas&, const Arguments&) {});
const Painter fill("fill", paintFill);
const Painter pill("pill", paintPill);
const Painter disc("disc", paintDisc);
const Painter path("path", paintPath);
const Painter burst("burst", paintBurst);
const Painter ring("ring", paintRing);
const Painter line("line", paintLine);
const Painter glyph("glyph", paintGlyph);

}  // namespace
}  // namespace paint
