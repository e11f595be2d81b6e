#pragma once

#include "Engine/scene/Node.h"
#include "Engine/scene/SpriteFrame.h"

namespace engine {

// A picture that fills any size: its corners keep their shape while its middle stretches. Anchored at its centre.
class NineSlice : public Node {
 public:
  explicit NineSlice(SpriteFrame* frame = nullptr);

  // These keep the size, unless there is none yet. A picture that cannot be loaded gives false and changes nothing.
  bool setPicture(const std::string& path);
  void setFrame(SpriteFrame* frame);
  SpriteFrame* frame() const { return frame_; }
  Size pictureSize() const { return frame_ ? frame_->size() : Size(); }

  // The part that stretches, measured from the picture's top-left corner. All zeros mean the middle third.
  void setInsets(Rect middle);
  // Uses only a part of the texture, measured from its top-left corner. All zeros change nothing.
  void setSourceRect(Rect rect);

  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);

  Description describe() const override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  Learnt learnPictures(int most) override;

 private:
  // Calls `each` with the part of the picture and the place in the node of each of the nine that shows.
  template <class Each>
  void eachSlice(const Each& each) const;

  RefPtr<SpriteFrame> frame_;
  Rect middle_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
