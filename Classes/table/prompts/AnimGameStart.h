#pragma once

#include <string>

#include "ui/widgets/TipSprite.h"

// The banner that "SHOW_GAME_START" puts up while the next hand is awaited: two lines, the first with running dots.
class AnimGameStart : public Layer, public EventWrapper {
 public:
  static AnimGameStart* create() { return make<AnimGameStart>(); }

  // `kind` is the look of a TipSprite.
  void showTip(int kind, const std::string& first, const std::string& second, float height);

  void onEnter() override;
  void onExit() override;

 private:
  void showStringAnim();

  RefPtr<TipSprite> banner_;
  std::string firstLine_;
  int exchanges_ = 0;
};
