#pragma once

#include "Engine/render/Image.h"

namespace engine {

// A surface with a stencil that takes all drawing, in place of the window, for as long as it exists.
class Framebuffer {
 public:
  // With `copied`, its colours are drawn from elsewhere out of a texture apart that is never drawn into, where
  // `copyOut` copies what was drawn: a software rasteriser sends off all that it has been given to draw before it draws
  // from a picture that it drew into, however long before, so that each frame drawing from this one would be
  // rasterised in two goes.
  Framebuffer(int width, int height, bool copied = false);
  Framebuffer(const Framebuffer&) = delete;
  ~Framebuffer();

  bool isUsable() const;
  Image read() const;
  // Takes the drawing again, after another target or the window had it.
  void bind() const;
  // Its colours, for drawing them elsewhere: the copy, where it keeps one.
  unsigned texture() const { return copied_ ? copied_ : colors_; }
  // Copies a rectangle of its colours, in pixels from its bottom-left corner, to the copy, if it keeps one. While it
  // takes the drawing.
  void copyOut(int x, int y, int width, int height);
  // Makes the copy apart of one made without it: another picture of its size, allocated on its own. With
  // `keepsColors`, what its colours hold is what the copy holds, and it draws into the new picture.
  void makeCopy(bool keepsColors = false);
  // Copies a rectangle of the surface being drawn, in pixels from its bottom-left corner, to the colours that are
  // drawn from: the copy, or else its own, which are then not drawn into.
  void take(int x, int y, int width, int height);
  bool keepsCopy() const { return copied_ != 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The order of the channels of its pixels in memory: GL_BGRA_EXT where OpenGL draws into such a picture, as the
  // window system shows them, or else GL_RGBA. Read and written in that order, its pixels are copied as they are,
  // where another order has OpenGL move each pixel's channels about.
  unsigned pixelFormat() const { return format_; }

 private:
  int width_;
  int height_;
  unsigned format_;
  unsigned handle_ = 0;
  unsigned colors_ = 0;
  unsigned stencil_ = 0;
  unsigned copied_ = 0;
};

// The pixels of a rectangle of the surface being drawn, from its bottom-left corner, with colours no longer multiplied
// by their alpha.
Image readPixels(int x, int y, int width, int height);

}  // namespace engine
