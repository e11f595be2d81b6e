#pragma once

#include "Engine/scene/Node.h"

namespace engine {

// A window-sized node that is placed by its bottom-left corner, with touch hooks for its subclasses.
class Layer : public Node {
 public:
  Layer();

  // The hooks hear touches only while this is on.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const;
  // Whether a touch that onTouchBegan() claims is kept from the nodes beneath. On at first.
  void setSwallowsTouches(bool swallows);

  virtual bool onTouchBegan(const Touch& touch) { return true; }
  virtual void onTouchMoved(const Touch& touch) {}
  virtual void onTouchEnded(const Touch& touch) {}
  virtual void onTouchCancelled(const Touch& touch) {}

 private:
  RefPtr<InputListener> touchListener_;
  bool swallows_ = true;
};

// A layer filled with one colour, which is its tint and opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color fill = colors::Clear);
  ColorLayer(Color fill, Size size);

  // Sets the colour and, from its alpha, the opacity.
  void setFill(Color fill);

  bool isBarrier() const override { return swallowsTouches(); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
