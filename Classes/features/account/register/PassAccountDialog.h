#pragma once

#include <string>

#include "features/account/verify/CodeRowDialog.h"

class CodeButton;

// The form of a new pass account: a mobile number, a password, the code sent to the number and the agreement. Once
// the controller has accepted the code, the hall opens the real-name step, which commits the account, and this form
// goes. RegisterDialog makes a new account from it; UpgradeDialog turns the guest that is logged in into one.
class PassAccountDialog : public CodeRowDialog {
 public:
  enum Tag { CodeBox = 2, PasswordBox = 3, MobileBox = 5 };

  void onEnter() override;
  void onExit() override;

 protected:
  // The events that ask for a code and that send the form.
  PassAccountDialog(std::string title, std::string codeEvent, std::string verifyEvent)
      : title_(std::move(title)), codeEvent_(std::move(codeEvent)), verifyEvent_(std::move(verifyEvent)) {}

  void initView() override;
  // The agreement line and the buttons that differ.
  virtual void initContent() = 0;
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void updateEditBoxInput(int tag, const std::string& text) override;

  // The agreement line, one for both forms: the box, its hidden tick, the anchor of the "请勾选" bubble, and "我已阅读并
  // 同意" the user agreement "和" the privacy guide, each a link that opens its page.
  void addAgreementLine();
  void onMenuGetCode();
  void onMenuNext();
  void toggleAgreement();

 private:
  std::string title_;
  std::string codeEvent_;
  std::string verifyEvent_;
  std::string mobile_;
  std::string password_;
  std::string code_;
  RefPtr<CodeButton> codeButton_;
  RefPtr<Sprite> tick_;
  RefPtr<Node> hintAnchor_;
};

// Opened from the login dialog's "注册账号".
class RegisterDialog : public PassAccountDialog {
 public:
  enum BUTTON { Next = 1, BackToLogin, AgreementBox, UserAgreement, PrivacyGuide, ShowPassword, HidePassword };

  RegisterDialog() : PassAccountDialog("沐禾通行证注册", "EVT_REGISTER_VERIFYCODR", "EVT_REGISTER_VERIFY") {}
  static RegisterDialog* create() { return build<RegisterDialog>(); }

 private:
  void initContent() override;
  void onMenuClick(BUTTON button);
};

// A guest keeps his beans and figures under the pass account. Closing it leaves him logged in as the guest.
class UpgradeDialog : public PassAccountDialog {
 public:
  enum BUTTON { Next = 1, AgreementBox, UserAgreement, ShowPassword, HidePassword };

  UpgradeDialog() : PassAccountDialog("升级账号", "EVT_GUESTUPGRADE_VERIFYCODR", "EVT_GUESTUPGRADE_VERIFY") {}
  static UpgradeDialog* create() { return build<UpgradeDialog>(); }

 private:
  void initContent() override;
  void onClose(MenuItem* sender) override;
};
