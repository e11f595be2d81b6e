/*
 * Shows one frame of a texture, optionally mirrored or additive. Each change of picture goes
 * through setFrame(), which keeps the node's size in step with the frame. draw() and
 * hidesTheWindow() give the renderer the same area and blend, so that the answer fits what is
 * drawn.
 */
#include "Engine/scene/Sprite.h"

#include "Engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
  setAnchor(anchors::Center);
  setFrame(frame);
}

bool Sprite::setPicture(const std::string& path) {
  SpriteFrame* frame = SpriteFrame::fromFile(path);
  if (frame) setFrame(frame);
  return frame;
}

void Sprite::setTexture(Texture* texture) { setFrame(texture ? make<SpriteFrame>(texture) : nullptr); }

void Sprite::setFrame(SpriteFrame* frame) {
  // Compared before the assignment, which would make the two equal. The size is set even for the
  // same frame, so a size given by hand is lost.
  if (frame_ != frame) noteChange();
  frame_ = frame;
  setSize(frame ? frame->size() : Size());
}

void Sprite::setTextureRect(Rect rect) {
  // Makes a new frame because the current one may be shared through the sheets. `rect` is not
  // relative to the old rectangle, so repeated calls do not add up.
  if (frame_) setFrame(make<SpriteFrame>(frame_->texture(), rect, frame_->name()));
}

void Sprite::setFlippedX(bool flipped) {
  if (std::exchange(flippedX_, flipped) != flipped) noteChange();
}

void Sprite::setFlippedY(bool flipped) {
  if (std::exchange(flippedY_, flipped) != flipped) noteChange();
}

void Sprite::setAdditive(bool additive) {
  if (std::exchange(additive_, additive) != additive) noteChange();
}

Description Sprite::describe() const { return {.picture = frame_ ? frame_->name() : ""}; }

// A size given afterwards moves the anchor and the touch area, but does not stretch the picture.
Rect Sprite::pictureArea() const {
  const auto [width, height] = frame_->size();
  // A flipped axis starts at the far edge and runs back: a width of 80 gives x 80 and width -80,
  // which covers the same place mirrored.
  return {flippedX_ ? width : 0, flippedY_ ? height : 0, flippedX_ ? -width : width, flippedY_ ? -height : height};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (!frame_) return;
  renderer.drawPicture(state, frame_->texture(), frame_->rect(), pictureArea(),
                       additive_ ? Blend::Additive : Blend::Normal);
}

std::optional<bool> Sprite::hidesTheWindow(Renderer& renderer, const DrawState& state) {
  if (!frame_) return false;
  return renderer.hidesTheWindow(state, frame_->texture(), frame_->rect(), pictureArea(),
                                 additive_ ? Blend::Additive : Blend::Normal);
}

Node::Learnt Sprite::learnPictures(int most) {
  // There is one picture at most, so any positive budget is enough. An already known picture
  // reports neither a part nor anything left.
  if (most <= 0 || !frame_) return {};
  const Texture::Learning learning = frame_->texture()->learnPartsOf(frame_->rect());
  return {.parts = learning == Texture::Learning::Learnt, .left = learning == Texture::Learning::Later};
}

}  // namespace engine
