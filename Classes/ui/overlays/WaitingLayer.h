#pragma once

#include <functional>

#include "ui/View.h"

// The one overlay that is shown while a request is under way. It blocks touches and the back key, and never follows
// the player into another scene. Nor does it outlive the page beneath it, the one that asked: that page's answer can
// no longer take it down.
class WaitingLayer : public Layer {
 public:
  // No request takes longer to be answered, or to fail.
  static constexpr float LongestSeconds = 60;

  WaitingLayer();
  static WaitingLayer* sharedInstance() { return &engine::immortal<WaitingLayer>(); }

  // The spinner, over a text unless that is empty, for as long as a request may take at most.
  void show(const std::string& text = "") { show(0, nullptr, nullptr, true, text); }
  // Calls `handler` when the overlay is still up after `timeoutSeconds`, and holds `target` until then. The overlay
  // stays: the handler decides what follows. When not `visible` it blocks all the same.
  void show(float timeoutSeconds, engine::Ref* target, std::function<void()> handler, bool visible = true,
            const std::string& text = "");
  void hide();
  bool isWaiting() const { return parent() != nullptr; }

  void onExit() override;
  bool isBarrier() const override { return true; }

 private:
  // The page is known from the frame after the overlay came, once whatever was closing as the request went out, such
  // as the dialog whose button sent it, has gone.
  void watchPage();

  RefPtr<Node> page_;
  bool pageKnown_ = false;
  RefPtr<NineSlice> box_;
  RefPtr<Label> label_;
  RefPtr<Node> spinner_;
};
