#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/render/Image.h"

namespace engine {

// Where a picture is opaque, in blocks of a few pixels, so that the renderer can leave out what an opaque picture
// hides. Safe to make on any thread.
class OpaqueMap {
 public:
  explicit OpaqueMap(const Image& image);

  // The largest rectangle around the middle of `part`, in the picture's coordinates from 0 to 1 with rows from the
  // top, whose every point samples only opaque pixels, also with linear filtering. Nothing when there is none.
  std::optional<Rect> innerPart(const Rect& part) const;
  bool isWhole() const { return whole_; }
  bool hasOpaqueBlocks() const { return whole_ || hasBlocks_; }

 private:
  static constexpr int Block = 4;

  bool isOpaque(int column, int row) const { return blocks_[static_cast<size_t>(row) * columns_ + column] != 0; }

  int width_;
  int height_;
  bool whole_;
  bool hasBlocks_ = false;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<uint8_t> blocks_;  // 1 for a block of opaque pixels.
};

}  // namespace engine
