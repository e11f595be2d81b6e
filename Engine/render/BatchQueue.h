#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/render/Renderer.h"

namespace engine {

// Groups quads by the way they are drawn. A quad joins an earlier batch of its kind when it overlaps nothing that was
// queued since, so pictures and texts that alternate in the tree still share their draw calls.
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

    bool operator==(const Material&) const = default;
  };

  struct Extent {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static Extent of(const Quad& quad);
    bool overlaps(const Extent& other) const {
      return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    void include(const Extent& other);
    Extent intersection(const Extent& other) const;
    float area() const { return std::max(right - left, 0.f) * std::max(top - bottom, 0.f); }
    bool operator==(const Extent&) const = default;
  };

  struct Batch {
    Material material;
    RefPtr<Texture> keptAlive;
    Extent extent;
    bool hasOpaqueTints = true;
    std::vector<Quad> quads;
  };

  void add(const Material& material, const Quad& quad, const Extent& extent);
  // Later quads join no batch that is queued so far, as the way of drawing changes in between.
  void seal() { sealed_ = count_; }
  // In drawing order.
  std::span<const Batch> batches() const { return {batches_.data(), count_}; }
  void clear();

 private:
  Batch& batchFor(const Material& material, const Extent& extent);

  std::vector<Batch> batches_;  // Those beyond count_ are kept for their memory.
  size_t count_ = 0;
  size_t sealed_ = 0;  // Those before it take no more quads.
};

}  // namespace engine
