#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Engine/render/Renderer.h"

namespace engine {

// Groups quads by the way they are drawn. A quad joins an earlier batch of its kind when nothing queued since touches
// what it draws over, so pictures and texts that alternate in the tree still share their draw calls, also across the
// masks and clips between them.
class BatchQueue {
 public:
  // What 16-bit indices can reach.
  static constexpr size_t MaxQuads = 16384;

  struct Vertex {
    Vec2 place;
    Vec2 source;
    Color tint;

    bool operator==(const Vertex&) const = default;
  };
  // Its corners, in order around it.
  using Quad = std::array<Vertex, 4>;

  struct Material {
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    bool gray = false;
    bool shrunk = false;
    // Every pixel that it draws is opaque, so it is drawn without blending: a software rasteriser then need not read
    // what lies under it.
    bool opaque = false;

    bool operator==(const Material&) const = default;
  };

  // What a drawing reads and writes of the target where it lies: its colours, or bits of the stencil.
  struct Access {
    bool colour = true;
    unsigned readsStencil = 0;
    unsigned writesStencil = 0;

    // Whether the two give another result in the other order, where they overlap.
    bool clashesWith(const Access& other) const {
      return (colour && other.colour) || (writesStencil & (other.readsStencil | other.writesStencil)) != 0 ||
             (readsStencil & other.writesStencil) != 0;
    }
    bool operator==(const Access&) const = default;
  };

  struct Extent {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static Extent of(const Quad& quad) {
      Extent extent{quad[0].place.x, quad[0].place.y, quad[0].place.x, quad[0].place.y};
      for (const Vertex& vertex : quad) extent.include({vertex.place.x, vertex.place.y, vertex.place.x, vertex.place.y});
      return extent;
    }
    bool overlaps(const Extent& other) const {
      return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool contains(const Extent& other) const {
      return left <= other.left && bottom <= other.bottom && other.right <= right && other.top <= top;
    }
    void include(const Extent& other) {
      left = std::min(left, other.left);
      bottom = std::min(bottom, other.bottom);
      right = std::max(right, other.right);
      top = std::max(top, other.top);
    }
    Extent intersection(const Extent& other) const {
      return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
              std::min(top, other.top)};
    }
    float area() const { return std::max(right - left, 0.f) * std::max(top - bottom, 0.f); }
    bool operator==(const Extent&) const = default;
  };

  // A few rectangles around the quads of a batch, so that a batch spread over distant places does not seem to lie
  // over all that is between them.
  class Footprint {
   public:
    void reset(const Extent& extent);
    void include(const Extent& extent);
    bool overlaps(const Extent& extent) const { return bounds_.overlaps(extent) && partOverlaps(extent); }
    bool overlaps(const Footprint& other) const;

   private:
    static constexpr size_t MostParts = 16;

    // Whether one of the parts meets it, as far as the bounds do: most that is looked for lies beyond them.
    bool partOverlaps(const Extent& extent) const;

    Extent bounds_;
    std::array<Extent, MostParts> parts_{};
    std::array<float, MostParts> areas_{};  // Of the parts, as each quad's growth of them is measured against them.
    size_t count_ = 0;
    size_t last_ = 0;  // The part that the last quad included met.
  };

  struct Batch {
    Material material;
    // The renderer's state for it, such as its clip and mask, by a number of the caller's; equal numbers share draws.
    uint32_t way = 0;
    Access access;
    // Not drawn: the stencil bits that it writes are cleared over its extent. Takes nothing more.
    bool clears = false;
    RefPtr<Texture> keptAlive;
    Extent extent;
    Footprint footprint;
    bool hasOpaqueTints = true;
    std::vector<Quad> quads;
  };

  void add(const Material& material, uint32_t way, const Access& access, const Quad& quad, const Extent& extent);
  // Clears the stencil bits that `access` writes over the extent, after all that is queued so far that touches them.
  void addClear(uint32_t way, const Access& access, const Extent& extent);
  // Later quads join no batch that is queued so far.
  void seal() { sealed_ = count_; }
  // In drawing order.
  std::span<const Batch* const> batches() const { return {order_.data(), count_}; }
  void clear();
  // Room for so many batches of so many quads each, kept from then on, so that a frame that draws more batches than
  // any before does not make them and grow their lists of quads while it is queued.
  void makeRoom(size_t batches, size_t quadsEach);

 private:
  Batch& batchFor(const Material& material, uint32_t way, const Access& access, const Extent& extent);
  // Just after the last batch that must be drawn before it.
  size_t earliestPlace(const Access& access, const Extent& extent) const;
  static bool clashes(const Batch& batch, const Access& access, const Extent& extent);
  // Whether the batches of before_, in order, may be drawn in front of that at `to`, and moving them there.
  bool mayMoveInFront(size_t to) const;
  Batch& moveInFront(size_t to);
  // Whether the batch at `from` may be drawn after those up to `to`, and moving it there.
  bool mayMoveAfter(size_t from, size_t to) const;
  Batch& moveAfter(size_t from, size_t to);
  // An unused batch, at that place among those queued.
  Batch& insert(size_t index);

  Batch& at(size_t index) const { return *order_[index]; }

  // The batches in drawing order, those beyond count_ kept for their memory. Batches are large, so they are moved about
  // by their places alone.
  std::vector<Batch*> order_;
  std::vector<std::unique_ptr<Batch>> room_;
  size_t count_ = 0;
  size_t sealed_ = 0;  // Those before it take no more quads.
  std::vector<size_t> before_;  // Those that a quad must be drawn after, while it looks for its batch.
};

}  // namespace engine
