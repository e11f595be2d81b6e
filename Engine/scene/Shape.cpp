/*
 * Reduces each kind of shape to a list of corners that ends up in addPolygon(), then draws every
 * list as an untextured fan in the order of adding, so later polygons cover earlier ones.
 */
#include "Engine/scene/Shape.h"

#include <numbers>

#include "Engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int StepsPerQuarter = 16;

}  // namespace

void Shape::addPolygon(std::vector<Vec2> corners, Color fill) {
  polygons_.push_back({std::move(corners), fill});
  noteChange();
}

void Shape::clear() {
  if (polygons_.empty()) return;
  polygons_.clear();
  noteChange();
}

void Shape::addRect(Rect rect, Color fill) {
  addPolygon({rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}}, fill);
}

void Shape::addRoundedRect(Rect rect, float radius, Color fill) {
  // Keeps the corner arcs from overlapping: a 100 by 20 rectangle with radius 30 gets 10.
  radius = std::min({radius, rect.size.width / 2, rect.size.height / 2});
  const Vec2 centers[] = {{rect.right() - radius, rect.top() - radius},
                          {rect.left() + radius, rect.top() - radius},
                          {rect.left() + radius, rect.bottom() + radius},
                          {rect.right() - radius, rect.bottom() + radius}};
  std::vector<Vec2> corners;
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int step = 0; step <= StepsPerQuarter; ++step) {
      // The centres run counter-clockwise from the top right to match the growing angle. Both ends
      // of each quarter are included, giving 17 points, because the next quarter starts at the
      // same angle from another centre and the straight side spans the two.
      const float angle = (quarter + static_cast<float>(step) / StepsPerQuarter) * std::numbers::pi_v<float> / 2;
      corners.push_back(centers[quarter] + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
  }
  addPolygon(std::move(corners), fill);
}

void Shape::addCircle(Vec2 center, float radius, Color fill) {
  // With the radius at half the side, the four arc centres coincide and no straight sides remain.
  addRoundedRect({center - Vec2(radius, radius), {2 * radius, 2 * radius}}, radius, fill);
}

void Shape::draw(Renderer& renderer, const DrawState& state) {
  std::vector<Renderer::Corner> fan;
  for (const Polygon& polygon : polygons_) {
    fan.clear();
    for (const Vec2 corner : polygon.corners) fan.push_back({corner, {}});
    renderer.drawFan({state.toWorld, multiply(state.tint, polygon.fill), state.gray}, nullptr, fan);
  }
}

}  // namespace engine
