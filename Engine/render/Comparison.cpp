#include "Engine/render/Comparison.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <bit>

namespace engine::drawing {
namespace {

// Whether two items with the same hash, drawn in those ways, are the same.
bool sameAs(const Item& item, const Way& way, const Item& other, const Way& otherWay) {
  return item.serial == other.serial && item.revision == other.revision &&
         item.material.blend == other.material.blend && item.material.gray == other.material.gray &&
         item.material.shrunk == other.material.shrunk && item.quad == other.quad && way == otherWay;
}

}  // namespace

// A pixel that no differing quad covers, in either frame, is drawn by the same quads in the same order in both.
std::optional<Redraw> Comparison::compare(const Frame& frame, const Frame* old, Size world, Covers* covers) {
  // How far ahead a run of added or removed quads is looked for.
  constexpr size_t MostSkipped = 64;
  if (!old || frame.hashes.size() != frame.whole.size() || old->hashes.size() != old->whole.size()) {
    isSame_.clear();
    return Redraw{.whole = true};
  }
  const auto& now = frame.whole;
  const auto& before = old->whole;
  // An item that a node took again from the last drawing is the same as it was there.
  const auto matches = [&](size_t i, size_t j) __attribute__((always_inline)) {
    if (now[i].was == j) return true;
    return frame.hashes[i] == old->hashes[j] &&
           sameAs(now[i], frame.ways[now[i].way], before[j], old->ways[before[j].way]);
  };
  const size_t shorter = std::min(now.size(), before.size());
  size_t prefix = 0;
  while (prefix < shorter && matches(prefix, prefix)) ++prefix;
  size_t suffix = 0;
  while (suffix < shorter - prefix && matches(now.size() - 1 - suffix, before.size() - 1 - suffix)) ++suffix;
  // The quads between are matched in order, passing over those that were added or taken away, so that one change
  // elsewhere in the tree does not make all that lies between the two look changed.
  Damage damage;
  // Past this share of the window one pass over everything costs less than several over parts of it.
  constexpr float MostPartial = 0.6f;
  const float mostDamage = world.width * world.height * MostPartial;
  const size_t nowEnd = now.size() - suffix;
  const size_t beforeEnd = before.size() - suffix;
  // What differs is noted first, and what the opaque pictures the same in both frames hide of it is left out once all
  // of those are known.
  differing_.clear();
  isSame_.assign(now.size(), 0);
  std::fill_n(isSame_.begin(), prefix, 1);
  std::fill(isSame_.begin() + static_cast<std::ptrdiff_t>(nowEnd), isSame_.end(), 1);
  // A quad whose pixels lie where the items of `now` from `at` on are drawn: those of them that are the same in both
  // are drawn over it in both. A mask's picture is never left out, as it decides what shows of others, unless it went
  // with all that it masked.
  const auto differs = [&](const Frame& of, const Item& item, size_t at, size_t added = NotAdded) {
    differing_.push_back({.extent = item.extent,
                          .at = at,
                          .added = added,
                          .mayHide = !of.ways[item.way].stamp || item.leftOut,
                          .byLoop = item.byLoop});
  };
  const auto same = [&](size_t i, size_t j) { return i < nowEnd && j < beforeEnd && matches(i, j); };
  bool indexed = false;
  addedAt_.clear();
  size_t i = prefix;
  size_t j = prefix;
  // Whether the pair after a changed quad is the same, once compared: the next pair when that quad differs in both.
  std::optional<bool> sameNext;
  while (i < nowEnd && j < beforeEnd) {
    const std::optional<bool> known = std::exchange(sameNext, std::nullopt);
    if (known ? *known : same(i, j)) {
      isSame_[i++] = 1;
      ++j;
      continue;
    }
    // Either one quad changed, or some were added here, or some taken away; else the one differs in both.
    size_t added = 0;
    size_t removed = 0;
    const bool nextIsSame = same(i + 1, j + 1);
    if (!nextIsSame) {
      if (!indexed) {
        indexed = true;
        nowAt_.fill(frame.hashes, prefix, nowEnd);
        beforeAt_.fill(old->hashes, prefix, beforeEnd);
      }
      // The nearest of the two, by the place of each hash; a hash that stands twice may hide a match, which then
      // only costs a larger drawing.
      const auto ahead = [](const HashPlaces& places, uint64_t hash, size_t from) -> size_t {
        const std::optional<size_t> at = places.at(hash);
        return at && *at > from && *at - from <= MostSkipped ? *at - from : 0;
      };
      added = ahead(nowAt_, old->hashes[j], i);
      if (added && !same(i + added, j)) added = 0;
      removed = ahead(beforeAt_, frame.hashes[i], j);
      if (removed && !same(i, j + removed)) removed = 0;
      if (added && removed) (added <= removed ? removed : added) = 0;
    }
    if (!added && !removed) {
      differs(frame, now[i], i);
      differs(*old, before[j++], i);
      ++i;
      sameNext = nextIsSame;
    }
    for (; added > 0; --added, ++i) differs(frame, now[i], i, i);
    for (; removed > 0; --removed) differs(*old, before[j++], i);
  }
  for (; i < nowEnd; ++i) differs(frame, now[i], i, i);
  for (; j < beforeEnd; ++j) differs(*old, before[j], i);
  const int hidden = covers && !differing_.empty() ? leaveOutHidden(frame, *covers) : 0;
  for (const Differing& each : differing_) {
    if (each.hidden) continue;
    // What shows of one that covers hide in part, added or not, is drawn again with all that lies there.
    if (each.shownCount > 0) {
      for (uint32_t k = 0; k < each.shownCount; ++k) damage.add(shown_[each.shownBegin + k]);
    } else if (each.added != NotAdded) {
      addedAt_.push_back(each.added);
    } else {
      damage.add(each.extent);
    }
  }
  // What was only added on top of the rest, as a dialog's shade and panel over the whole window, is drawn over the kept
  // picture rather than with all that lies under it.
  Damage over;
  onTop_.clear();
  if (!addedAt_.empty() && damage.area() <= mostDamage && !findOnTop(frame, addedAt_, onTop_, over, damage)) {
    for (const size_t index : addedAt_) damage.add(now[index].extent);
    over = {};
  }
  const bool movementShows =
      std::ranges::any_of(differing_, [](const Differing& each) { return !each.hidden && !each.byLoop; });
  const bool movementHidden =
      std::ranges::any_of(differing_, [](const Differing& each) { return each.hidden && !each.byLoop; });
  if (damage.areas().empty() && over.areas().empty()) {
    if (!hidden) return std::nullopt;
    return Redraw{.hidden = hidden,
                  .anewShows = anyAnewShows(frame, *covers),
                  .movementShows = movementShows,
                  .movementHidden = movementHidden};
  }
  if (damage.area() > mostDamage) {
    return Redraw{.whole = true, .movementShows = movementShows, .movementHidden = movementHidden};
  }
  return Redraw{.damage = std::move(damage),
                .over = std::move(over),
                .hidden = hidden,
                .movementShows = movementShows,
                .movementHidden = movementHidden};
}

void Comparison::makeRoom(size_t items) {
  const auto makeRoomIn = [](auto& list, size_t count) {
    if (!list.empty() || list.capacity() >= count) return;
    list.resize(count);
    list.clear();
  };
  // What differs may be all of both frames.
  makeRoomIn(differing_, 2 * items);
  makeRoomIn(isSame_, items);
  makeRoomIn(addedAt_, items);
  makeRoomIn(onTop_, items);
  makeRoomIn(addedMarks_, items);
  makeRoomIn(coverAt_, items);
  makeRoomIn(coverPlaces_, items);
  nowAt_.makeRoom(items);
  beforeAt_.makeRoom(items);
}

void Comparison::findCovers(const Frame& frame, Covers& covers, size_t from) {
  coversFrom_ = from;
  coverAt_.clear();
  coverPlaces_.clear();
  for (size_t index = from; index < frame.whole.size(); ++index) {
    if (!isSame_[index]) continue;
    if (const std::optional<Extent> place = covers.placeOf(frame.whole[index])) {
      coverAt_.push_back(index);
      coverPlaces_.push_back(*place);
    }
  }
}

// Of the items that are the same in both frames, the opaque ones are drawn over what differs before them in both.
int Comparison::leaveOutHidden(const Frame& frame, Covers& covers) {
  const auto first = std::ranges::min_element(differing_, {}, [](const Differing& each) { return each.at; });
  findCovers(frame, covers, first->at);
  shown_.clear();
  int hidden = 0;
  for (Differing& each : differing_) {
    if (!each.mayHide) continue;
    const auto from = static_cast<size_t>(std::ranges::lower_bound(coverAt_, each.at) - coverAt_.begin());
    if (from == coverAt_.size()) continue;
    const std::optional<std::span<const Extent>> shows =
        covers.showing(std::span(coverPlaces_).subspan(from), each.extent);
    if (!shows) continue;
    each.hidden = shows->empty();
    hidden += each.hidden;
    if (each.hidden) continue;
    each.shownBegin = static_cast<uint32_t>(shown_.size());
    each.shownCount = static_cast<uint32_t>(shows->size());
    shown_.insert(shown_.end(), shows->begin(), shows->end());
  }
  return hidden;
}

// A quad that its node collected anew and that matched one of the frame kept by its hash, not by where it was taken
// from, changed in the node and not in the picture: should it show, the node may change what shows next.
bool Comparison::anyAnewShows(const Frame& frame, Covers& covers) {
  const auto& items = frame.whole;
  size_t first = 0;
  while (first < items.size() && !(isSame_[first] && items[first].was == NotKept)) ++first;
  if (first == items.size()) return false;
  if (first < coversFrom_) findCovers(frame, covers, first);
  for (size_t index = first; index < items.size(); ++index) {
    if (!isSame_[index] || items[index].was != NotKept) continue;
    // Drawn under the covers after it, not under itself.
    const auto from = static_cast<size_t>(std::ranges::upper_bound(coverAt_, index) - coverAt_.begin());
    const std::optional<std::span<const Extent>> shows =
        covers.showing(std::span(coverPlaces_).subspan(from), items[index].extent);
    if (!shows || !shows->empty()) return true;
  }
  return false;
}

// A pixel where no quad that was there before is drawn after an added one shows what the kept picture shows with the
// added quads drawn over it. The masks' bits are clear over all the kept picture, so an added quad can be drawn over it
// within an added mask, and not within one kept.
bool Comparison::findOnTop(const Frame& frame, const std::vector<size_t>& added, std::vector<char>& marked,
                           Damage& over, Damage& damage) {
  const std::vector<Item>& items = frame.whole;
  std::vector<char>& isNew = addedMarks_;
  isNew.assign(items.size(), 0);
  for (const size_t index : added) isNew[index] = 1;
  // Of each bit of the stencil, whether the mask that sets it now was added, and whether it is being taken back.
  struct Mask {
    bool open = false;
    bool closing = false;
    bool added = false;
  };
  std::array<Mask, 8> masks{};
  const auto maskOf = [&](unsigned bit) -> Mask& { return masks[static_cast<size_t>(std::countr_zero(bit)) % 8]; };
  for (size_t index = 0; index < items.size(); ++index) {
    const Item& item = items[index];
    const Way& itemWay = frame.ways[item.way];
    const bool isAdded = isNew[index];
    if (const std::optional<Stamp>& stamp = itemWay.stamp) {
      Mask& mask = maskOf(stamp->bit);
      const bool zero = stamp->operation == GL_ZERO;
      if (!mask.open || (mask.closing && !zero)) {
        mask = {.open = true, .added = isAdded};
      } else if (mask.added != isAdded) {
        return false;
      }
      mask.closing = zero;
      continue;
    }
    bool alone = false;
    for (unsigned bits = itemWay.masks.bitsInUse; bits; bits &= bits - 1) {
      const Mask& mask = maskOf(bits & ~(bits - 1));
      if (!mask.open || mask.closing || mask.added == isAdded) continue;
      if (!isAdded) return false;
      alone = true;
    }
    // A quad added within a mask that was there is drawn again with all that lies where it does, the mask included.
    if (alone) {
      isNew[index] = 0;
      damage.add(item.extent);
    } else if (isAdded) {
      over.add(item.extent);
    } else {
      // Only where the added quads lie does what was drawn over them need drawing again: a shade over the whole
      // window, drawn after a glow that comes and goes under it, is drawn again over the glow alone.
      for (const Extent& area : over.areas()) {
        if (area.overlaps(item.extent)) damage.add(area.intersection(item.extent));
      }
    }
  }
  // An added quad that lies wholly where all is drawn again anyway, as where a picture drawn after it changed what it
  // shows, is drawn there with the rest: drawn over the kept picture first, it would be drawn twice.
  const auto drawnAgain = [&](const Extent& extent) {
    return std::ranges::any_of(damage.areas(), [&](const Extent& area) { return area.contains(extent); });
  };
  bool dropped = false;
  for (const size_t index : added) {
    if (!isNew[index] || !drawnAgain(items[index].extent)) continue;
    isNew[index] = 0;
    dropped = true;
  }
  if (dropped) {
    over = {};
    for (const size_t index : added) {
      if (isNew[index]) over.add(items[index].extent);
    }
  }
  // Drawn as the pieces that show of them.
  marked.assign(frame.pieceCount(), 0);
  for (const size_t index : added) {
    if (!isNew[index]) continue;
    std::fill(marked.begin() + static_cast<std::ptrdiff_t>(frame.pieceStart(index)),
              marked.begin() + static_cast<std::ptrdiff_t>(frame.pieceStart(index + 1)), 1);
  }
  return true;
}

}  // namespace engine::drawing
