#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "Engine/render/BatchQueue.h"

// Leaving out what opaque pictures drawn later hide: a rectangle is cut into the few rectangles that still show of it,
// where that saves enough pixels to be worth the pieces' draw calls. A software rasteriser fills each pixel that a
// picture covers, hidden or not, so a hand of cards or a panel over a table costs far less cut this way.
namespace engine::drawing {

using Extent = BatchQueue::Extent;

// What is left of a rectangle when another is taken away from it: up to four rectangles, none when it is all gone.
struct Remainder {
  std::array<Extent, 4> parts;
  size_t count = 0;

  Remainder(const Extent& whole, const Extent& hole) {
    const Extent gone = whole.intersection(hole);
    if (whole.left < gone.left) parts[count++] = {whole.left, whole.bottom, gone.left, whole.top};
    if (gone.right < whole.right) parts[count++] = {gone.right, whole.bottom, whole.right, whole.top};
    if (whole.bottom < gone.bottom) parts[count++] = {gone.left, whole.bottom, gone.right, gone.bottom};
    if (gone.top < whole.top) parts[count++] = {gone.left, gone.top, gone.right, whole.top};
  }
  std::span<const Extent> all() const { return {parts.data(), count}; }
};

// The rectangle that two make, when they lie side by side along the whole of an edge.
inline std::optional<Extent> joined(const Extent& a, const Extent& b) {
  if (a.bottom == b.bottom && a.top == b.top && (a.right == b.left || b.right == a.left)) {
    return Extent{std::min(a.left, b.left), a.bottom, std::max(a.right, b.right), a.top};
  }
  if (a.left == b.left && a.right == b.right && (a.top == b.bottom || b.top == a.bottom)) {
    return Extent{a.left, std::min(a.bottom, b.bottom), a.right, std::max(a.top, b.top)};
  }
  return std::nullopt;
}

// A few rectangles, in room of a fixed size: the pieces that a rectangle is cut into, which change with each cover met.
template <size_t Room>
class Extents {
 public:
  void assign(const Extent& only) {
    parts_[0] = only;
    count_ = 1;
  }
  void clear() { count_ = 0; }
  void push(const Extent& extent) { parts_[count_++] = extent; }
  void append(std::span<const Extent> more) {
    std::copy(more.begin(), more.end(), parts_.begin() + static_cast<std::ptrdiff_t>(count_));
    count_ += more.size();
  }
  template <size_t OtherRoom>
  void assign(const Extents<OtherRoom>& other) {
    clear();
    append(other);
  }
  // Makes one of each two that lie side by side along the whole of an edge, until no two do.
  void join() {
    for (bool joinedAny = true; joinedAny;) {
      joinedAny = false;
      for (size_t i = 0; i < count_; ++i) {
        for (size_t j = i + 1; j < count_;) {
          const std::optional<Extent> both = joined(parts_[i], parts_[j]);
          if (!both) {
            ++j;
            continue;
          }
          parts_[i] = *both;
          std::copy(parts_.begin() + static_cast<std::ptrdiff_t>(j + 1),
                    parts_.begin() + static_cast<std::ptrdiff_t>(count_),
                    parts_.begin() + static_cast<std::ptrdiff_t>(j));
          --count_;
          joinedAny = true;
        }
      }
    }
  }
  // Takes away, of the first 32, those whose bits are set; the others keep their order.
  void remove(uint32_t marked) {
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i) {
      if (i >= 32 || !(marked >> i & 1)) parts_[kept++] = parts_[i];
    }
    count_ = kept;
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Extent& operator[](size_t index) const { return parts_[index]; }
  const Extent* begin() const { return parts_.data(); }
  const Extent* end() const { return parts_.data() + count_; }
  operator std::span<const Extent>() const { return {parts_.data(), count_}; }

 private:
  std::array<Extent, Room> parts_;
  size_t count_ = 0;
};

// Of a rectangle cut by covers: a piece is cut into at most four only while there are no more than eight, so there are
// never more than sixteen.
using CutPieces = Extents<16>;

// Takes from a rectangle what covers hide of it, where that saves much: cut into three pieces, by a fifth of it; into
// four, by more than half. The covers, at most 32, are taken from the last, which lies nearest over it and so hides
// most, and then `farther`, if any, one that lies beyond them. True when anything was taken; `pieces` then holds what
// shows of it, none when it is all hidden. `scratch` is room for the work, which the caller keeps from one rectangle
// to the next, as new room is filled with zeros first.
bool cutAway(const Extent& whole, std::span<const Extent> covers, CutPieces& pieces, CutPieces& scratch,
             const Extent* farther = nullptr);

// The opaque parts met last in a part of the target, at most 16, in slots that the newest takes over from the oldest,
// and the widest met so far, kept when its slot is taken over: a screen over the whole part hides all that lies under
// it, however many pictures lie between. Each side has a list of its own, so that a rectangle is measured against all
// of them together; a slot not taken yet is empty and meets nothing.
class CoverSlots {
 public:
  static constexpr size_t Count = 16;
  // Those, the widest and one more that a rectangle may meet.
  static constexpr size_t Room = Count + 2;

  void add(const Extent& cover) {
    if (!widest_ || cover.area() > widest_->area()) {
      widest_ = cover;
      widestSlot_ = next_;
      widestInSlot_ = true;
    } else if (next_ == widestSlot_) {
      widestInSlot_ = false;
    }
    lefts_[next_] = cover.left;
    bottoms_[next_] = cover.bottom;
    rights_[next_] = cover.right;
    tops_[next_] = cover.top;
    next_ = (next_ + 1) % Count;
  }
  // The covers that overlap a rectangle, cut to it, the newest first, then the widest if it has left its slot, and
  // then `extra`. How many.
  size_t meeting(const Extent& whole, const std::optional<Extent>& extra, std::array<Extent, Room>& met) const;

 private:
  static constexpr float Far = std::numeric_limits<float>::infinity();
  static constexpr std::array<float, Count> filled(float value) {
    std::array<float, Count> sides{};
    sides.fill(value);
    return sides;
  }

  std::array<float, Count> lefts_ = filled(Far);
  std::array<float, Count> bottoms_ = filled(Far);
  std::array<float, Count> rights_ = filled(-Far);
  std::array<float, Count> tops_ = filled(-Far);
  size_t next_ = 0;
  std::optional<Extent> widest_;
  size_t widestSlot_ = 0;
  bool widestInSlot_ = false;
};

// Of a small rectangle cut by all the covers over it: no more than 24 pieces before a cover, each cut into four.
using AllPieces = Extents<24 * 4>;

// Takes from a small rectangle what the covers over it, at most 16, hide, cut to it, the nearest over it first, as
// `cutAway` does, while it falls into no more than a couple of dozen pieces, which cost little to draw beside the
// pixels they leave out.
// A cover that hides at least `leastHidden` of a piece always cuts it. True when that leaves out a fifth of it or more;
// `pieces` then holds what shows, none when it is all hidden. `left` is room for what each cover leaves of the pieces
// that it meets, as with `cutAway`.
bool cutAwayAll(const Extent& whole, std::span<const Extent> over, float leastHidden, AllPieces& pieces,
                AllPieces& left);

// Of the covers met so far, from the last item of a frame back, those that are looked at over the next item: a card is
// mostly hidden by the next one of its hand.
constexpr size_t MostLastCovers = 8;
inline std::span<const Extent> lastCovers(const std::vector<Extent>& covers, size_t met) {
  const size_t count = std::min(met, MostLastCovers);
  return {covers.data() + met - count, count};
}

}  // namespace engine::drawing
