#pragma once

#include "ui/View.h"

// A bare spinner over the scene. It blocks the back key, but no touch.
class LoadingLayer : public Layer {
 public:
  LoadingLayer();
  static LoadingLayer* sharedInstance() { return &engine::immortal<LoadingLayer>(); }

  // `yOffset` pixels above the window's centre.
  void show(float yOffset = 0);
  void hide() { removeFromParent(); }

  void onExit() override;

 private:
  RefPtr<Node> spinner_;
};
