#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

class VIPNickname;

// The short card that greets a player who has just logged in, by any route: his face, his name, the kind of his
// account. It goes by itself after two seconds, or at the first touch.
class LoginSuccessDialog : public util::ModalLayer, public EventWrapper {
 public:
  static LoginSuccessDialog* create() { return build<LoginSuccessDialog>(); }
  // Sent as the card leaves, after its two seconds.
  static constexpr const char* GoneEvent = "NTF_LOGIN_SUCCEED_GONE";
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return isVisible(); }
  void onTouchEnded(const Touch& touch) override { removeFromParent(); }

 private:
  void initView();
  void delayRemove();
  void onUpdateUserInfo();

  RefPtr<Node> content_;
  RefPtr<VIPNickname> nickname_;
};
