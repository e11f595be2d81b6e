#include "Engine/render/RendererState.h"

#include <algorithm>
#include <cmath>

// Leaving out what opaque pictures drawn later hide: over the whole target, each item is cut down to the pieces that
// show of it, the search taking from the last drawing what it found for a stretch of the same items; within a part
// drawn again, the same for what lies there. Where a picture is opaque or clear is found from its texture's map of
// them and kept with the item, so that a quad that only moved finds it again. A comparison also asks what such
// pictures, the same in both frames, leave to show of a quad that differs under them: only that is drawn again.
namespace engine {
using namespace drawing;

namespace {

// Of an area looked into for what covers it, no more pieces than fit in the room of a small rectangle's cuts.
constexpr size_t MostHiddenPieces = 24 * 4;

// The widest of the covers met so far once one more is met, kept beside the last ones: a screen's backdrop hides all
// that lies under it, however many opaque pictures of the screen lie between. Its place among them.
uint32_t widerCover(const std::vector<Extent>& covers, uint32_t widest) {
  const auto newest = static_cast<uint32_t>(covers.size() - 1);
  return widest == NoCover || covers[newest].area() > covers[widest].area() ? newest : widest;
}
// That widest cover where it lies before the last ones, and so is looked at beside them.
const Extent* widestBeyond(const std::vector<Extent>& covers, size_t met, uint32_t widest) {
  return widest != NoCover && widest + MostLastCovers < met ? &covers[widest] : nullptr;
}
bool sameCover(const Extent* a, const Extent* b) { return a == b || (a && b && *a == *b); }

}  // namespace

bool Renderer::State::hideCoveredIn(const Extent& within, std::span<const uint32_t> among,
                                    std::vector<std::pair<size_t, Extent>>& cuts) const {
  // In a small part, most of the covers over an item are near it, and small pictures hide much together, as the cards
  // of a hand do.
  constexpr float LeastPixels = 16 * 16;
  constexpr float LeastHiddenPixels = 32 * 32;
  const float leastHidden = LeastHiddenPixels / (pixelsPerUnit * pixelsPerUnit);
  CoverSlots covers;
  std::array<Extent, CoverSlots::Room> over;
  AllPieces pieces;
  AllPieces left;
  // A masked picture hides what lies under it where both it and its masks' pictures are opaque.
  if (!knowsMaskedShown) findShownThroughMasks({0, 0, world.width, world.height});
  const ByPiece<Extent>& masked = maskedShown;
  bool coveredWhole = false;
  for (size_t k = among.size(); k-- > 0;) {
    const size_t index = among[k];
    const Item& item = frame.piece(index);
    // An item's own clear middle is left out as what covers it is.
    const std::optional<Extent> hole = clearHole(item);
    const Extent shows = item.extent.intersection(within);
    if (!frame.ways[item.way].stamp && item.upright &&
        cutAwayAll(shows, std::span(over.data(), covers.meeting(shows, hole, over)), leastHidden, pieces, left)) {
      if (pieces.empty()) cuts.emplace_back(index, Extent{});
      for (const Extent& piece : pieces) cuts.emplace_back(index, piece);
    }
    std::optional<Extent> cover;
    if (!frame.ways[item.way].masks.bitsInUse) {
      cover = opaqueCover(item, LeastPixels);
    } else if (const Extent* found = masked.find(index)) {
      cover = opaqueCover(item, LeastPixels, true);
      if (cover) cover = cover->intersection(*found);
    }
    if (cover) {
      const Extent inside = cover->intersection(within);
      if (inside.area() <= 0) continue;
      coveredWhole = coveredWhole || inside == within;
      covers.add(inside);
    }
  }
  // In the order of drawing.
  std::ranges::reverse(cuts);
  return coveredWhole;
}

std::optional<BatchQueue::Extent> Renderer::State::opaqueCover(const Item& item, float leastPixels,
                                                               bool evenMasked) const {
  const BatchQueue::Material& material = item.material;
  const Way& itemWay = frame.ways[item.way];
  // A shrunk picture is drawn from mipmaps, whose edges blur further in.
  // A small picture hides too little to be worth looking into.
  if (material.blend != Blend::Normal || material.shrunk || item.quad[0].tint.a != 255 || itemWay.stamp ||
      (itemWay.masks.bitsInUse && !evenMasked) || item.extent.area() * pixelsPerUnit * pixelsPerUnit < leastPixels ||
      !material.texture->mayBeOpaque()) {
    return std::nullopt;
  }
  if (!item.opaquePlace) item.opaquePlace = placeOfPart(item, &Texture::opaquePart, item.opaqueSpan);
  return *item.opaquePlace;
}

std::optional<BatchQueue::Extent> Renderer::State::clearHole(const Item& item) const {
  // A clear pixel adds nothing whatever the blending, the tint or the grey, but a mask's picture decides where its
  // masked pictures show.
  constexpr float LeastPixels = 32 * 32;
  if (item.material.shrunk || frame.ways[item.way].stamp ||
      item.extent.area() * pixelsPerUnit * pixelsPerUnit < LeastPixels || !item.material.texture->mayBeClear()) {
    return std::nullopt;
  }
  if (!item.clearPlace) item.clearPlace = placeOfPart(item, &Texture::clearPart, item.clearSpan);
  return *item.clearPlace;
}

std::optional<BatchQueue::Extent> Renderer::State::placeOfPart(const Item& item,
                                                               std::optional<Rect> (Texture::*partOf)(const Rect&),
                                                               PartSpan& known) const {
  if (!item.upright) return std::nullopt;
  Texture& texture = *item.material.texture;
  if (!known.known || known.revision != texture.revision()) {
    const Upright upright = Upright::known(item.quad);
    known = {.known = true, .revision = texture.revision()};
    // The texture's sides along the place's.
    if (upright.source[1][0].y != upright.source[0][0].y || upright.source[0][1].x != upright.source[0][0].x) {
      return std::nullopt;
    }
    const Vec2 corner = upright.source[0][0];
    const std::optional<Rect> inner = (texture.*partOf)(Texture::partBetween(corner, upright.source[1][1]));
    if (!inner) return std::nullopt;
    // Back from the texture's coordinates to the place, through the sides' linear mapping.
    const auto along = [](float from, float to, float at) { return from == to ? 0.f : (at - from) / (to - from); };
    const float x0 = along(corner.x, upright.source[1][0].x, inner->left());
    const float x1 = along(corner.x, upright.source[1][0].x, inner->right());
    const float y0 = along(corner.y, upright.source[0][1].y, inner->bottom());
    const float y1 = along(corner.y, upright.source[0][1].y, inner->top());
    known.found = true;
    known.span = {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)};
  }
  if (!known.found) return std::nullopt;
  const Extent place = Upright::placeOf(item.quad);
  const float width = place.right - place.left;
  const float height = place.top - place.bottom;
  Extent cover{place.left + width * known.span[0], place.bottom + height * known.span[2],
               place.left + width * known.span[1], place.bottom + height * known.span[3]};
  return inWholePixels(cover.intersection(item.extent));
}

std::optional<BatchQueue::Extent> Renderer::State::inWholePixels(const Extent& extent) const {
  // The whole pixels whose centres lie inside, which are those that a quad over it paints there: two covers side by
  // side at a fraction of a pixel leave no row between them that neither hides. A centre on an edge is left out, as the
  // quad beyond that edge may take it.
  const auto first = [this](float units) { return (std::floor(units * pixelsPerUnit - 0.5f) + 1) / pixelsPerUnit; };
  const auto end = [this](float units) { return std::ceil(units * pixelsPerUnit - 0.5f) / pixelsPerUnit; };
  const Extent inside{first(extent.left), first(extent.bottom), end(extent.right), end(extent.top)};
  if (inside.right <= inside.left || inside.top <= inside.bottom) return std::nullopt;
  return inside;
}

BatchQueue::Extent Renderer::State::outToWholePixels(const Extent& extent) const {
  return {std::floor(extent.left * pixelsPerUnit) / pixelsPerUnit,
          std::floor(extent.bottom * pixelsPerUnit) / pixelsPerUnit,
          std::ceil(extent.right * pixelsPerUnit) / pixelsPerUnit,
          std::ceil(extent.top * pixelsPerUnit) / pixelsPerUnit};
}

std::optional<std::span<const BatchQueue::Extent>> Renderer::State::OpaqueCovers::showing(
    std::span<const Extent> places, const Extent& extent) {
  // Past so many pieces, the quad's own place is drawn again, which costs fewer passes over the frame.
  constexpr size_t MostShown = 4;
  // The pixels that a part drawn again over the quad would draw, out to whole ones.
  const Pixels pixels = state.around(extent);
  if (pixels.width <= 0 || pixels.height <= 0) return std::span<const Extent>();
  const float perUnit = state.pixelsPerUnit;
  const Extent drawn{pixels.x / perUnit, pixels.y / perUnit, (pixels.x + pixels.width) / perUnit,
                     (pixels.y + pixels.height) / perUnit};
  if (std::ranges::any_of(places, [&](const Extent& place) { return place.contains(drawn); })) {
    return std::span<const Extent>();
  }
  // Several may hide it together: a screen's backdrop may be a few pictures side by side.
  pieces.assign(drawn);
  bool cut = false;
  for (const Extent& place : places) {
    if (!place.overlaps(drawn)) continue;
    left.clear();
    for (const Extent& piece : pieces) {
      if (!piece.overlaps(place)) {
        left.push(piece);
        continue;
      }
      cut = true;
      const Remainder rest(piece, place);
      // Past the room for pieces, the quad is taken as showing.
      if (left.size() + rest.count > MostHiddenPieces) return std::nullopt;
      left.append(rest.all());
    }
    pieces.assign(left);
    if (pieces.empty()) return std::span<const Extent>();
  }
  if (!cut) return std::nullopt;
  pieces.join();
  if (pieces.size() > MostShown) return std::nullopt;
  return std::span<const Extent>(pieces);
}

void Renderer::State::findUnshownToDecode(std::vector<const Texture*>& unshown) const {
  unshown.clear();
  const std::vector<Item>& items = frame.items;
  std::vector<Extent> covers;
  uint32_t widest = NoCover;
  std::vector<const Texture*> shown;
  CutPieces pieces;
  CutPieces scratch;
  for (size_t index = items.size(); index-- > 0;) {
    const Item& item = items[index];
    if (const Texture* texture = item.material.texture; texture->waitsToBeDecoded()) {
      const bool hidden = !frame.ways[item.way].stamp && item.upright &&
                          cutAway(item.extent, lastCovers(covers, covers.size()), pieces, scratch,
                                  widestBeyond(covers, covers.size(), widest)) &&
                          pieces.empty();
      (hidden ? unshown : shown).push_back(texture);
    }
    if (const std::optional<Extent> cover = opaqueCover(item)) {
      covers.push_back(*cover);
      widest = widerCover(covers, widest);
    }
  }
  // One that shows anywhere is decoded for all its uses at once: for one drawn small, with its mipmaps.
  std::erase_if(unshown, [&](const Texture* texture) { return std::ranges::find(shown, texture) != shown.end(); });
}

// Drawn over the whole target, an item is batched and drawn as the pieces that show of it.
void Renderer::State::findCovered() {
  std::vector<std::pair<size_t, Extent>>& cuts = frame.cuts;
  std::vector<Extent>& covers = frame.covers;
  cuts.clear();
  covers.clear();
  frame.coverMarks.resize(frame.whole.size() + 1);
  frame.coverMarks.back() = {};
  const bool canTake = kept.coverMarks.size() == kept.whole.size() + 1;
  CutPieces pieces;
  CutPieces scratch;
  for (size_t index = frame.whole.size(); index-- > 0;) {
    const Item& item = frame.whole[index];
    const uint32_t widest = frame.coverMarks[index + 1].widest;
    const std::span<const Extent> near = lastCovers(covers, covers.size());
    const Extent* farther = widestBeyond(covers, covers.size(), widest);
    if (canTake && item.was != NotKept) {
      const CoverMark& then = kept.coverMarks[item.was + 1];
      if (std::ranges::equal(near, lastCovers(kept.covers, then.covers)) &&
          sameCover(farther, widestBeyond(kept.covers, then.covers, then.widest))) {
        index = takeCovered(index, item.was);
        continue;
      }
    }
    if (!frame.ways[item.way].stamp && item.upright && cutAway(item.extent, near, pieces, scratch, farther)) {
      // One hidden whole is noted with an empty piece, which is not drawn.
      if (pieces.empty()) cuts.emplace_back(index, Extent{});
      for (const Extent& piece : pieces) cuts.emplace_back(index, piece);
    }
    // Worked out for the item as drawn whole, what is clear of it is known for each piece cut from it.
    clearHole(item);
    const std::optional<Extent> cover = opaqueCover(item);
    if (cover) covers.push_back(*cover);
    frame.coverMarks[index] = {static_cast<uint32_t>(covers.size()), static_cast<uint32_t>(cuts.size()),
                               cover ? widerCover(covers, widest) : widest};
  }
}

// The same items met with the same covers after them are cut the same, and add the same covers.
size_t Renderer::State::takeCovered(size_t index, size_t last) {
  // The stretch goes back while the items before come from just before in the last drawing.
  const size_t most = std::min(index, last);
  size_t length = 1;
  while (length <= most && frame.whole[index - length].was == last - length) ++length;
  const size_t first = index + 1 - length;
  const size_t lastFirst = last + 1 - length;
  const CoverMark& entry = kept.coverMarks[last + 1];
  const CoverMark now{static_cast<uint32_t>(frame.covers.size()), static_cast<uint32_t>(frame.cuts.size()),
                      frame.coverMarks[index + 1].widest};
  for (size_t k = 0; k < length; ++k) {
    const CoverMark& then = kept.coverMarks[lastFirst + k];
    // The widest is the one met before the stretch, or one of the stretch's own.
    const uint32_t widest =
        then.widest != NoCover && then.widest >= entry.covers ? now.covers + then.widest - entry.covers : now.widest;
    frame.coverMarks[first + k] = {now.covers + then.covers - entry.covers, now.cuts + then.cuts - entry.cuts, widest};
  }
  const CoverMark& exit = kept.coverMarks[lastFirst];
  for (size_t cut = entry.cuts; cut < exit.cuts; ++cut) {
    frame.cuts.emplace_back(kept.cuts[cut].first - lastFirst + first, kept.cuts[cut].second);
  }
  frame.covers.insert(frame.covers.end(), kept.covers.begin() + entry.covers, kept.covers.begin() + exit.covers);
  return first;
}

void Renderer::State::cutCovered() {
  findCovered();
  const std::vector<std::pair<size_t, Extent>>& cuts = frame.cuts;
  if (cuts.empty()) return;
  frame.clearPieces();
  const std::vector<Item>& whole = frame.whole;
  frame.pieces.reserve(whole.size() + cuts.size());
  frame.pieceExtents.reserve(whole.size() + cuts.size());
  // Room for them all at once, as the pieces point at them.
  frame.cutPieces.reserve(cuts.size());
  frame.firstPiece.reserve(whole.size() + 1);
  auto cut = cuts.rbegin();
  for (size_t index = 0; index < whole.size(); ++index) {
    const Item& item = whole[index];
    frame.firstPiece.push_back(static_cast<uint32_t>(frame.pieces.size()));
    if (cut == cuts.rend() || cut->first != index) {
      frame.addPiece(item);
      continue;
    }
    // The pieces cut as in the last drawing from the same item are the same.
    const Item* const* before = item.was != NotKept ? keptPiecesCutAs(item, cut, cuts.rend()) : nullptr;
    const Upright upright = before ? Upright{} : Upright::known(item.quad);
    for (; cut != cuts.rend() && cut->first == index; ++cut) {
      if (cut->second.area() <= 0) continue;
      Item& part = frame.cutPieces.emplace_back(item);
      // Of another part of the texture.
      part.opaqueSpan = part.clearSpan = {};
      if (before) {
        part.quad = (*before)->quad;
        part.upright = (*before++)->upright;
      } else {
        part.quad = upright.part(cut->second);
        // Upright in one tint as it is made, over a piece that is not empty.
        part.upright = Upright::isLinear(part.quad);
      }
      part.extent = part.reach = cut->second;
      // What is opaque or clear of a piece is that of the item cut to it, as far as it is known.
      const Extent& piece = cut->second;
      for (auto place : {&Item::opaquePlace, &Item::clearPlace}) {
        if (const auto& all = item.*place) {
          part.*place = *all ? inWholePixels(piece.intersection(**all)) : std::nullopt;
        }
      }
      frame.addPiece(part);
    }
  }
  frame.firstPiece.push_back(static_cast<uint32_t>(frame.pieces.size()));
}

template <class Cut>
const Renderer::State::Item* const* Renderer::State::keptPiecesCutAs(const Item& item, Cut cut, Cut end) const {
  if (item.was == NotKept || kept.firstPiece.size() != kept.whole.size() + 1) return nullptr;
  const size_t first = kept.firstPiece[item.was];
  const size_t last = kept.firstPiece[item.was + 1];
  size_t next = first;
  for (const size_t index = cut->first; cut != end && cut->first == index; ++cut) {
    if (cut->second.area() <= 0) continue;
    // An item that was not cut there is its own piece.
    if (next == last || kept.pieces[next] == &kept.whole[item.was] || !(kept.pieceExtents[next] == cut->second)) {
      return nullptr;
    }
    ++next;
  }
  return next == last ? kept.pieces.data() + first : nullptr;
}

}  // namespace engine
