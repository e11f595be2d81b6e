#pragma once

#include <functional>
#include <string>

#include "ui/View.h"

namespace engine {
class InputListener;
}

// A drop-down header: a caption and an arrow, centred as one on a stretched background, that calls back when tapped.
class ListMenu : public Node {
 public:
  using Callback = std::function<void(ListMenu* sender)>;

  // Null without an arrow. `gap` lies between the caption and the arrow.
  static ListMenu* create(const std::string& text, const std::string& picture, float fontSize, Size size, int gap,
                          Sprite* arrow, Callback callback);
  ListMenu(int gap, Callback callback) : gap_(gap), callback_(std::move(callback)) {}
  bool init(const std::string& text, const std::string& picture, float fontSize, Size size, Sprite* arrow);

  // A null arrow leaves none.
  void update(Sprite* arrow);
  // The look is the caller's business.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setText(const std::string& text, Vec2 anchor, float textX, float arrowX);

 private:
  RefPtr<Label> label_;
  RefPtr<Node> arrowHolder_;
  int gap_;
  float arrowWidth_ = 0;
  Callback callback_;
  bool enabled_ = true;
};
