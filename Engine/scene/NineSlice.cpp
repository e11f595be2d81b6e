/*
 * Stretches a picture over a node of another size by cutting it into three rows and three columns.
 * cut() divides one axis, and eachSlice() pairs the strips of both axes into source and place
 * rectangles. Drawing and learning ahead both go through eachSlice(), so they agree on the pieces.
 */
#include "Engine/scene/NineSlice.h"

#include <array>

#include "Engine/render/Renderer.h"

namespace engine {
namespace {

// One of the three strips along an axis: where it lies in the picture and where in the node.
struct Strip {
  float source;
  float sourceLength;
  float place;
  float placeLength;
};

// When the node is shorter than its two ends, they shrink alike.
std::array<Strip, 3> cut(float pictureLength, float middleStart, float middleLength, float nodeLength) {
  // Clamping keeps the three source lengths at zero or more, adding up to the picture's length.
  // With a picture of 30 and a middle of 10 that starts at 10, a node of 100 gets places of 10, 80
  // and 10. A node of 10 shrinks the ends by 10 / 20, which gives 5, 0 and 5.
  const float head = std::clamp(middleStart, 0.f, pictureLength);
  const float middle = std::clamp(middleLength, 0.f, pictureLength - head);
  const float tail = pictureLength - head - middle;
  const float shrink = head + tail > nodeLength ? nodeLength / (head + tail) : 1;
  return {{{0, head, 0, head * shrink},
           {head, middle, head * shrink, nodeLength - (head + tail) * shrink},
           {head + middle, tail, nodeLength - tail * shrink, tail * shrink}}};
}

}  // namespace

NineSlice::NineSlice(SpriteFrame* frame) {
  setAnchor(anchors::Center);
  setFrame(frame);
}

bool NineSlice::setPicture(const std::string& path) {
  SpriteFrame* frame = SpriteFrame::fromFile(path);
  if (frame) setFrame(frame);
  return frame;
}

void NineSlice::setFrame(SpriteFrame* frame) {
  if (frame_ != frame) noteChange();
  frame_ = frame;
  if (size() == Size()) setSize(pictureSize());
}

void NineSlice::setSourceRect(Rect rect) {
  if (!frame_ || rect == Rect()) return;
  // Compared before frame_ is replaced, because pictureSize() reads it. A node still at its
  // picture's size follows the new part; another size stays.
  if (size() == pictureSize()) setSize(rect.size);
  frame_ = make<SpriteFrame>(frame_->texture(), rect, frame_->name());
  noteChange();
}

void NineSlice::setInsets(Rect middle) {
  if (std::exchange(middle_, middle) != middle) noteChange();
}

void NineSlice::setFlippedX(bool flipped) {
  if (std::exchange(flippedX_, flipped) != flipped) noteChange();
}

void NineSlice::setFlippedY(bool flipped) {
  if (std::exchange(flippedY_, flipped) != flipped) noteChange();
}

Description NineSlice::describe() const { return {.picture = frame_ ? frame_->name() : ""}; }

template <class Each>
void NineSlice::eachSlice(const Each& each) const {
  if (!frame_ || size().isEmpty()) return;
  const auto [corner, picture] = frame_->rect();
  const Rect middle = middle_ == Rect() ? Rect({picture.width / 3, picture.height / 3}, picture / 3) : middle_;
  for (const Strip& row : cut(picture.height, middle.origin.y, middle.size.height, height())) {
    for (const Strip& column : cut(picture.width, middle.origin.x, middle.size.width, width())) {
      const Rect source(corner + Vec2(column.source, row.source), {column.sourceLength, row.sourceLength});
      // Strips are measured from the top down, while the node's y runs upwards: at height 100, a
      // top row 10 high lies at y 90.
      const Rect place(column.place, height() - row.place - row.placeLength, column.placeLength, row.placeLength);
      if (!place.size.isEmpty()) each(source, place);
    }
  }
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
  DrawState mirrored = state;
  // The flip comes before toWorld. Its shift turns x into width - x, so the mirrored picture stays
  // within the node's box.
  mirrored.toWorld =
      state.toWorld *
      Transform{{flippedX_ ? -1 : 1, 0}, {0, flippedY_ ? -1 : 1}, {flippedX_ ? width() : 0, flippedY_ ? height() : 0}};
  eachSlice(
      [&](const Rect& source, const Rect& place) { renderer.drawPicture(mirrored, frame_->texture(), source, place); });
}

Node::Learnt NineSlice::learnPictures(int most) {
  Learnt learnt;
  eachSlice([&](const Rect& source, const Rect&) {
    // The remaining slices are passed over without setting `left`; learnPicturesOf() sets it when
    // the limit is reached.
    if (learnt.parts >= most) return;
    const Texture::Learning learning = frame_->texture()->learnPartsOf(source);
    learnt.parts += learning == Texture::Learning::Learnt;
    learnt.left = learnt.left || learning == Texture::Learning::Later;
  });
  return learnt;
}

}  // namespace engine
