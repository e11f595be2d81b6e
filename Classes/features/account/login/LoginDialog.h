#pragma once

#include <string>

#include "ui/dialogs/BaseEditDialog.h"

// Where a player types his pass account and password. The login controller checks the input; the dialog stays for the
// first wrong passwords, and from the third on offers the ways out of a forgotten password. Other refusals close it.
class LoginDialog : public BaseEditDialog {
 public:
  enum BUTTON { Register = 1, Login = 2, ForgetPassword = 3, ShowPassword = 4, HidePassword = 5 };
  enum Tag { AccountBox = 1, PasswordBox = 3 };

  LoginDialog(std::string account, std::string password)
      : account_(std::move(account)), password_(std::move(password)) {}
  static LoginDialog* create(const std::string& account, const std::string& password) {
    return build<LoginDialog>(account, password);
  }

  void showTip(const std::string& text) { tip(text); }

  void onEnter() override;
  void onExit() override;

 private:
  void initView() override;
  virtual void initContent();
  void initMenu() override;
  void onClose(MenuItem* sender) override;
  void updateEditBoxInput(int tag, const std::string& text) override;

  void onMenuClick(BUTTON button);
  void onLoginFailed(const Value& failure);
  void showFailOptionPanel();

  std::string account_;
  std::string password_;
  int failures_ = 0;
  RefPtr<MenuItem> showButton_;
  RefPtr<MenuItem> hideButton_;
};

// Laid over the login dialog after repeated wrong passwords. A tap outside it takes it away alone.
class FailOptionPanel : public util::ModalLayer, public EventWrapper {
 public:
  static FailOptionPanel* create() { return build<FailOptionPanel>(); }
  bool init();

  bool onTouchBegan(const Touch& touch) override { return isVisible(); }
  void onTouchEnded(const Touch& touch) override;

 private:
  void initView();
  static MenuItem* createMenuItem(const std::string& text, MenuCallback callback);
  static void onForgetPWD();
  static void onHelp();

  RefPtr<Node> content_;
};
