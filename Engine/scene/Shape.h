/*
 * Collects polygons in the node's own space: each add call appends, and clear() drops them all.
 * Adding does not change the node's size.
 */
#pragma once

#include <vector>

#include "Engine/scene/Node.h"

namespace engine {

// Filled convex polygons, mostly for stencils.
class Shape : public Node {
 public:
  // The corners must follow the outline in order, since they are drawn as one fan.
  void addPolygon(std::vector<Vec2> corners, Color fill = colors::White);
  void addRect(Rect rect, Color fill = colors::White);
  void addRoundedRect(Rect rect, float radius, Color fill = colors::White);
  void addCircle(Vec2 center, float radius, Color fill = colors::White);
  void clear();

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Polygon {
    std::vector<Vec2> corners;
    Color fill;
  };

  std::vector<Polygon> polygons_;
};

}  // namespace engine
