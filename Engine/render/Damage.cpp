#include "Engine/render/Damage.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace engine::drawing {

void Damage::add(const Extent& extent) {
  if (extent.area() <= 0) return;
  // Inside a rectangle, while none touches another, it only takes that one in, which then comes last. Apart, no two
  // hold it, and the last is the likeliest.
  if (apart_) {
    if (!areas_.empty() && areas_.back().contains(extent)) return;
    const auto holder = std::ranges::find_if(areas_, [&](const Extent& area) { return area.contains(extent); });
    if (holder != areas_.end()) {
      if (holder + 1 != areas_.end()) {
        std::rotate(holder, holder + 1, areas_.end());
        area_.reset();
      }
      return;
    }
  }
  area_.reset();
  Extent grown = extent;
  // A rectangle that touches others takes them in, and those near it that add little more.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto other = areas_.begin(); other != areas_.end(); ++other) {
      if (!joins(*other, grown)) continue;
      grown.include(*other);
      areas_.erase(other);
      merged = true;
      break;
    }
  }
  areas_.push_back(grown);
  if (areas_.size() > FewAreas) {
    mergeClosestPair(areas_.size() > MostAreas ? std::numeric_limits<float>::infinity() : MostJoinedBetween);
  }
}

bool Damage::touches(const Extent& a, const Extent& b, float margin) {
  return a.left <= b.right + margin && b.left <= a.right + margin && a.bottom <= b.top + margin &&
         b.bottom <= a.top + margin;
}

bool Damage::joins(const Extent& a, const Extent& b) {
  // Touching is not enough: a row of lamps that touches a glow under one end of it would take in all beneath the row.
  if (!touches(a, b, Near)) return false;
  Extent both = a;
  both.include(b);
  return both.area() - a.area() - b.area() <= MostBetween;
}

bool Damage::mergeClosestPair(float mostBetween) {
  size_t best = 0;
  size_t bestOther = 1;
  float leastGrowth = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < areas_.size(); ++i) {
    for (size_t j = i + 1; j < areas_.size(); ++j) {
      Extent both = areas_[i];
      both.include(areas_[j]);
      const float growth = both.area() - areas_[i].area() - areas_[j].area();
      if (growth < leastGrowth) std::tie(leastGrowth, best, bestOther) = std::tuple(growth, i, j);
    }
  }
  if (leastGrowth > mostBetween) return false;
  areas_[best].include(areas_[bestOther]);
  areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestOther));
  // The pair taken together may now touch another.
  apart_ = true;
  for (size_t i = 0; i < areas_.size(); ++i) {
    for (size_t j = i + 1; j < areas_.size(); ++j) apart_ = apart_ && !joins(areas_[i], areas_[j]);
  }
  return true;
}

}  // namespace engine::drawing
