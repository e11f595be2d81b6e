#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/render/BatchQueue.h"
#include "Engine/render/DrawingWay.h"

// A frame as the renderer collects it: the quads that the scene drew, in the order of the tree, each with its look,
// its way of drawing and where it lies, and, once what is hidden has been cut away, the pieces that show of them. The
// frame drawn last is kept beside the next, which takes from it what did not change and is compared with it.
namespace engine::drawing {

using Extent = BatchQueue::Extent;
using Quad = BatchQueue::Quad;
using Vertex = BatchQueue::Vertex;

// Of an item that is not the same as one of the last drawing's.
constexpr uint32_t NotKept = std::numeric_limits<uint32_t>::max();
// Of a search for what is covered that has met no cover yet.
constexpr uint32_t NoCover = std::numeric_limits<uint32_t>::max();

// Where a part of the texture that a quad shows lies on it, once it has been found: how far across and up from its
// first side, as its texture's picture of that revision has it.
struct PartSpan {
  bool known = false;
  bool found = false;
  int revision = 0;
  std::array<float, 4> span{};  // Across, from and to, then up.
};
// A quad as the scene drew it, in the order of the tree. What the passes over all of a frame's items look at comes
// first, so that each touches as little of the memory as it can: the frame's items are many, and from one frame to
// the next the rasteriser takes the caches.
struct Item {
  BatchQueue::Material material;  // Its texture is alive only while the frame is drawn.
  Extent extent;                  // Cut to the clip, and to where the masks around it show anything.
  uint32_t way = 0;
  // Where the same item stands among the whole ones of the last drawing, when a node that did not change took it
  // from there.
  uint32_t was = NotKept;
  bool isPicture = true;
  // Collected where nothing around it had changed but in an endless loop, or taken again as it was collected.
  bool byLoop = false;
  bool upright = false;  // Of its quad, as `Upright::holds` takes it.
  // Of the last drawing's: its node is left out of this one, under a picture that hides the whole window, and it has
  // gone from the frame with all that lay in the same masks, a mask's own pictures as well.
  bool leftOut = false;
  // Of the quad and its look, but for its way, once it has been worked out.
  std::optional<uint64_t> hash;
  // Where it may change the target's pixels: cut to the clip alone, as a mask's picture is drawn where that of
  // another, drawn at the same time, lets it.
  Extent reach;
  // The parts of the target where the quad's picture is opaque, and where it is clear, once they have been worked out.
  mutable std::optional<std::optional<Extent>> opaquePlace;
  mutable std::optional<std::optional<Extent>> clearPlace;
  Quad quad;
  uint64_t serial = 0;
  int revision = 0;
  // How far across and up its quad those parts lie, as `placeOfPart` finds them: a quad that only moves, of the same
  // texture's same part at the same size and along the same axes, keeps them.
  mutable PartSpan opaqueSpan;
  mutable PartSpan clearSpan;
  // The place of the node that drew it, among the frame's, and its corners less that node's origin: a picture's
  // first corner, then how far it goes across and up; a polygon's corners each. A move of the node's parent alone
  // moves them as the node would place them.
  uint32_t place = 0;
  std::array<Vec2, 4> local{};

  // Its quad, drawn from a node whose origin is there.
  void placeAt(Vec2 origin) {
    if (!isPicture) {
      for (size_t corner = 0; corner < quad.size(); ++corner) quad[corner].place = local[corner] + origin;
      return;
    }
    const Vec2 first = local[0] + origin;
    quad[0].place = first;
    quad[1].place = first + local[1];
    quad[2].place = quad[1].place + local[2];
    quad[3].place = first + local[2];
  }
};
// Where a node collected lies: its parent's origin, moved by an offset that does not depend on where that lies.
struct Place {
  Vec2 offset;
  Vec2 origin;
  uint32_t parent = 0;  // Among the frame's places.
};
// How far the search for what is covered had come, from the last item back, once it had passed an item.
struct CoverMark {
  uint32_t covers = 0;
  uint32_t cuts = 0;
  uint32_t widest = NoCover;  // The place of the widest cover among them.
};
struct Frame {
  std::vector<Item> items;  // As they are collected.
  std::vector<Way> ways;
  std::vector<RefPtr<Texture>> textures;  // Those of the items, alive until the frame is drawn.
  // The items as the scene drew them, before what is hidden was cut away: frames are compared by these, as the cuts
  // change only what is hidden. They take the collected ones' place once those are cut.
  std::vector<Item> whole;
  // What shows of them, in their order, as it is batched and drawn: each piece a whole item that was not cut, or
  // else one of `cutPieces`, and where it lies, apart, as each part redrawn passes over them all. Where the pieces of
  // each whole item begin, and where they end. Neither the pieces nor where they begin while nothing was cut: each
  // whole item is then its own piece.
  std::vector<const Item*> pieces;
  std::vector<Extent> pieceExtents;
  std::vector<Item> cutPieces;
  std::vector<uint32_t> firstPiece;
  // Of the pieces, by their index, those that write the stencil or are tested against it, in their order: the passes
  // that look only at those need not visit the others, which are most.
  std::vector<uint32_t> stencilled;
  // Of each whole item, but for its texture's address and with its way by value: most items that differ differ in it.
  std::vector<uint64_t> hashes;
  // Of the search for what the whole items hide, from the last one back: the pieces that show of those cut, the
  // opaque parts met, in the order met, and by each item how far it had come once it had passed that item and all
  // those after it (one more, for none passed). A later drawing takes the results for a stretch of the same items
  // where it meets the same covers after it.
  std::vector<std::pair<size_t, Extent>> cuts;
  std::vector<Extent> covers;
  std::vector<CoverMark> coverMarks;
  // Of the nodes collected, in the order of the tree; the first stands for the whole drawing.
  std::vector<Place> places;

  size_t pieceStart(size_t index) const { return firstPiece.empty() ? index : firstPiece[index]; }
  size_t pieceCount() const { return pieceExtents.size(); }
  const Item& piece(size_t index) const { return pieces.empty() ? whole[index] : *pieces[index]; }
  // A whole item that is its own piece, while none is cut.
  void addWholePiece(const Item& item) {
    const Way& itemWay = ways[item.way];
    if (itemWay.stamp || itemWay.masks.bitsInUse) stencilled.push_back(static_cast<uint32_t>(pieceExtents.size()));
    pieceExtents.push_back(item.extent);
  }
  void addPiece(const Item& item) {
    addWholePiece(item);
    pieces.push_back(&item);
  }

  void clearPieces() {
    pieces.clear();
    pieceExtents.clear();
    cutPieces.clear();
    firstPiece.clear();
    stencilled.clear();
  }
  void clear() {
    items.clear();
    whole.clear();
    clearPieces();
    hashes.clear();
    ways.clear();
    textures.clear();
    cuts.clear();
    covers.clear();
    coverMarks.clear();
    places.clear();
  }
};

// Values by the index of a piece, added in the order of the indices: looked up by halving, and kept from one frame to
// the next without allocating.
template <class Value>
class ByPiece {
 public:
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  // An index already there keeps its value.
  void add(size_t index, const Value& value) {
    if (entries_.empty() || entries_.back().first < index) {
      entries_.emplace_back(index, value);
      return;
    }
    const auto at = std::ranges::lower_bound(entries_, index, {}, &std::pair<size_t, Value>::first);
    if (at == entries_.end() || at->first != index) entries_.emplace(at, index, value);
  }
  const Value* find(size_t index) const {
    const auto at = std::ranges::lower_bound(entries_, index, {}, &std::pair<size_t, Value>::first);
    return at != entries_.end() && at->first == index ? &at->second : nullptr;
  }

 private:
  std::vector<std::pair<size_t, Value>> entries_;
};

}  // namespace engine::drawing
