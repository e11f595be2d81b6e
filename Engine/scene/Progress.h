#pragma once

#include "Engine/scene/Node.h"
#include "Engine/scene/SpriteFrame.h"

namespace engine {

// Shows a part of a picture, as a bar that grows from one edge or as a sector that opens from twelve o'clock.
// It has the picture's size and is anchored at its centre.
class Progress : public Node {
 public:
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  explicit Progress(SpriteFrame* frame = nullptr, Fill fill = Fill::FromLeft);

  void setFrame(SpriteFrame* frame);
  void setFill(Fill fill);
  // From 0, where it starts, to 100.
  float percent() const { return percent_; }
  void setPercent(float percent);

  Description describe() const override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  RefPtr<SpriteFrame> frame_;
  Fill fill_;
  float percent_ = 0;
};

}  // namespace engine
