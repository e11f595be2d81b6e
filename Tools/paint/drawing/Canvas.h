#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "drawing/Color.h"
#include "drawing/Image.h"
#include "drawing/Shape.h"

using cairo_t = struct _cairo;
using cairo_pattern_t = struct _cairo_pattern;

namespace paint {

// A colour, or colours spread evenly along a line or out from a point.
class Ink {
 public:
  Ink(Color color);
  static Ink along(Point from, Point to, const std::vector<Color>& colors);
  static Ink down(const Box& box, const std::vector<Color>& colors) {
    return along(box.at(0, 0), box.at(0, 1), colors);
  }
  static Ink across(const Box& box, const std::vector<Color>& colors) {
    return along(box.at(0, 0), box.at(1, 0), colors);
  }
  // Reaches its last colour on the oval that fills the box.
  static Ink outward(const Box& box, const std::vector<Color>& colors);

  cairo_pattern_t* pattern() const { return pattern_.get(); }

 private:
  Ink(cairo_pattern_t* pattern, const std::vector<Color>& colors);

  std::shared_ptr<cairo_pattern_t> pattern_;
};

// What is done to a finished layer before it joins the picture.
struct Finish {
  double opacity = 1;
  bool grey = false;
  bool erases = false;  // Cuts its shape out of the layers below.
  bool inside = false;  // Shows only where the layers below do.
  Color tint = kClear;
  Color halo = kClear;
  double haloRadius = 0;
  Point haloOffset;
};

// What a painter draws on: it fills box(), in design units.
class Canvas {
 public:
  using Drawing = std::function<void()>;

  explicit Canvas(const Image& image);

  const Box& box() const { return box_; }

  void fill(const Shape& shape, const Ink& ink);
  void stroke(const Shape& shape, const Ink& ink, double width);
  // A soft copy of the shape, which reaches about `radius` beyond it: a shadow or a glow.
  void blur(const Shape& shape, Color color, double radius);
  // As large as fits the box, undistorted.
  void image(const Image& image, const Box& box);

  // Each of these runs a drawing under a change, and undoes the change.
  void within(const Box& box, const Drawing& drawing);
  void clipped(const Shape& shape, const Drawing& drawing);
  void transformed(Point pivot, double degrees, Point scale, const Drawing& drawing);
  void finished(const Finish& finish, const Drawing& drawing);

 private:
  void blur(const Box& bounds, Color color, double radius, const std::function<void(cairo_t*)>& drawMask);

  std::shared_ptr<cairo_t> cairo_;
  Box box_;
};

}  // namespace paint
