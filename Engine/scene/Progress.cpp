/*
 * Draws part of a picture by building an outline in a unit square with y pointing up, scaling it
 * to the picture and drawing it as a textured fan. The setters store the state and call
 * noteChange() when it differs; draw() derives the outline anew from the fill and the percentage.
 */
#include "Engine/scene/Progress.h"

#include <numbers>

#include "Engine/render/Renderer.h"

namespace engine {
namespace {

// The functions here work in a unit square that stands for the picture.

std::vector<Vec2> cornersOf(Rect rect) {
  return {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}};
}

// `turn` is 1 for clockwise and -1 for the other way.
std::vector<Vec2> sector(float part, float turn) {
  // Gives the point on the square's edge that lies `fraction` of a turn from twelve o'clock.
  // Dividing by twice the longer component puts that component 0.5 from the centre: 1/8 gives the
  // ray (0.71, 0.71) and so the corner (1, 1).
  const auto onEdge = [turn](float fraction) {
    const float angle = fraction * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(std::sin(angle) * turn, std::cos(angle));
    return anchors::Center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  std::vector<Vec2> corners{anchors::Center, onEdge(0)};
  // The square's corners lie at odd eighths of a turn. Each one passed needs its own point, or the
  // outline would cut straight across it: 0.5 passes two, between the top middle and the bottom
  // middle.
  for (const float corner : {1 / 8.f, 3 / 8.f, 5 / 8.f, 7 / 8.f}) {
    if (corner < part) corners.push_back(onEdge(corner));
  }
  corners.push_back(onEdge(part));
  return corners;
}

std::vector<Vec2> outlineOf(Progress::Fill fill, float part) {
  switch (fill) {
    case Progress::Fill::FromLeft: return cornersOf({0, 0, part, 1});
    case Progress::Fill::FromRight: return cornersOf({1 - part, 0, part, 1});
    case Progress::Fill::FromBottom: return cornersOf({0, 0, 1, part});
    case Progress::Fill::FromTop: return cornersOf({0, 1 - part, 1, part});
    case Progress::Fill::Clockwise: return sector(part, 1);
    case Progress::Fill::CounterClockwise: return sector(part, -1);
  }
  return {};
}

}  // namespace

Progress::Progress(SpriteFrame* frame, Fill fill) : fill_(fill) {
  setAnchor(anchors::Center);
  setFrame(frame);
}

void Progress::setFrame(SpriteFrame* frame) {
  if (frame_ != frame) noteChange();
  frame_ = frame;
  setSize(frame ? frame->size() : Size());
}

void Progress::setFill(Fill fill) {
  if (std::exchange(fill_, fill) != fill) noteChange();
}

void Progress::setPercent(float percent) {
  // NaN fails the comparison and becomes 0, as negative values do.
  const float clamped = percent > 0 ? std::min(percent, 100.f) : 0;
  if (std::exchange(percent_, clamped) != clamped) noteChange();
}

Description Progress::describe() const { return {.picture = frame_ && percent_ > 0 ? frame_->name() : ""}; }

void Progress::draw(Renderer& renderer, const DrawState& state) {
  if (!frame_ || percent_ == 0) return;
  const auto [corner, picture] = frame_->rect();
  std::vector<Renderer::Corner> fan;
  for (const Vec2 point : outlineOf(fill_, percent_ / 100)) {
    const Vec2 place(point.x * picture.width, point.y * picture.height);
    // Texture rows count downwards, so y is flipped: in a picture 40 high, height 10 reads row 30.
    fan.push_back({place, corner + Vec2(place.x, picture.height - place.y)});
  }
  renderer.drawFan(state, frame_->texture(), fan);
}

}  // namespace engine
