#pragma once

#include <string>

#include "features/account/verify/CodeRowDialog.h"

class CodeButton;

// The dialogs in which a player proves a phone number or a mail box by a code: to bind it, to change it, to find a
// forgotten password, and to prove who he is before a change to his account. They never talk to the server: they
// send the EVT_ events that the phone, mail-box and account controllers answer, and follow the controllers'
// NTF_MOBILE_… or NTF_EMAILBOX_… notices: begin shows the waiting overlay, failed hides it and toasts a text, finish
// hides it and closes the dialog. The phone and the mail-box dialogs differ only in the few words of `Channel`.
class ContactBaseDialog : public CodeRowDialog {
 public:
  enum class Channel { Phone, Mail };

  void onEnter() override;
  void onExit() override;

 protected:
  ContactBaseDialog(Channel channel, std::string title, std::string confirmLabel)
      : channel_(channel), title_(std::move(title)), confirmLabel_(std::move(confirmLabel)) {}

  // The standard frame of `size`, with the title and the line.
  void initFrame(Size size);
  void initButtonOK();
  virtual void onMenuOK() = 0;
  void editBoxEditingDidBegin(engine::EditBox* box) override;

  bool byPhone() const { return channel_ == Channel::Phone; }
  bool validateAddress(const std::string& text) { return byPhone() ? validateTelNum(text) : validateModifyEmail(text); }
  // The QVMOBILE or the QVEMAILBOX of the four texts; an empty event sends nothing.
  void send(const std::string& event, const std::string& account, const std::string& address, const std::string& code,
            const std::string& password) const;

  Channel channel_;
  std::string title_;
  std::string confirmLabel_;
};

// An address typed in, or the bound one shown masked, and the code sent to it.
class ContactValidateDialog : public ContactBaseDialog {
 public:
  enum Tag { CodeBox = 2, MailBox = 4, PhoneBox = 5 };

 protected:
  ContactValidateDialog(Channel channel, std::string title, std::string confirmLabel, std::string codeEvent,
                        std::string confirmEvent, std::string hint, std::string boundAddress);

 private:
  void initView() override;
  void initContent();
  void onMenuGetCode();
  void onMenuOK() override;
  void updateEditBoxInput(int tag, const std::string& text) override;

  std::string codeEvent_;
  std::string confirmEvent_;
  std::string hint_;
  bool bound_;
  std::string address_;
  std::string code_;
  RefPtr<CodeButton> codeButton_;
};

// The phone's and the mail box's, made by their create().
template <ContactBaseDialog::Channel Of>
class ValidateDialogOf : public ContactValidateDialog {
 public:
  ValidateDialogOf(std::string title, std::string confirmLabel, std::string codeEvent, std::string confirmEvent,
                   std::string hint, std::string boundAddress)
      : ContactValidateDialog(Of, std::move(title), std::move(confirmLabel), std::move(codeEvent),
                              std::move(confirmEvent), std::move(hint), std::move(boundAddress)) {}
  static ValidateDialogOf* create(const std::string& title, const std::string& confirmLabel,
                                  const std::string& codeEvent, const std::string& confirmEvent,
                                  const std::string& hint, const std::string& boundAddress) {
    return build<ValidateDialogOf>(title, confirmLabel, codeEvent, confirmEvent, hint, boundAddress);
  }
};
using MobileValidateDialog = ValidateDialogOf<ContactBaseDialog::Channel::Phone>;
using EmailBoxValidateDialog = ValidateDialogOf<ContactBaseDialog::Channel::Mail>;

// The new password, once the number or the address has been proved. The account row shows only a user name.
class ContactResetPWDDialog : public ContactBaseDialog {
 public:
  enum Tag { PasswordBox = 3 };

 protected:
  ContactResetPWDDialog(Channel channel, std::string title, std::string confirmLabel, std::string confirmEvent,
                        std::string account, std::string address)
      : ContactBaseDialog(channel, std::move(title), std::move(confirmLabel)),
        confirmEvent_(std::move(confirmEvent)),
        account_(std::move(account)),
        address_(std::move(address)) {}

 private:
  void initView() override;
  void initContent();
  void onMenuOK() override;
  void updateEditBoxInput(int tag, const std::string& text) override;

  std::string confirmEvent_;
  std::string account_;
  std::string address_;
  std::string password_;
};

template <ContactBaseDialog::Channel Of>
class ResetPWDDialogOf : public ContactResetPWDDialog {
 public:
  ResetPWDDialogOf(std::string title, std::string confirmLabel, std::string confirmEvent, std::string account,
                   std::string address)
      : ContactResetPWDDialog(Of, std::move(title), std::move(confirmLabel), std::move(confirmEvent),
                              std::move(account), std::move(address)) {}
  static ResetPWDDialogOf* create(const std::string& title, const std::string& confirmLabel,
                                  const std::string& confirmEvent, const std::string& account,
                                  const std::string& address) {
    return build<ResetPWDDialogOf>(title, confirmLabel, confirmEvent, account, address);
  }
};
using MobileResetPWDDialog = ResetPWDDialogOf<ContactBaseDialog::Channel::Phone>;
using EmailBoxResetPWDDialog = ResetPWDDialogOf<ContactBaseDialog::Channel::Mail>;

// Binds a mail box to the account: the address, and the code sent to it.
class EmailBoxBindDialog : public ContactBaseDialog {
 public:
  enum Tag { CodeBox = 2, MailBox = 4 };

  EmailBoxBindDialog(std::string title, std::string confirmLabel, std::string account, std::string confirmEvent)
      : ContactBaseDialog(Channel::Mail, std::move(title), std::move(confirmLabel)),
        account_(std::move(account)),
        confirmEvent_(std::move(confirmEvent)) {}
  static EmailBoxBindDialog* create(const std::string& title, const std::string& confirmLabel,
                                    const std::string& account, const std::string& confirmEvent) {
    return build<EmailBoxBindDialog>(title, confirmLabel, account, confirmEvent);
  }

 private:
  void initView() override;
  void initContent();
  void onMenuGetCode();
  void onMenuOK() override;
  void updateEditBoxInput(int tag, const std::string& text) override;

  std::string account_;
  std::string confirmEvent_;
  std::string address_;
  std::string code_;
  RefPtr<CodeButton> codeButton_;
};
