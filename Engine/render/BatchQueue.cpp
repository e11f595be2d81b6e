#include "Engine/render/BatchQueue.h"

namespace engine {
namespace {

// How many batches a quad may be moved in front of.
constexpr size_t MaxLookBack = 48;

}  // namespace

BatchQueue::Extent BatchQueue::Extent::of(const Quad& quad) {
  Extent extent{quad[0].place.x, quad[0].place.y, quad[0].place.x, quad[0].place.y};
  for (const Vertex& vertex : quad) extent.include({vertex.place.x, vertex.place.y, vertex.place.x, vertex.place.y});
  return extent;
}

void BatchQueue::Extent::include(const Extent& other) {
  left = std::min(left, other.left);
  bottom = std::min(bottom, other.bottom);
  right = std::max(right, other.right);
  top = std::max(top, other.top);
}

BatchQueue::Extent BatchQueue::Extent::intersection(const Extent& other) const {
  return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
          std::min(top, other.top)};
}

void BatchQueue::add(const Material& material, const Quad& quad, const Extent& extent) {
  Batch& batch = batchFor(material, extent);
  batch.extent.include(extent);
  batch.hasOpaqueTints = batch.hasOpaqueTints && quad[0].tint.a == 255;
  batch.quads.push_back(quad);
}

BatchQueue::Batch& BatchQueue::batchFor(const Material& material, const Extent& extent) {
  for (size_t back = 1; back <= std::min(count_ - sealed_, MaxLookBack); ++back) {
    Batch& batch = batches_[count_ - back];
    if (batch.material == material && batch.quads.size() < MaxQuads) return batch;
    if (batch.extent.overlaps(extent)) break;
  }
  if (count_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[count_++];
  batch.material = material;
  batch.keptAlive = material.texture;
  batch.extent = extent;
  batch.hasOpaqueTints = true;
  return batch;
}

void BatchQueue::clear() {
  for (Batch& batch : std::span(batches_.data(), count_)) {
    batch.quads.clear();
    batch.keptAlive.reset();
  }
  count_ = sealed_ = 0;
}

}  // namespace engine
