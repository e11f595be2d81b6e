#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "drawing/Geometry.h"

namespace paint {

// An outline that can be filled, stroked, blurred or clipped to.
class Shape {
 public:
  enum class Verb { Move, Line, Curve, Close };
  struct Step {
    Verb verb;
    std::array<Point, 3> points;
  };

  static Shape rounded(const Box& box, double radius);
  // The radii go clockwise from the top left.
  static Shape rounded(const Box& box, std::array<double, 4> radii);
  static Shape rectangle(const Box& box) { return rounded(box, 0); }
  static Shape pill(const Box& box) { return rounded(box, box.side() / 2); }
  static Shape oval(const Box& box);
  static Shape circle(Point centre, double radius) { return oval(Box::around(centre, 2 * radius)); }
  static Shape polygon(const std::vector<Point>& corners);
  static Shape star(Point centre, double radius, double innerShare, int points);
  static Shape line(Point from, Point to) { return Shape().moveTo(from).lineTo(to); }

  // The absolute commands M, L, C and Z of an SVG path, drawn on a grid of 100 × 100 that is laid over the box.
  static Shape sketch(const std::string& commands, const Box& box);

  Shape& moveTo(Point point);
  Shape& lineTo(Point point);
  Shape& curveTo(Point first, Point second, Point end);
  Shape& close();
  Shape& add(const Shape& other);

  Shape mapped(const std::function<Point(Point)>& map) const;
  Shape moved(Point offset) const;
  Shape turned(double degrees, Point pivot) const;
  Shape stretched(const Box& from, const Box& to) const;

  Box bounds() const;
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

}  // namespace paint
