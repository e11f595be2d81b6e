// Painters measure in design units, from the top left, with y down.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint {

constexpr double kPixelsPerUnit = 2;
constexpr double kFullTurn = 2 * std::numbers::pi;

inline double radians(double degrees) { return degrees / 360 * kFullTurn; }

struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
};

// The point so far from the origin, so many degrees clockwise from straight up.
inline Point polar(double distance, double degrees) {
  return {distance * std::sin(radians(degrees)), -distance * std::cos(radians(degrees))};
}

struct Size {
  double width = 0;
  double height = 0;
};

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Box around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }
  static Box around(Point centre, double side) { return around(centre, side, side); }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  double side() const { return std::min(width, height); }
  Point at(double across, double down) const { return {x + width * across, y + height * down}; }
  Point centre() const { return at(0.5, 0.5); }

  Box inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
  Box inset(double margin) const { return inset(margin, margin); }
  Box moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
  Box scaled(double factor) const { return around(centre(), width * factor, height * factor); }
  Box square() const { return around(centre(), side()); }

  // A part of this box, given in fractions of it.
  Box part(double left, double top, double across, double down) const {
    return {x + width * left, y + height * top, width * across, height * down};
  }
};

}  // namespace paint
