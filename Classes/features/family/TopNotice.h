#pragma once

#include "ui/View.h"

// The red strip over the my-family page while a dissolution or a change of owner waits: the time left, counted down
// each second, and for the owner the button that takes it back. It goes when the time is up.
class TopNotice : public Node {
 public:
  // `text` has one %s, which the time left fills as hours, minutes and seconds; the rest is shown as it is.
  TopNotice(int64_t timeLeft, bool owner, std::string text, int revokeCode)
      : timeLeft_(timeLeft), owner_(owner), text_(std::move(text)), revokeCode_(revokeCode) {}
  static TopNotice* create(int64_t timeLeft, bool owner, const std::string& text, int revokeCode) {
    return build<TopNotice>(timeLeft, owner, text, revokeCode);
  }
  bool init();

  std::string shownText() const;

 private:
  void tick();
  void layOut();

  int64_t timeLeft_;
  bool owner_;
  std::string text_;
  int revokeCode_;
  RefPtr<Label> label_;
  RefPtr<Node> holder_;
  bool hasButton_ = false;
};
