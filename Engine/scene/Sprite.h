#pragma once

#include "Engine/scene/Node.h"
#include "Engine/scene/SpriteFrame.h"

namespace engine {

// Shows a picture at its own size, anchored at its centre. Without one it is a plain container.
class Sprite : public Node {
 public:
  explicit Sprite(SpriteFrame* frame = nullptr);

  // Each of these also sets the size. A picture that cannot be loaded gives false and changes nothing.
  bool setPicture(const std::string& path);
  void setTexture(Texture* texture);
  void setFrame(SpriteFrame* frame);
  // Shows only a part of the texture, measured in units from its top-left corner.
  void setTextureRect(Rect rect);

  SpriteFrame* frame() const { return frame_; }
  Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

  // Mirrors the picture in place, and leaves the children alone.
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  // Adds its light to what lies beneath, as a glow does.
  void setAdditive(bool additive);

  Description describe() const override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  std::optional<bool> hidesTheWindow(Renderer& renderer, const DrawState& state) override;
  Learnt learnPictures(int most) override;

 private:
  // Where draw() draws the picture, in the node's space.
  Rect pictureArea() const;

  RefPtr<SpriteFrame> frame_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  bool additive_ = false;
};

}  // namespace engine
