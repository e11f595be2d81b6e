#pragma once

#include <vector>

#include "Engine/render/Image.h"

namespace engine {

// A box of a page in pixels, y down, as pages measure.
struct PageBox {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  float width() const { return right - left; }
  float height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  PageBox intersection(const PageBox& other) const;
  PageBox inset(float left, float top, float right, float bottom) const;
};

// The radii of a box's corners: x across and y down, top left first, clockwise.
struct PageCorners {
  float x[4] = {};
  float y[4] = {};

  bool isSquare() const;
  // Less by so much on each side, as the inner edge of a border is.
  PageCorners within(float left, float top, float right, float bottom) const;
};

// Paints a part of a page onto an opaque image, with edges smoothed to the fraction of a pixel that they cover.
// Coordinates are the page's pixels; `origin` is the page pixel at the image's top-left corner.
class PageCanvas {
 public:
  PageCanvas(Image& image, Vec2 origin);

  void fill(const PageBox& box, Color color, const PageCorners& corners = {});
  // What lies between two boxes, the inner one within the outer: a border.
  void ring(const PageBox& outer, const PageCorners& outerCorners, const PageBox& inner,
            const PageCorners& innerCorners, Color color);
  // White ink whose colour is multiplied by its alpha, as glyphs are, in a colour; `corner` is its top-left pixel.
  void ink(const Image& ink, int left, int top, Color color);
  // A picture stretched over a box, smoothly.
  void picture(const Image& picture, const PageBox& box);

  // Drawing stays inside the intersection of the boxes pushed.
  void pushClip(const PageBox& box);
  void popClip();

 private:
  PageBox clip() const { return clips_.back(); }
  void blend(int column, int row, Color color, float coverage);

  Image& image_;
  Vec2 origin_;
  std::vector<PageBox> clips_;
};

}  // namespace engine
