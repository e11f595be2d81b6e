#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/render/Image.h"

namespace engine {

// Where a picture is opaque, and where it is clear, in blocks of a few pixels, so that the renderer can leave out what
// an opaque picture hides and the clear middle of a frame. Safe to make on any thread.
class OpaqueMap {
 public:
  explicit OpaqueMap(const Image& image) : OpaqueMap(image, {}) {}
  // Made in `room` when it has been reserved for the blocks of a picture of that size: the memory is then that of the
  // thread which reserved it, whichever thread makes the map.
  OpaqueMap(const Image& image, std::vector<uint8_t> room);
  static size_t blocksOf(int width, int height) {
    return static_cast<size_t>(width / Block) * static_cast<size_t>(height / Block);
  }

  // The largest rectangle around the middle of `part`, in the picture's coordinates from 0 to 1 with rows from the
  // top, whose every point samples only opaque pixels, also with linear filtering. Nothing when there is none.
  std::optional<Rect> innerPart(const Rect& part) const;
  // The same for pixels that are wholly clear, colour and alpha, and so change nothing where they are drawn.
  std::optional<Rect> clearPart(const Rect& part) const;
  bool isWhole() const { return whole_; }
  bool hasOpaqueBlocks() const { return whole_ || hasOpaque_; }
  bool hasClearBlocks() const { return hasClear_; }

 private:
  static constexpr int Block = 4;
  static constexpr uint8_t Opaque = 1;
  static constexpr uint8_t Clear = 2;

  bool is(uint8_t kind, int column, int row) const {
    return (blocks_[static_cast<size_t>(row) * columns_ + column] & kind) != 0;
  }
  std::optional<Rect> largestAround(const Rect& part, uint8_t kind) const;

  int width_;
  int height_;
  bool whole_;
  bool hasOpaque_ = false;
  bool hasClear_ = false;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<uint8_t> blocks_;  // Opaque, Clear or neither, for each block.
};

}  // namespace engine
