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

  // The most pixels a side that a picture may have.
  static constexpr int MostSide = 8192;
  // At most so many pixels in all: the pictures of the package.
  static constexpr size_t MostPixels = static_cast<size_t>(MostSide) * MostSide;

  // Cameras and editors write a progressive JPEG in about ten scans: this leaves room for many more, and refuses the
  // tens of thousands that hold a decoder for half a minute.
  static constexpr int MostJpegScans = 300;

  // A PNG or a JPEG file, told by its first bytes: nothing in any other format, or when the size that its header
  // states is more than so many pixels, or more than MostSide a side, or when a JPEG holds more than MostJpegScans
  // scans, or when it does not decode as its format. Each of these is told before any decoding.
  static std::optional<Image> decode(std::string_view bytes, size_t mostPixels = MostPixels);
  // The size that a PNG or JPEG file states in its header, without decoding it; nothing for any other file.
  static std::optional<Size> measure(std::string_view bytes);
  // The decoders keep the error of a failed decoding for each thread: a thread that draws nothing and is not the
  // library's own lets go of it once it has decoded, before it may end.
  static void forgetDecoderErrors();
  static bool isPng(std::string_view bytes);
  static bool isJpeg(std::string_view bytes);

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
