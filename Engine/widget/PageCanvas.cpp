#include "Engine/widget/PageCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

float overlap(float from, float to, float pixel) {
  return std::clamp(std::min(to, pixel + 1) - std::max(from, pixel), 0.f, 1.f);
}

// How much of the pixel whose top-left corner is (x, y) lies inside the box.
float coverage(const PageBox& box, const PageCorners& corners, float x, float y) {
  float covered = overlap(box.left, box.right, x) * overlap(box.top, box.bottom, y);
  if (covered == 0) return 0;
  const float centreX = x + 0.5f;
  const float centreY = y + 0.5f;
  for (int corner = TopLeft; corner <= BottomLeft; ++corner) {
    const float rx = corners.x[corner];
    const float ry = corners.y[corner];
    if (rx <= 0 || ry <= 0) continue;
    const bool isLeft = corner == TopLeft || corner == BottomLeft;
    const bool isTop = corner == TopLeft || corner == TopRight;
    const float middleX = isLeft ? box.left + rx : box.right - rx;
    const float middleY = isTop ? box.top + ry : box.bottom - ry;
    if ((isLeft ? centreX >= middleX : centreX <= middleX) || (isTop ? centreY >= middleY : centreY <= middleY))
      continue;
    const float distance = (std::hypot((centreX - middleX) / rx, (centreY - middleY) / ry) - 1) * std::min(rx, ry);
    covered *= std::clamp(0.5f - distance, 0.f, 1.f);
  }
  return covered;
}

uint8_t mix(uint8_t below, float above, float share) {
  return static_cast<uint8_t>(std::lround(below + (above - below) * share));
}

}  // namespace

PageBox PageBox::intersection(const PageBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

PageBox PageBox::inset(float byLeft, float byTop, float byRight, float byBottom) const {
  return {left + byLeft, top + byTop, right - byRight, bottom - byBottom};
}

bool PageCorners::isSquare() const {
  return std::ranges::all_of(x, [](float r) { return r <= 0; }) ||
         std::ranges::all_of(y, [](float r) { return r <= 0; });
}

PageCorners PageCorners::within(float left, float top, float right, float bottom) const {
  PageCorners inner = *this;
  const float across[4] = {left, right, right, left};
  const float down[4] = {top, top, bottom, bottom};
  for (int corner = TopLeft; corner <= BottomLeft; ++corner) {
    inner.x[corner] = std::max(0.f, x[corner] - across[corner]);
    inner.y[corner] = std::max(0.f, y[corner] - down[corner]);
  }
  return inner;
}

PageCanvas::PageCanvas(Image& image, Vec2 origin) : image_(image), origin_(origin) {
  clips_.push_back({origin.x, origin.y, origin.x + image.width, origin.y + image.height});
}

// On whole pixels, so that the loops below stay inside it.
void PageCanvas::pushClip(const PageBox& box) {
  clips_.push_back(
      clip().intersection({std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)}));
}

void PageCanvas::popClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void PageCanvas::blend(int column, int row, Color color, float coverage) {
  const float share = coverage * color.a / 255.f;
  if (share <= 0) return;
  Color& pixel = image_.at(column - static_cast<int>(origin_.x), row - static_cast<int>(origin_.y));
  if (share >= 1) {
    pixel = color.withAlpha(255);
    return;
  }
  pixel = {mix(pixel.r, color.r, share), mix(pixel.g, color.g, share), mix(pixel.b, color.b, share), 255};
}

void PageCanvas::fill(const PageBox& box, Color color, const PageCorners& corners) {
  ring(box, corners, {}, {}, color);
}

void PageCanvas::ring(const PageBox& outer, const PageCorners& outerCorners, const PageBox& inner,
                      const PageCorners& innerCorners, Color color) {
  const PageBox area = outer.intersection(clip());
  if (area.isEmpty() || color.a == 0) return;
  const bool isSquare = outerCorners.isSquare() && inner.isEmpty();
  for (int row = static_cast<int>(std::floor(area.top)); row < std::ceil(area.bottom); ++row) {
    for (int column = static_cast<int>(std::floor(area.left)); column < std::ceil(area.right); ++column) {
      const float x = static_cast<float>(column);
      const float y = static_cast<float>(row);
      float covered = isSquare ? overlap(outer.left, outer.right, x) * overlap(outer.top, outer.bottom, y)
                               : coverage(outer, outerCorners, x, y);
      if (!inner.isEmpty() && covered > 0) covered *= 1 - coverage(inner, innerCorners, x, y);
      blend(column, row, color, covered);
    }
  }
}

void PageCanvas::ink(const Image& ink, int left, int top, Color color) {
  const PageBox area = PageBox{static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + ink.width),
                               static_cast<float>(top + ink.height)}
                           .intersection(clip());
  if (area.isEmpty()) return;
  for (int row = static_cast<int>(std::ceil(area.top)); row < static_cast<int>(area.bottom); ++row) {
    for (int column = static_cast<int>(std::ceil(area.left)); column < static_cast<int>(area.right); ++column) {
      blend(column, row, color, ink.at(column - left, row - top).a / 255.f);
    }
  }
}

void PageCanvas::picture(const Image& picture, const PageBox& box) {
  const PageBox area = box.intersection(clip());
  if (area.isEmpty() || picture.width == 0 || picture.height == 0) return;
  const float stepX = picture.width / box.width();
  const float stepY = picture.height / box.height();
  const auto sample = [&](int column, int row) {
    return picture.at(std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1));
  };
  for (int row = static_cast<int>(std::floor(area.top)); row < std::ceil(area.bottom); ++row) {
    const float sourceY = (row + 0.5f - box.top) * stepY - 0.5f;
    const int above = static_cast<int>(std::floor(sourceY));
    const float down = sourceY - above;
    for (int column = static_cast<int>(std::floor(area.left)); column < std::ceil(area.right); ++column) {
      const float sourceX = (column + 0.5f - box.left) * stepX - 0.5f;
      const int before = static_cast<int>(std::floor(sourceX));
      const float across = sourceX - before;
      // The four nearest pixels, weighted by their alpha so that a clear one lends no colour.
      float sums[4] = {};
      const Color near[4] = {sample(before, above), sample(before + 1, above), sample(before, above + 1),
                             sample(before + 1, above + 1)};
      const float weights[4] = {(1 - across) * (1 - down), across * (1 - down), (1 - across) * down, across * down};
      for (int i = 0; i < 4; ++i) {
        const float weight = weights[i] * near[i].a;
        sums[0] += near[i].r * weight;
        sums[1] += near[i].g * weight;
        sums[2] += near[i].b * weight;
        sums[3] += weight;
      }
      if (sums[3] <= 0) continue;
      const Color mean(std::lround(sums[0] / sums[3]), std::lround(sums[1] / sums[3]), std::lround(sums[2] / sums[3]),
                       std::lround(sums[3]));
      const float inside = overlap(box.left, box.right, column) * overlap(box.top, box.bottom, row);
      blend(column, row, mean, inside);
    }
  }
}

}  // namespace engine
