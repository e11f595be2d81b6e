#include "Engine/render/OpaqueMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace engine {

OpaqueMap::OpaqueMap(const Image& image, std::vector<uint8_t> room)
    : width_(image.width),
      height_(image.height),
      whole_(std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; })) {
  if (whole_) return;
  columns_ = width_ / Block;
  rows_ = height_ / Block;
  if (columns_ == 0 || rows_ == 0) return;
  blocks_ = std::move(room);
  blocks_.assign(blocksOf(width_, height_), Opaque | Clear);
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

namespace {

// A block's kind in each byte of a word.
uint64_t inEachByte(uint8_t kind) { return kind * 0x0101010101010101u; }

// From a column of a row of blocks, how far those of the kind run on: to the left down to `first`, the first column of
// the run, or to the right up to `end`, the column just after it. Eight blocks at a time where the bytes of a word
// stand in the order of the blocks.
int reachLeft(const uint8_t* row, uint8_t kind, int from, int first) {
  if constexpr (std::endian::native == std::endian::little) {
    for (uint64_t word = 0; from - 8 >= first; from -= 8) {
      std::memcpy(&word, row + from - 8, sizeof word);
      // The last block not of the kind among the eight.
      if (const uint64_t lacking = ~word & inEachByte(kind)) return from - std::countl_zero(lacking) / 8;
    }
  }
  while (from > first && (row[from - 1] & kind) != 0) --from;
  return from;
}

int reachRight(const uint8_t* row, uint8_t kind, int from, int end) {
  if constexpr (std::endian::native == std::endian::little) {
    for (uint64_t word = 0; from + 8 <= end; from += 8) {
      std::memcpy(&word, row + from, sizeof word);
      if (const uint64_t lacking = ~word & inEachByte(kind)) return from + std::countr_zero(lacking) / 8;
    }
  }
  while (from < end && (row[from] & kind) != 0) ++from;
  return from;
}

}  // namespace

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
  // Room for the work, kept from one call to the next on each thread.
  struct Run {
    int left;
    int right;
  };
  thread_local std::vector<Run> runs;
  thread_local std::vector<Run> below;
  thread_local std::vector<int> lowerEnds;
  runs.resize(static_cast<size_t>(bottom - top));
  for (int row = top; row < bottom; ++row) {
    const uint8_t* blocks = &blocks_[static_cast<size_t>(row) * columns_];
    runs[static_cast<size_t>(row - top)] = {reachLeft(blocks, kind, middle, first),
                                            reachRight(blocks, kind, middle + 1, end)};
  }
  // Runs shared by the rows from the middle one down to each row below it.
  below.resize(runs.size());
  Run shared{first, end};
  for (size_t i = static_cast<size_t>(middleRow - top); i < runs.size(); ++i) {
    shared = {std::max(shared.left, runs[i].left), std::min(shared.right, runs[i].right)};
    below[i] = shared;
  }
  // Of the rectangles from a row above to a row below the middle, the largest, the first found of equal ones. Down to
  // a row where the run shared stays the same in the row after, a rectangle is smaller than the same one a row longer,
  // so only the rows where it narrows next are looked at, and likewise of the rows above.
  lowerEnds.clear();
  for (int last = middleRow; last < bottom; ++last) {
    const auto i = static_cast<size_t>(last - top);
    if (last + 1 == bottom || below[i + 1].left != below[i].left || below[i + 1].right != below[i].right) {
      lowerEnds.push_back(last);
    }
  }
  Run upper{first, end};
  Run best{middle, middle + 1};
  int bestTop = middleRow;
  int bestBottom = middleRow + 1;
  int bestArea = 0;
  for (int row = middleRow; row >= top; --row) {
    const Run& run = runs[static_cast<size_t>(row - top)];
    upper = {std::max(upper.left, run.left), std::min(upper.right, run.right)};
    if (row > top) {
      const Run& above = runs[static_cast<size_t>(row - 1 - top)];
      if (above.left <= upper.left && upper.right <= above.right) continue;
    }
    for (const int last : lowerEnds) {
      const Run& lower = below[static_cast<size_t>(last - top)];
      const Run both{std::max(upper.left, lower.left), std::min(upper.right, lower.right)};
      const int area = (both.right - both.left) * (last + 1 - row);
      if (area > bestArea) std::tie(bestArea, best, bestTop, bestBottom) = std::tuple(area, both, row, last + 1);
    }
  }
  // Linear filtering reaches half a pixel beyond the point sampled, so a side keeps that far inside its blocks, unless
  // the pixels beyond them are of the kind too, out to the part's own side and the pixel past it: then it lies on the
  // part's side. A part of a picture cut into pieces, as a framed box's middle beside its edges, then meets the next
  // piece's where the picture shows no seam, however far the pieces are stretched.
  const auto allOf = [&](int fromColumn, int toColumn, int fromRow, int toRow) {
    if (fromColumn < 0 || fromRow < 0 || toColumn > columns_ || toRow > rows_) return false;
    for (int row = fromRow; row < toRow; ++row) {
      if (reachRight(&blocks_[static_cast<size_t>(row) * columns_], kind, fromColumn, toColumn) != toColumn) {
        return false;
      }
    }
    return true;
  };
  // The block of a pixel, also of one before the first.
  const auto blockOf = [](int pixel) { return pixel >= 0 ? pixel / Block : -1; };
  const float partLeft = part.left() * width_;
  const float partRight = part.right() * width_;
  const float partUpper = part.bottom() * height_;
  const float partLower = part.top() * height_;
  float upperEdge = static_cast<float>(bestTop * Block) + 0.5f;
  float lowerEdge = static_cast<float>(bestBottom * Block) - 0.5f;
  int fromRow = bestTop;
  int toRow = bestBottom;
  if (const int beyond = blockOf(static_cast<int>(std::floor(partUpper)) - 1);
      allOf(best.left, best.right, beyond, bestTop)) {
    upperEdge = partUpper;
    fromRow = beyond;
  }
  if (const int beyond = blockOf(static_cast<int>(std::ceil(partLower))) + 1;
      allOf(best.left, best.right, bestBottom, beyond)) {
    lowerEdge = partLower;
    toRow = beyond;
  }
  float left = static_cast<float>(best.left * Block) + 0.5f;
  float right = static_cast<float>(best.right * Block) - 0.5f;
  if (allOf(blockOf(static_cast<int>(std::floor(partLeft)) - 1), best.left, fromRow, toRow)) left = partLeft;
  if (allOf(best.right, blockOf(static_cast<int>(std::ceil(partRight))) + 1, fromRow, toRow)) right = partRight;
  return Rect(left / width_, upperEdge / height_, (right - left) / width_, (lowerEdge - upperEdge) / height_);
}

}  // namespace engine
