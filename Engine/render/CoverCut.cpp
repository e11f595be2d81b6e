#include "Engine/render/CoverCut.h"

#include <bit>

namespace engine::drawing {

bool cutAway(const Extent& whole, std::span<const Extent> covers, CutPieces& pieces, CutPieces& scratch,
             const Extent* farther) {
  constexpr float LeastCut = 0.2f;
  constexpr float LeastHole = 0.6f;
  constexpr size_t MostPieces = 8;
  // A cover that misses the rectangle misses each of its pieces too, and leaves them as they are.
  uint32_t meeting = 0;
  for (size_t c = 0; c < covers.size(); ++c) meeting |= uint32_t{covers[c].overlaps(whole)} << c;
  if (farther && !farther->overlaps(whole)) farther = nullptr;
  if (!meeting && !farther) return false;
  bool isCut = false;
  CutPieces* now = &pieces;
  CutPieces* next = &scratch;
  now->assign(whole);
  const auto cutBy = [&](const Extent& cover) {
    next->clear();
    for (const Extent& piece : *now) {
      const Extent gone = piece.intersection(cover);
      const float share = gone.right > gone.left && gone.top > gone.bottom ? gone.area() / piece.area() : 0;
      if (share <= 0) {
        next->push(piece);
        continue;
      }
      const Remainder left(piece, cover);
      const bool worth = share >= 1 || (left.count <= 3 && share >= LeastCut) || share >= LeastHole;
      if (worth && now->size() + left.count <= MostPieces) {
        next->append(left.all());
        isCut = true;
      } else {
        next->push(piece);
      }
    }
    std::swap(now, next);
  };
  for (; meeting && !now->empty(); meeting &= ~(uint32_t{1} << (31 - std::countl_zero(meeting)))) {
    cutBy(covers[static_cast<size_t>(31 - std::countl_zero(meeting))]);
  }
  if (farther && !now->empty()) cutBy(*farther);
  if (now != &pieces) pieces.assign(*now);
  // As with `cutAwayAll`.
  pieces.join();
  return isCut;
}

size_t CoverSlots::meeting(const Extent& whole, const std::optional<Extent>& extra,
                           std::array<Extent, Room>& met) const {
  uint32_t hits = 0;
  for (size_t i = 0; i < Count; ++i) {
    const int meets = int{lefts_[i] < whole.right} & int{whole.left < rights_[i]} & int{bottoms_[i] < whole.top} &
                      int{whole.bottom < tops_[i]};
    hits |= static_cast<uint32_t>(meets) << i;
  }
  // By age, the newest highest: the slot at `next_`, taken over next, holds the oldest.
  uint32_t aged = ((hits >> next_) | (hits << (Count - next_))) & ((uint32_t{1} << Count) - 1);
  size_t count = 0;
  for (; aged; aged &= ~(uint32_t{1} << (31 - std::countl_zero(aged)))) {
    const size_t i = (static_cast<size_t>(31 - std::countl_zero(aged)) + next_) % Count;
    met[count++] = Extent{lefts_[i], bottoms_[i], rights_[i], tops_[i]}.intersection(whole);
  }
  if (widest_ && !widestInSlot_ && widest_->overlaps(whole)) met[count++] = widest_->intersection(whole);
  if (extra && extra->overlaps(whole)) met[count++] = extra->intersection(whole);
  return count;
}

bool cutAwayAll(const Extent& whole, std::span<const Extent> over, float leastHidden, AllPieces& pieces,
                AllPieces& left) {
  constexpr float LeastCut = 0.2f;
  constexpr float LeastHole = 0.6f;
  constexpr size_t MostPieces = 24;
  if (over.empty()) return false;
  // A card deep in a pile meets the dozen over it, any of which hides it whole. The covers are cut to the rectangle.
  if (std::ranges::find(over, whole) != over.end()) {
    pieces.clear();
    return true;
  }
  pieces.assign(whole);
  // Over a hand or a pile, what the covers after the first hide of the rectangle lies mostly within what it hid.
  std::optional<Extent> firstCut;
  for (const Extent& cover : over) {
    if (pieces.empty()) break;
    if (firstCut && firstCut->contains(cover)) continue;
    left.clear();
    uint32_t met = 0;  // The pieces that it cuts.
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Extent& piece = pieces[i];
      if (!piece.overlaps(cover)) continue;
      // A sliver taken off a piece saves fewer pixels than its parts cost to draw, whatever is left of it.
      const float hidden = piece.intersection(cover).area();
      const float share = hidden / piece.area();
      if (hidden < leastHidden && share < LeastCut) continue;
      const Remainder rest(piece, cover);
      if (hidden < leastHidden && share < 1 && rest.count > 3 && share < LeastHole) continue;
      met |= uint32_t{1} << i;
      left.append(rest.all());
    }
    if (!met) continue;
    if (pieces.size() - static_cast<size_t>(std::popcount(met)) + left.size() > MostPieces) break;
    pieces.remove(met);
    pieces.append(left);
    if (!firstCut) firstCut = cover;
  }
  float shows = 0;
  for (const Extent& piece : pieces) shows += piece.area();
  // Each cover cuts what the ones before it left, so the edge of a pile, where the cards over it end a little further
  // along each, falls into strips cut across again and again: joined, each strip is drawn as one.
  pieces.join();
  return shows <= whole.area() * (1 - LeastCut);
}

}  // namespace engine::drawing
