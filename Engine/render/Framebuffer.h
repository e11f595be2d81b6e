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

 private:
  int width_;
  int height_;
  unsigned handle_ = 0;
  unsigned colors_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace engine
