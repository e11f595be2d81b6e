#pragma once

#include <string>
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

// A picture of a page, shown where the page placed it: stretched over `box`, and only within `clip` and within the
// rounded corners of `rounded`, if it has them.
struct PagePicture {
  std::string url;
  PageBox box;
  PageBox clip;
  PageBox rounded;
  PageCorners corners;
};

// Paints a part of a page onto an opaque image, with edges smoothed to the fraction of a pixel that they cover.
// Pictures are not painted: they show over the image, and whatever the page paints over one afterwards goes onto a
// second, clear image that shows over them, so that text over a picture stays on top. Coordinates are the page's
// pixels; `origin` is the page pixel at the images' top-left corner.
class PageCanvas {
 public:
  // Without `above`, all goes onto `image`.
  PageCanvas(Image& image, Vec2 origin, Image* above = nullptr);
  // Paints nothing, and notes where pictures are placed, up to `most` of them.
  PageCanvas(std::vector<PagePicture>& placed, size_t most);

  bool paintsPixels() const { return base_ != nullptr; }
  // Something was painted onto the image above.
  bool paintedAbove() const { return paintedAbove_; }

  void fill(const PageBox& box, Color color, const PageCorners& corners = {});
  // What lies between two boxes, the inner one within the outer: a border.
  void ring(const PageBox& outer, const PageCorners& outerCorners, const PageBox& inner,
            const PageCorners& innerCorners, Color color);
  // White ink whose colour is multiplied by its alpha, as glyphs are, in a colour; `corner` is its top-left pixel.
  void ink(const Image& ink, int left, int top, Color color);
  // A picture stretched over a box, and rounded as `rounded` is by its corners: noted where pictures are placed, and
  // covering its part of the page from then on. False once no more can be placed.
  bool picture(const std::string& url, const PageBox& box, const PageBox& rounded = {},
               const PageCorners& corners = {});
  // A part of the page that pictures cover from now on, without placing one.
  void cover(const PageBox& box);

  // Drawing stays inside the intersection of the boxes pushed.
  void pushClip(const PageBox& box);
  void popClip();
  PageBox clip() const { return clips_.back(); }

 private:
  // The image that what covers `area` goes onto: above, when something there is above or a picture already.
  Image* layerFor(const PageBox& area);

  Image* base_ = nullptr;
  Image* above_ = nullptr;
  int left_ = 0;  // The page pixel at the images' top-left corner.
  int top_ = 0;
  std::vector<PageBox> clips_;
  std::vector<PageBox> covered_;  // By pictures, or by what went above; merged into one box once there are many.
  bool paintedAbove_ = false;
  std::vector<PagePicture>* placed_ = nullptr;
  size_t mostPlaced_ = 0;
};

}  // namespace engine
