/*
 * Builds outlines as a list of steps, and reshapes or measures them. The ready-made figures come
 * down to moves, lines, curves and a close, appended by methods that return the shape so that
 * calls can be chained. The transformations go through mapped, which copies the shape and sends
 * its points through a function, so the original stays as it was.
 */
#include "drawing/Shape.h"

#include <limits>
#include <sstream>

namespace paint {
namespace {

// How far along its tangents a Bézier curve's handles lie when it follows a quarter circle.
constexpr double kHandle = 0.5523;

}  // namespace

// Goes round clockwise, with a heading for the way into each corner and the next heading for the
// way out. With a radius of 10 and the tip at (0, 0), the first corner runs from (0, 10) to (10,
// 0). A radius is held between 0 and half of box.side(); at 0 the curve shrinks to a point on the
// tip.
Shape Shape::rounded(const Box& box, std::array<double, 4> radii) {
  const std::array<Point, 4> corners = {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)};
  const std::array<Point, 4> headings = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  Shape shape;
  for (int corner = 0; corner < 4; ++corner) {
    const double radius = std::max(0.0, std::min(radii[corner], box.side() / 2));
    const Point in = headings[corner] * radius, out = headings[(corner + 1) % 4] * radius, tip = corners[corner];
    corner == 0 ? shape.moveTo(tip - in) : shape.lineTo(tip - in);
    shape.curveTo(tip - in * (1 - kHandle), tip + out * (1 - kHandle), tip + out);
  }
  return shape.close();
}

Shape Shape::rounded(const Box& box, double radius) { return rounded(box, {radius, radius, radius, radius}); }

// The pill of a square has no straight sides left, so it is a circle, and stretching it keeps it
// round where the pill of a long box would have flat sides.
Shape Shape::oval(const Box& box) {
  const Box unit{0, 0, 1, 1};
  return pill(unit).stretched(unit, box);
}

Shape Shape::polygon(const std::vector<Point>& corners) {
  Shape shape;
  for (const Point corner : corners) shape.steps_.empty() ? shape.moveTo(corner) : shape.lineTo(corner);
  return shape.close();
}

// Outer and inner corners alternate, beginning with an outer one: 5 points give 10 corners, 36
// degrees apart.
Shape Shape::star(Point centre, double radius, double innerShare, int points) {
  std::vector<Point> corners;
  for (int corner = 0; corner < 2 * points; ++corner) {
    corners.push_back(centre + polar(corner % 2 ? radius * innerShare : radius, 180.0 * corner / points));
  }
  return polygon(corners);
}

// Numbers are parted by blanks, not commas, and each command needs its own letter, since a number
// in its place counts as an unknown command.
Shape Shape::sketch(const std::string& commands, const Box& box) {
  std::istringstream input(commands);
  const auto point = [&] {
    Point read;
    if (!(input >> read.x >> read.y)) throw std::runtime_error("a number is missing in the path " + commands);
    return box.at(read.x / 100, read.y / 100);
  };
  Shape shape;
  for (char command; input >> command;) {
    switch (command) {
      case 'M': shape.moveTo(point()); break;
      case 'L': shape.lineTo(point()); break;
      // The braces guarantee that the three points are read from left to right; as arguments of
      // curveTo they could be read in any order.
      case 'C': shape.steps_.push_back({Verb::Curve, {point(), point(), point()}}); break;
      case 'Z': shape.close(); break;
      default: throw std::runtime_error("only M, L, C and Z may be used in the path " + commands);
    }
  }
  return shape;
}

// The point fills all three places, so that bounds and mapped need not ask how many of them a step
// uses.
Shape& Shape::moveTo(Point point) {
  steps_.push_back({Verb::Move, {point, point, point}});
  return *this;
}

Shape& Shape::lineTo(Point point) {
  steps_.push_back({Verb::Line, {point, point, point}});
  return *this;
}

Shape& Shape::curveTo(Point first, Point second, Point end) {
  steps_.push_back({Verb::Curve, {first, second, end}});
  return *this;
}

Shape& Shape::close() {
  steps_.push_back({Verb::Close});
  return *this;
}

Shape& Shape::add(const Shape& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

Shape Shape::mapped(const std::function<Point(Point)>& map) const {
  Shape shape = *this;
  for (auto& step : shape.steps_) {
    for (auto& point : step.points) point = map(point);
  }
  return shape;
}

Shape Shape::moved(Point offset) const {
  return mapped([&](Point point) { return point + offset; });
}

// A positive angle turns the x axis towards the y axis: at 90 degrees an arm of (1, 0) becomes (0,
// 1).
Shape Shape::turned(double degrees, Point pivot) const {
  const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
  return mapped([&](Point point) {
    const Point arm = point - pivot;
    return pivot + Point{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine};
  });
}

// Neither side of `from` may be 0, as both are divided by.
Shape Shape::stretched(const Box& from, const Box& to) const {
  return mapped([&](Point point) { return to.at((point.x - from.x) / from.width, (point.y - from.y) / from.height); });
}

// Measures the handles of curves too, so the box can be larger than the visible outline. A move
// that is last or is followed by another move draws nothing and is left out, and so is a close,
// which has no place of its own. Without any other step the box is a default one.
Box Shape::bounds() const {
  constexpr double kFar = std::numeric_limits<double>::max();
  Point least{kFar, kFar}, most{-kFar, -kFar};
  for (std::size_t index = 0; index < steps_.size(); ++index) {
    const bool leadsNowhere = index + 1 == steps_.size() || steps_[index + 1].verb == Verb::Move;
    if (steps_[index].verb == Verb::Close || (steps_[index].verb == Verb::Move && leadsNowhere)) continue;
    for (const Point point : steps_[index].points) {
      least = {std::min(least.x, point.x), std::min(least.y, point.y)};
      most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
  }
  return least.x > most.x ? Box{} : Box{least.x, least.y, most.x - least.x, most.y - least.y};
}

}  // namespace paint
