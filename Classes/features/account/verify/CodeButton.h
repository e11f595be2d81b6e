#pragma once

#include <functional>

#include "ui/View.h"

// The get-code button that every code dialog shares: "button/btn_blue.png" under the label "获取验证码". After a
// request it stays disabled for 60 s while its label ticks "重新获取(%ds)" once a second; the label still reads
// "获取验证码" during the first second. The controller's "NTF_VERIFYCODE_COUNTDOWN_END", sent when the request failed,
// ends the wait at once, unless the dialog does not let it. Leaving the screen ends it; nothing of it is kept.
class CodeButton : public Node, public EventWrapper {
 public:
  static constexpr int WaitSeconds = 60;

  CodeButton(MenuCallback onPress, bool endsOnFailure) : onPress_(std::move(onPress)), endsOnFailure_(endsOnFailure) {}
  static CodeButton* create(MenuCallback onPress, bool endsOnFailure) {
    return build<CodeButton>(std::move(onPress), endsOnFailure);
  }
  bool init();

  void start();
  void end();
  int secondsLeft() const { return countdown_; }

  void onEnter() override;
  void onExit() override;

 private:
  void onUpdateTimeBySecond();
  void updateGetGodeLabel();

  MenuCallback onPress_;
  bool endsOnFailure_;
  int countdown_ = 0;
  RefPtr<MenuItem> button_;
  RefPtr<Label> label_;
};
