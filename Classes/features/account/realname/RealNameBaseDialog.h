#pragma once

#include <string>

#include "features/account/EndedBy.h"
#include "ui/dialogs/BaseEditDialog.h"

// The identity form: the legal name and the resident identity number, under the policy's words and two tip lines.
// The registration's last step and the verification of an account are built on it.
class RealNameBaseDialog : public BaseEditDialog {
 public:
  enum Tag { NameBox = 10, IdBox = 11 };

 protected:
  // The form's dialog, and the band at its top that holds the title.
  static constexpr Size FormSize{704, 545};
  static constexpr float TitleRoom = 70;

  void initTipDesc();
  // The form, under its title, in a dialog of `FormSize`; the boxes start with the name and the number held.
  void initEditContent();
  // The policy page opens in the system's browser.
  void addPolicyLink();

  bool isValidRealName(const std::string& name);
  bool isValidId(const std::string& number);
  void updateEditBoxInput(int tag, const std::string& text) override;

  std::string name_;
  std::string id_;
  std::string firstTip_;
  std::string secondTip_;
};

// The last step of registering or of upgrading a guest: the legal name and identity number, sent with the number and
// the authorisation that the code earned. Closing it asks first, since that gives the account up.
class AccountRealNameDialog : public EndedBy<RealNameBaseDialog> {
 public:
  enum Type { Registration = 1, GuestUpgrade = 2 };

  AccountRealNameDialog(std::string telnum, std::string authcode, int type)
      : EndedBy("NTF_CLOSE_ACCOUNTRELA_DIALOG"),
        telnum_(std::move(telnum)),
        authcode_(std::move(authcode)),
        type_(type) {}
  static AccountRealNameDialog* create(const std::string& telnum, const std::string& authcode, int type) {
    return build<AccountRealNameDialog>(telnum, authcode, type);
  }

 private:
  void initView() override;
  void onMenuSubmit();
  void onClose(MenuItem* sender) override;
  void onEnded() override;

  std::string telnum_;
  std::string authcode_;
  int type_;
};

// "关闭实名认证将放弃注册账号，确认关闭吗？"
class AccountRealCloseDialog : public BaseDialog, public EventWrapper {
 public:
  static AccountRealCloseDialog* create() { return build<AccountRealCloseDialog>(); }

 private:
  void initView() override;
};
