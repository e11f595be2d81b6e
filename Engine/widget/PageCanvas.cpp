/*
 * Paints boxes, borders and glyphs pixel by pixel, each weighted by the share of the pixel it
 * covers. Each call cuts its area to the current clip, lets layerFor() choose between the lower
 * and the upper image, and blends there. The choice depends on covered_, which pictures and
 * earlier paint above add to, so calls must come in the page's painting order. Built with a list
 * instead of an image, the canvas only collects pictures.
 */
#include "Engine/widget/PageCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// In the order of the arrays in PageCorners, which are indexed by it.
enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

float overlap(float from, float to, float pixel) {
  // The length that [from, to] shares with one pixel: for 2.25 to 5, pixel 2 gives 3 - 2.25 =
  // 0.75. Where they do not meet the difference is negative, and becomes 0.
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
    // Only pixels between the corner and the centre of its ellipse are rounded; the rest keep
    // their straight edges.
    if ((isLeft ? centreX >= middleX : centreX <= middleX) || (isTop ? centreY >= middleY : centreY <= middleY))
      continue;
    // Roughly the distance in pixels from the curve, negative inside. With a radius of 10 at a
    // corner at (0, 0), pixel (3, 2) gives (0.9925 - 1) * 10 = -0.075, so 0.575 of it is covered.
    const float distance = (std::hypot((centreX - middleX) / rx, (centreY - middleY) / ry) - 1) * std::min(rx, ry);
    covered *= std::clamp(0.5f - distance, 0.f, 1.f);
  }
  return covered;
}

uint8_t mix(uint8_t below, float above, float share) {
  return static_cast<uint8_t>(std::lround(below + (above - below) * share));
}

// The image below is opaque; the one above is clear where nothing was painted, and takes colours by their alpha.
inline void blend(Color& pixel, Color color, float coverage, bool isOpaque) {
  const float share = coverage * color.a / 255.f;
  if (share <= 0) return;
  if (share >= 1) {
    pixel = color.withAlpha(255);
    return;
  }
  if (isOpaque) {
    pixel = {mix(pixel.r, color.r, share), mix(pixel.g, color.g, share), mix(pixel.b, color.b, share), 255};
    return;
  }
  // The colours are stored without their alpha multiplied in, hence the division, which cannot be
  // by zero as share is above 0. Half covering a clear pixel gives below = 0 and alpha = 0.5: the
  // ink's full colour with alpha 128.
  const float below = pixel.a / 255.f * (1 - share);
  const float alpha = share + below;
  const auto over = [&](uint8_t under, uint8_t ink) {
    return static_cast<uint8_t>(std::lround((ink * share + under * below) / alpha));
  };
  pixel = {over(pixel.r, color.r), over(pixel.g, color.g), over(pixel.b, color.b),
           static_cast<uint8_t>(std::lround(alpha * 255))};
}

}  // namespace

PageBox PageBox::intersection(const PageBox& other) const {
  // Boxes that do not meet give a right edge before the left, or a bottom above the top, which
  // isEmpty() reports.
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
    // A radius of 10 behind a border of 4 leaves 6; behind one of 12 it leaves 0, a square corner.
    inner.x[corner] = std::max(0.f, x[corner] - across[corner]);
    inner.y[corner] = std::max(0.f, y[corner] - down[corner]);
  }
  return inner;
}

// A fractional origin falls to the pixel that holds it, and the clip to the picture's whole pixels from there, so that
// the loops below, which round outwards to whole pixels, never step past its last row or column.
PageCanvas::PageCanvas(Image& image, Vec2 origin, Image* above)
    : base_(&image),
      above_(above),
      left_(static_cast<int>(std::floor(origin.x))),
      top_(static_cast<int>(std::floor(origin.y))) {
  clips_.push_back({static_cast<float>(left_), static_cast<float>(top_), static_cast<float>(left_ + image.width),
                    static_cast<float>(top_ + image.height)});
}

// base_ and above_ stay null, which makes fill(), ring(), ink() and cover() return early.
PageCanvas::PageCanvas(std::vector<PagePicture>& placed, size_t most) : placed_(&placed), mostPlaced_(most) {
  constexpr float Everywhere = 1e9f;
  clips_.push_back({-Everywhere, -Everywhere, Everywhere, Everywhere});
}

// On whole pixels, so that the loops below stay inside it.
void PageCanvas::pushClip(const PageBox& box) {
  clips_.push_back(
      clip().intersection({std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)}));
}

void PageCanvas::popClip() {
  // The first clip stays, since it bounds the image and clip() needs an entry.
  if (clips_.size() > 1) clips_.pop_back();
}

void PageCanvas::cover(const PageBox& box) {
  // Beyond so many, one box that holds them all: more may then go above than need to, which shows the same.
  constexpr size_t MostCovered = 64;
  const PageBox area = box.intersection(clip());
  // With no image above, nothing is ever marked as covered, so layerFor() keeps to base_.
  if (area.isEmpty() || !above_) return;
  covered_.push_back(area);
  if (covered_.size() <= MostCovered) return;
  PageBox all = covered_.front();
  for (const PageBox& each : covered_) {
    all = {std::min(all.left, each.left), std::min(all.top, each.top), std::max(all.right, each.right),
           std::max(all.bottom, each.bottom)};
  }
  covered_ = {all};
}

Image* PageCanvas::layerFor(const PageBox& area) {
  const bool isOver =
      std::ranges::any_of(covered_, [&](const PageBox& box) { return !box.intersection(area).isEmpty(); });
  if (!isOver) return base_;
  // What goes above covers in its turn: a later box that touches only this area, not the picture,
  // must also go above or it would vanish beneath.
  cover(area);
  paintedAbove_ = true;
  return above_;
}

void PageCanvas::fill(const PageBox& box, Color color, const PageCorners& corners) {
  ring(box, corners, {}, {}, color);
}

void PageCanvas::ring(const PageBox& outer, const PageCorners& outerCorners, const PageBox& inner,
                      const PageCorners& innerCorners, Color color) {
  const PageBox area = outer.intersection(clip());
  // Must precede layerFor(), which would otherwise mark areas as covered though nothing is painted
  // there.
  if (!base_ || area.isEmpty() || color.a == 0) return;
  Image& layer = *layerFor(area);
  const bool isOpaque = &layer == base_;
  const bool isSquare = outerCorners.isSquare() && inner.isEmpty();
  // Rounds outwards to take in partly covered edges: 3.25 to 5.5 visits rows 3, 4 and 5.
  for (int row = static_cast<int>(std::floor(area.top)); row < std::ceil(area.bottom); ++row) {
    for (int column = static_cast<int>(std::floor(area.left)); column < std::ceil(area.right); ++column) {
      const float x = static_cast<float>(column);
      const float y = static_cast<float>(row);
      // Measured against the whole box, not the clipped area, so that a clip does not move the
      // rounded corners.
      float covered = isSquare ? overlap(outer.left, outer.right, x) * overlap(outer.top, outer.bottom, y)
                               : coverage(outer, outerCorners, x, y);
      // Takes away the inner box's share: a pixel fully in the outer box and a quarter in the
      // inner one keeps 0.75.
      if (!inner.isEmpty() && covered > 0) covered *= 1 - coverage(inner, innerCorners, x, y);
      blend(layer.at(column - left_, row - top_), color, covered, isOpaque);
    }
  }
}

void PageCanvas::ink(const Image& ink, int left, int top, Color color) {
  const PageBox area = PageBox{static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + ink.width),
                               static_cast<float>(top + ink.height)}
                           .intersection(clip());
  if (!base_ || area.isEmpty()) return;
  Image& layer = *layerFor(area);
  const bool isOpaque = &layer == base_;
  for (int row = static_cast<int>(std::ceil(area.top)); row < static_cast<int>(area.bottom); ++row) {
    for (int column = static_cast<int>(std::ceil(area.left)); column < static_cast<int>(area.right); ++column) {
      // Only the glyph's alpha counts, as coverage. With left = -3 and a clip from 0, the first
      // column read is the glyph's column 3.
      blend(layer.at(column - left_, row - top_), color, ink.at(column - left, row - top).a / 255.f, isOpaque);
    }
  }
}

bool PageCanvas::picture(const std::string& url, const PageBox& box, const PageBox& rounded,
                         const PageCorners& corners) {
  // Comes before the returns, so that a painting canvas, which has no list, still sends later
  // paint above the picture.
  cover(box);
  if (!placed_) return true;
  if (placed_->size() >= mostPlaced_) return false;
  // A picture clipped away entirely is not noted, yet counts as success. Otherwise the full box is
  // kept beside the clip, since the stretching depends on it.
  if (const PageBox shown = box.intersection(clip()); !shown.isEmpty())
    placed_->push_back({url, box, clip(), rounded, corners});
  return true;
}

}  // namespace engine
