#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

// Shades and blocks the screen, with a line of text, while the game connection is being made or restored.
class ConnectingLayer : public util::ModalLayer {
 public:
  ConnectingLayer();
  static ConnectingLayer* getInstance() { return &engine::immortal<ConnectingLayer>(); }

  void show(const std::string& text);
  void hide() { removeFromParent(); }

 private:
  RefPtr<Label> label_;
};
