#pragma once

#include "ui/dialogs/BaseDialog.h"

// "账号安全": a row each for the account name, the number, the mail box and the password, with the action that
// applies. Every action but a guest's upgrade goes through the account controller's pre-check, which may ask the
// player to prove who he is first; then the dialog goes.
class AccountLayer : public BaseDialog, public EventWrapper {
 public:
  enum BUTTON {
    None = 0,
    Upgrade = 1,
    BindMobile,
    BindEmail,
    ModifyPassword,
    UnbindEmail = 6,
    ModifyMobile,
    SetUserName
  };

  static AccountLayer* create() { return build<AccountLayer>(); }

 private:
  void initView() override;
  // A row at `y`: its label, its value if any, then its action's button, or the cool-down's words in its place.
  Node* addRow(float y, const std::string& caption, const std::string& value, BUTTON action,
               const std::string& coolDown = "");
  void onMenuClick(BUTTON button);
};

// The real-name status that the user centre shows: an icon, the status's words and, under them, the review date or the
// reason of a failure. Pressing it opens the verification dialog while identities are checked at all.
class RealName : public Node, public EventWrapper {
 public:
  enum Status { NotSubmitted = 0, UnderReview = 1, Verified = 2, Failed = 3 };

  RealName(int status, std::string text) : status_(status), text_(std::move(text)) {}
  // Null for a status that has no look.
  static RealName* create(int status, const std::string& text) { return build<RealName>(status, text); }
  bool init();

 private:
  Node* createButtonNode(const std::string& icon, const std::string& words, Color color, bool enabled) const;
  void onMenuClick(const std::string& words);

  int status_;
  std::string text_;
};
