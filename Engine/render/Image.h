#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Geometry.h"

namespace engine {

// Pixels in memory, row by row from the top. Safe to use on any thread.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int width, int height, Color fill = colors::Clear);

  // Tells the format by the content. Nothing when the bytes are no picture, or one that is too large to draw.
  static std::optional<Image> decode(std::string_view bytes);
  // The size that a PNG or JPEG file states, without decoding it.
  static std::optional<Size> measure(std::string_view bytes);

  Color& at(int column, int row) { return pixels[static_cast<size_t>(row) * width + column]; }
  Color at(int column, int row) const { return pixels[static_cast<size_t>(row) * width + column]; }

  // Multiplies the colours by their alpha, as OpenGL wants them, and back.
  void premultiply();
  void unpremultiply();
  // Half as wide and half as high, at least one pixel, each pixel the mean of the two by two that it stands for: the
  // next mipmap of colours that are multiplied by their alpha.
  Image halved() const;

  // As JPEG when the path ends with ".jpg" or ".jpeg", otherwise as PNG.
  bool save(const std::string& fullPath) const;
};

}  // namespace engine
