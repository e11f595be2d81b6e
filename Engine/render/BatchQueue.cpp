#include "Engine/render/BatchQueue.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace engine {
namespace {

// How many batches a quad may be moved in front of.
constexpr size_t MaxLookBack = 128;

}  // namespace

void BatchQueue::Footprint::reset(const Extent& extent) {
  bounds_ = parts_[0] = extent;
  areas_[0] = extent.area();
  count_ = 1;
  last_ = 0;
}

void BatchQueue::Footprint::include(const Extent& extent) {
  // A part that holds it already grows least, as the first such part would be chosen below: most of a picture's quads
  // lie on it, as a card's marks on its face, and mostly on the part that the quad before met. Beyond the bounds no
  // part holds it, as with each new card of a hand.
  if (count_ != 0 && bounds_.contains(extent)) {
    if (parts_[last_].contains(extent)) return;
    for (const Extent& part : std::span(parts_.data(), count_)) {
      if (part.contains(extent)) return;
    }
  } else {
    bounds_.include(extent);
  }
  // Into the part that it grows least, unless it lies apart from all and there is room for one more.
  size_t best = 0;
  float leastGrowth = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < count_; ++i) {
    Extent both = parts_[i];
    both.include(extent);
    const float growth = both.area() - areas_[i];
    if (growth < leastGrowth) std::tie(leastGrowth, best) = std::tuple(growth, i);
  }
  if (leastGrowth > extent.area() && count_ < MostParts) {
    best = count_++;
    areas_[best] = extent.area();
    parts_[best] = extent;
  } else {
    parts_[best].include(extent);
    areas_[best] = parts_[best].area();
  }
  last_ = best;
}

bool BatchQueue::Footprint::partOverlaps(const Extent& extent) const {
  return std::any_of(parts_.begin(), parts_.begin() + static_cast<std::ptrdiff_t>(count_),
                     [&](const Extent& part) { return part.overlaps(extent); });
}

bool BatchQueue::Footprint::overlaps(const Footprint& other) const {
  if (!bounds_.overlaps(other.bounds_)) return false;
  return std::any_of(parts_.begin(), parts_.begin() + static_cast<std::ptrdiff_t>(count_),
                     [&](const Extent& part) { return other.overlaps(part); });
}

void BatchQueue::add(const Material& material, uint32_t way, const Access& access, const Quad& quad,
                     const Extent& extent) {
  Batch& batch = batchFor(material, way, access, extent);
  batch.extent.include(extent);
  batch.footprint.include(extent);
  batch.hasOpaqueTints = batch.hasOpaqueTints && quad[0].tint.a == 255;
  batch.quads.push_back(quad);
}

void BatchQueue::addClear(uint32_t way, const Access& access, const Extent& extent) {
  Batch& batch = insert(earliestPlace(access, extent));
  batch.material = {};
  batch.way = way;
  batch.access = access;
  batch.clears = true;
  batch.extent = extent;
  batch.footprint.reset(extent);
}

// The latest batch of the kind that can take the quad. When some queued after it must be drawn before the quad, they
// are moved in front of the batch, or else the batch after them, where nothing between touches what they draw over.
// Else a new batch, as early as it can be drawn: pictures of one kind at the same depth of what lies on top of what,
// such as the rings over the faces of several seats, then come together.
BatchQueue::Batch& BatchQueue::batchFor(const Material& material, uint32_t way, const Access& access,
                                        const Extent& extent) {
  // Most often the last batch queued.
  if (count_ > sealed_) {
    Batch& last = at(count_ - 1);
    if (!last.clears && last.material == material && last.way == way && last.quads.size() < MaxQuads) return last;
  }
  const size_t oldest = count_ - std::min(count_ - sealed_, MaxLookBack);
  before_.clear();
  for (size_t place = count_; place > oldest; --place) {
    Batch& batch = at(place - 1);
    if (!batch.clears && batch.material == material && batch.way == way && batch.quads.size() < MaxQuads) {
      if (before_.empty()) return batch;
      std::ranges::reverse(before_);
      if (mayMoveInFront(place - 1)) return moveInFront(place - 1);
      if (mayMoveAfter(place - 1, before_.back())) return moveAfter(place - 1, before_.back());
      std::ranges::reverse(before_);
      break;
    }
    if (clashes(batch, access, extent)) before_.push_back(place - 1);
  }
  Batch& batch = insert(before_.empty() ? oldest : before_.front() + 1);
  batch.material = material;
  batch.way = way;
  batch.access = access;
  batch.clears = false;
  batch.keptAlive = material.texture;
  batch.extent = extent;
  batch.footprint.reset(extent);
  batch.hasOpaqueTints = true;
  return batch;
}

size_t BatchQueue::earliestPlace(const Access& access, const Extent& extent) const {
  const size_t oldest = count_ - std::min(count_ - sealed_, MaxLookBack);
  size_t place = count_;
  while (place > oldest && !clashes(at(place - 1), access, extent)) --place;
  return place;
}

bool BatchQueue::clashes(const Batch& batch, const Access& access, const Extent& extent) {
  return batch.access.clashesWith(access) && batch.footprint.overlaps(extent);
}

bool BatchQueue::mayMoveInFront(size_t to) const {
  auto other = before_.begin();
  for (size_t i = to; i < before_.back(); ++i) {
    if (other != before_.end() && *other == i) {
      ++other;
      continue;
    }
    for (auto moved = other; moved != before_.end(); ++moved) {
      const Batch& batch = at(*moved);
      if (at(i).access.clashesWith(batch.access) && at(i).footprint.overlaps(batch.footprint)) return false;
    }
  }
  return true;
}

BatchQueue::Batch& BatchQueue::moveInFront(size_t to) {
  const auto place = [this](size_t index) { return order_.begin() + static_cast<std::ptrdiff_t>(index); };
  for (size_t moved = 0; moved < before_.size(); ++moved) {
    std::rotate(place(to + moved), place(before_[moved]), place(before_[moved] + 1));
  }
  return at(to + before_.size());
}

bool BatchQueue::mayMoveAfter(size_t from, size_t to) const {
  const Batch& moved = at(from);
  for (size_t i = from + 1; i <= to; ++i) {
    if (at(i).access.clashesWith(moved.access) && at(i).footprint.overlaps(moved.footprint)) return false;
  }
  return true;
}

BatchQueue::Batch& BatchQueue::moveAfter(size_t from, size_t to) {
  const auto place = [this](size_t index) { return order_.begin() + static_cast<std::ptrdiff_t>(index); };
  std::rotate(place(from), place(from + 1), place(to + 1));
  return at(to);
}

BatchQueue::Batch& BatchQueue::insert(size_t index) {
  if (count_ == order_.size()) order_.push_back(room_.emplace_back(std::make_unique<Batch>()).get());
  ++count_;
  const auto place = order_.begin() + static_cast<std::ptrdiff_t>(index);
  std::rotate(place, order_.begin() + static_cast<std::ptrdiff_t>(count_ - 1),
              order_.begin() + static_cast<std::ptrdiff_t>(count_));
  return **place;
}

void BatchQueue::makeRoom(size_t batches, size_t quadsEach) {
  while (order_.size() < batches) order_.push_back(room_.emplace_back(std::make_unique<Batch>()).get());
  for (Batch* batch : order_) {
    if (!batch->quads.empty() || batch->quads.capacity() >= quadsEach) continue;
    // Written once, as the system hands over memory a page at a time as it is first written.
    batch->quads.resize(quadsEach);
    batch->quads.clear();
  }
}

void BatchQueue::clear() {
  for (Batch* batch : std::span(order_.data(), count_)) {
    batch->quads.clear();
    batch->keptAlive.reset();
  }
  count_ = sealed_ = 0;
}

}  // namespace engine
