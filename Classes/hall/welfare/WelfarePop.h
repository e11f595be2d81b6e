#pragma once

#include "ui/View.h"

// A short yellow message in a black bubble over the welfare buttons, which rises in and fades after three seconds.
class WelfarePop : public Sprite {
 public:
  explicit WelfarePop(std::string text) : text_(std::move(text)) {}
  static WelfarePop* create(const std::string& text) { return build<WelfarePop>(text); }
  bool init();

  void onEnter() override;

 private:
  std::string text_;
};
