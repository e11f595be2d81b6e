#include "Engine/render/OpaqueMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>

namespace engine {

OpaqueMap::OpaqueMap(const Image& image)
    : width_(image.width),
      height_(image.height),
      whole_(std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; })) {
  if (whole_) return;
  columns_ = width_ / Block;
  rows_ = height_ / Block;
  if (columns_ == 0 || rows_ == 0) return;
  blocks_.assign(static_cast<size_t>(columns_) * rows_, Opaque | Clear);
  // The alpha of a pixel read as a word, whichever the byte order.
  constexpr Color OnlyAlpha{0, 0, 0, 255};
  const auto alphaBits = std::bit_cast<uint32_t>(OnlyAlpha);
  std::vector<uint32_t> words(static_cast<size_t>(columns_) * Block);
  for (int row = 0; row < rows_ * Block; ++row) {
    std::memcpy(words.data(), &image.pixels[static_cast<size_t>(row) * width_], words.size() * sizeof(uint32_t));
    uint8_t* block = &blocks_[static_cast<size_t>(row / Block) * columns_];
    for (int column = 0; column < columns_; ++column) {
      const uint32_t* four = &words[static_cast<size_t>(column) * Block];
      const bool opaque = ((four[0] & four[1] & four[2] & four[3]) & alphaBits) == alphaBits;
      const bool clear = (four[0] | four[1] | four[2] | four[3]) == 0;
      block[column] &= (opaque ? Opaque : 0) | (clear ? Clear : 0);
    }
  }
  hasOpaque_ = std::ranges::any_of(blocks_, [](uint8_t block) { return (block & Opaque) != 0; });
  hasClear_ = std::ranges::any_of(blocks_, [](uint8_t block) { return (block & Clear) != 0; });
}

std::optional<Rect> OpaqueMap::innerPart(const Rect& part) const {
  if (whole_) return part;
  return largestAround(part, Opaque);
}

std::optional<Rect> OpaqueMap::clearPart(const Rect& part) const {
  if (!hasClear_) return std::nullopt;
  return largestAround(part, Clear);
}

std::optional<Rect> OpaqueMap::largestAround(const Rect& part, uint8_t kind) const {
  const auto holds = [&](int column, int row) { return is(kind, column, row); };
  // Blocks that lie wholly inside the part.
  const int first = static_cast<int>(std::ceil(part.left() * width_ / Block));
  const int end = std::min(static_cast<int>(std::floor(part.right() * width_ / Block)), columns_);
  const int firstRow = static_cast<int>(std::ceil(part.bottom() * height_ / Block));
  const int endRow = std::min(static_cast<int>(std::floor(part.top() * height_ / Block)), rows_);
  if (first < 0 || firstRow < 0 || end <= first || endRow <= firstRow) return std::nullopt;
  const int middle = (first + end) / 2;
  const int middleRow = (firstRow + endRow) / 2;
  if (!holds(middle, middleRow)) return std::nullopt;

  // The run of each row through the middle column, for the rows that the middle column has of the kind.
  int top = middleRow;
  while (top > firstRow && holds(middle, top - 1)) --top;
  int bottom = middleRow + 1;
  while (bottom < endRow && holds(middle, bottom)) ++bottom;
  struct Run {
    int left;
    int right;
  };
  std::vector<Run> runs(static_cast<size_t>(bottom - top));
  for (int row = top; row < bottom; ++row) {
    Run& run = runs[static_cast<size_t>(row - top)];
    run = {middle, middle + 1};
    while (run.left > first && holds(run.left - 1, row)) --run.left;
    while (run.right < end && holds(run.right, row)) ++run.right;
  }
  // Runs shared by the rows from the middle one down to each row below it.
  std::vector<Run> below(runs.size());
  Run shared{first, end};
  for (size_t i = static_cast<size_t>(middleRow - top); i < runs.size(); ++i) {
    shared = {std::max(shared.left, runs[i].left), std::min(shared.right, runs[i].right)};
    below[i] = shared;
  }
  // Of the rectangles from a row above to a row below the middle, the largest.
  Run upper{first, end};
  Run best{middle, middle + 1};
  int bestTop = middleRow;
  int bestBottom = middleRow + 1;
  int bestArea = 0;
  for (int row = middleRow; row >= top; --row) {
    const Run& run = runs[static_cast<size_t>(row - top)];
    upper = {std::max(upper.left, run.left), std::min(upper.right, run.right)};
    for (int last = middleRow; last < bottom; ++last) {
      const Run& lower = below[static_cast<size_t>(last - top)];
      const Run both{std::max(upper.left, lower.left), std::min(upper.right, lower.right)};
      const int area = (both.right - both.left) * (last + 1 - row);
      if (area > bestArea) std::tie(bestArea, best, bestTop, bestBottom) = std::tuple(area, both, row, last + 1);
    }
  }
  // Linear filtering reaches half a pixel beyond the point sampled.
  const float left = (static_cast<float>(best.left * Block) + 0.5f) / width_;
  const float right = (static_cast<float>(best.right * Block) - 0.5f) / width_;
  const float upperEdge = (static_cast<float>(bestTop * Block) + 0.5f) / height_;
  const float lowerEdge = (static_cast<float>(bestBottom * Block) - 0.5f) / height_;
  return Rect(left, upperEdge, right - left, lowerEdge - upperEdge);
}

}  // namespace engine
