#pragma once

#include <optional>
#include <vector>

#include "Engine/render/BatchQueue.h"

// The few rectangles that cover what differs between two frames, which are then drawn again and shown: each costs a
// pass over what the frame draws, so rectangles that touch, or lie so near that what is between them costs less than
// another pass, become one, and past a handful the two that grow least together are joined, while what lies between
// them is little. Small ones far apart, as the lamps along a board's rim and a glow at the window's foot, stay apart
// up to a limit, as drawing all that lies between them costs far more than the passes.
namespace engine::drawing {

class Damage {
 public:
  using Extent = BatchQueue::Extent;

  void add(const Extent& extent);
  const std::vector<Extent>& areas() const { return areas_; }
  float area() const {
    if (area_) return *area_;
    float total = 0;
    for (const Extent& extent : areas_) total += extent.area();
    area_ = total;
    return total;
  }

  // Each rectangle costs a pass over what the frame draws.
  static constexpr size_t FewAreas = 6;
  static constexpr size_t MostAreas = 24;

 private:
  // Rectangles that touch or lie so near, with no more than so much between them, are drawn as one, as the words of
  // a text are: what lies between costs less than another pass.
  static constexpr float Near = 16;
  static constexpr float MostBetween = 32 * 32;
  // Past a few rectangles, two are joined while no more than this lies between them.
  static constexpr float MostJoinedBetween = 64 * 64;

  static bool touches(const Extent& a, const Extent& b, float margin);
  static bool joins(const Extent& a, const Extent& b);
  // Joins the two that grow least together, where no more than `mostBetween` then lies between them. Whether it did.
  bool mergeClosestPair(float mostBetween);

  std::vector<Extent> areas_;
  // Of them all, as last summed in their order: it is asked for after each quad compared.
  mutable std::optional<float> area_;
  bool apart_ = true;  // No two rectangles touch, as each added takes in those that it touches.
};

}  // namespace engine::drawing
