#pragma once

#include "Engine/render/Image.h"

namespace engine {

// A surface with a stencil that takes all drawing, in place of the window, for as long as it exists.
class Framebuffer {
 public:
  Framebuffer(int width, int height);
  Framebuffer(const Framebuffer&) = delete;
  ~Framebuffer();

  bool isUsable() const;
  Image read() const;
  // Takes the drawing again, after another target or the window had it.
  void bind() const;
  // Its colours, for drawing it elsewhere.
  unsigned texture() const { return colors_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  unsigned handle_ = 0;
  unsigned colors_ = 0;
  unsigned stencil_ = 0;
};

// The pixels of a rectangle of the surface being drawn, from its bottom-left corner, with colours no longer multiplied
// by their alpha.
Image readPixels(int x, int y, int width, int height);

}  // namespace engine
