#include "Engine/render/RendererState.h"

#include <bit>
#include <cmath>

// What the masks let show: where a mask's pictures surely set its bit, so that what it masks hides what lies under
// it there, and, of a large mask, the rectangle where what it masks is drawn without the stencil's test, which a
// software rasteriser does far more slowly than it fills plain pixels; and where within a part drawn again the stencil
// is set or read, so that it is cleared there alone.
namespace engine {
using namespace drawing;

std::optional<BatchQueue::Extent> Renderer::State::stampCover(const Item& item) const {
  const Stamp& stamp = *frame.ways[item.way].stamp;
  // Without a threshold, the whole quad sets the bit.
  if (stamp.threshold < 0 && item.upright) {
    const Extent& extent = item.extent;
    const Extent inside{std::ceil(extent.left * pixelsPerUnit) / pixelsPerUnit,
                        std::ceil(extent.bottom * pixelsPerUnit) / pixelsPerUnit,
                        std::floor(extent.right * pixelsPerUnit) / pixelsPerUnit,
                        std::floor(extent.top * pixelsPerUnit) / pixelsPerUnit};
    if (inside.right <= inside.left || inside.top <= inside.bottom) return std::nullopt;
    return inside;
  }
  if (item.material.shrunk || item.quad[0].tint.a != 255 || !item.material.texture->mayBeOpaque()) return std::nullopt;
  return placeOfPart(item, &Texture::opaquePart, item.opaqueSpan);
}

void Renderer::State::findShownThroughMasks(const Extent& within) const {
  ByPiece<Extent>& shown = maskedShown;
  shown.clear();
  knowsMaskedShown = true;
  // By the number of its bit, what each mask drawn so far surely sets: the largest of its pictures' covers.
  std::array<std::optional<Extent>, 8> stamped{};
  for (const size_t index : frame.stencilled) {
    const Item& item = frame.piece(index);
    const Way& itemWay = frame.ways[item.way];
    if (itemWay.stamp) {
      std::optional<Extent>& bit = stamped[static_cast<size_t>(std::countr_zero(itemWay.stamp->bit)) % stamped.size()];
      if (itemWay.stamp->operation == GL_ZERO) {
        bit.reset();
      } else if (const std::optional<Extent> cover = stampCover(item); cover && (!bit || cover->area() > bit->area())) {
        bit = cover;
      }
      continue;
    }
    const Masks& masks = itemWay.masks;
    // A mask that lets through what lies beyond its pictures is passed over.
    if (!masks.bitsInUse || (masks.bitsRequired & masks.bitsInUse) != masks.bitsInUse ||
        !item.extent.overlaps(within)) {
      continue;
    }
    std::optional<Extent> shows = item.extent;
    for (unsigned bits = masks.bitsInUse; bits && shows; bits &= bits - 1) {
      const std::optional<Extent>& bit = stamped[static_cast<size_t>(std::countr_zero(bits)) % stamped.size()];
      shows = bit ? std::optional(shows->intersection(*bit)) : std::nullopt;
    }
    if (shows && shows->area() > 0) shown.add(index, *shows);
  }
}

void Renderer::State::findSparedMasks() {
  // Smaller masks, as those of heads, save too little for the draw calls that their strips take.
  constexpr float LeastSpared = 120 * 120;
  sparedOf.clear();
  knowsSpared = true;
  spared.clear();
  // Of each bit of the stencil, the mask that sets it now: its pictures and those that it masks, what its pictures
  // surely set and where they lie, and whether what it masks can be drawn so. What is masked also by another mask
  // inside is tested against both bits wherever either may not let it show, so neither mask is spared.
  struct Mask {
    std::vector<size_t>* items = nullptr;
    std::optional<Extent> sure;
    std::optional<Extent> lies;
    bool closing = false;
    bool spares = true;
  };
  std::array<Mask, 8> masks{};
  for (size_t bit = 0; bit < masks.size(); ++bit) {
    masks[bit].items = &maskItems[bit];
    maskItems[bit].clear();
  }
  const auto close = [&](Mask& mask) {
    if (mask.spares && mask.sure && mask.lies && mask.sure->area() * pixelsPerUnit * pixelsPerUnit >= LeastSpared) {
      for (const size_t index : *mask.items) sparedOf.add(index, spared.size());
      // Out to whole pixels: the bit is clear beyond the mask's pictures.
      spared.push_back({*mask.sure, Remainder(outToWholePixels(*mask.lies), *mask.sure)});
    }
    std::vector<size_t>* items = mask.items;
    items->clear();
    mask = {.items = items};
  };
  for (const size_t index : frame.stencilled) {
    const Item& item = frame.piece(index);
    const Way& itemWay = frame.ways[item.way];
    if (const std::optional<Stamp>& stamp = itemWay.stamp) {
      Mask& mask = masks[static_cast<size_t>(std::countr_zero(stamp->bit)) % masks.size()];
      const bool zero = stamp->operation == GL_ZERO;
      if (mask.closing && !zero) close(mask);
      mask.items->push_back(index);
      mask.closing = zero;
      if (zero) continue;
      if (mask.lies) {
        mask.lies->include(item.extent);
      } else {
        mask.lies = item.extent;
      }
      const std::optional<Extent> cover = stampCover(item);
      if (cover && (!mask.sure || cover->area() > mask.sure->area())) mask.sure = cover;
      continue;
    }
    const Masks& itemMasks = itemWay.masks;
    for (unsigned bits = itemMasks.bitsInUse; bits; bits &= bits - 1) {
      Mask& mask = masks[static_cast<size_t>(std::countr_zero(bits)) % masks.size()];
      mask.items->push_back(index);
      mask.spares =
          mask.spares && itemMasks.bitsInUse == (bits & ~(bits - 1)) && itemMasks.bitsRequired == itemMasks.bitsInUse;
    }
  }
  for (Mask& mask : masks) close(mask);
}

void Renderer::State::stencilledIn(const Extent& within) {
  // Past so many rectangles, clearing them costs more than clearing the part once.
  constexpr size_t MostParts = 8;
  if (!knowsSpared) findSparedMasks();
  std::vector<Pixels>& parts = stencilParts;
  const size_t from = parts.size();
  sparedSeen.clear();
  bool whole = false;
  for (size_t k = 0; k < frame.stencilled.size() && !whole; ++k) {
    const size_t index = frame.stencilled[k];
    if (!frame.pieceExtents[index].overlaps(within)) continue;
    const Item& item = frame.piece(index);
    // What a spared mask masks is tested, and its pictures written, only in the strips around where it surely shows.
    const size_t* found = sparedOf.find(index);
    if (!found) {
      parts.push_back(around(item.extent.intersection(within)));
    } else if (std::ranges::find(sparedSeen, *found) == sparedSeen.end()) {
      sparedSeen.push_back(*found);
      for (const Extent& strip : spared[*found].strips.all()) {
        if (strip.overlaps(within)) parts.push_back(around(strip.intersection(within)));
      }
    }
    whole = parts.size() - from > MostParts;
  }
  if (!whole) return;
  parts.resize(from);
  parts.push_back(around(within));
}

}  // namespace engine
