#pragma once

#include <string>

#include "ui/dialogs/BaseDialog.h"

// Asks before a nick change that costs coins. Closing it in any way but the change gives the edit up.
class ConfirmModifyDialog : public BaseDialog, public EventWrapper {
 public:
  static ConfirmModifyDialog* create(const std::string& nick, int coin) {
    auto* dialog = make<ConfirmModifyDialog>();
    return dialog->init(nick, coin) ? dialog : nullptr;
  }
  virtual bool init(const std::string& nick, int coin);

 private:
  void initView() override;
  void onClose(MenuItem* sender) override;
  void initCustomView(const std::string& nick, int coin);
  void onClickModify();

  std::string nick_;
};

// A player of a WeChat login updates his nick and face by logging in again.
class WechatModifyDialog : public BaseDialog, public EventWrapper {
 public:
  static WechatModifyDialog* create() { return build<WechatModifyDialog>(); }

 private:
  void initView() override;
  void initCustom();
  void onLoginAgain();
};
