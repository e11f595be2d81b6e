#pragma once

#include "ui/dialogs/BaseDialog.h"

// The general notice of the hall and the online table. Its id picks the picture, the text, the buttons and what they
// send.
class TipDialog : public BaseDialog, public EventWrapper {
 public:
  enum Id {
    StillInAnotherGame = 1,
    TooRichForRoom = 2,
    EscapeWarning = 3,
    LeaveBeforeStart = 4,
    TooFewBeans = 5,
    AlmostStarting = 6,
    EscapedHandRunning = 7,
    Relief = 8,
    PoorNetwork = 9,
    LoggedInElsewhere = 10,
    PurchaseFailed = 11,
    TooFewBeansToSpin = 16,
    SpinFailed = 17,
    ServerRestarted = 21,
    EscapeEndsGame = 23,
    RealNameNeededToBuy = 24,
  };
  static constexpr int NoIcon = -1;

  struct DIALOGINFO {
    int id = 0;
    int icon = NoIcon;
    std::string leftButton;  // Empty for no such button.
    std::string rightButton;
    std::string text;
  };

  explicit TipDialog(int id) : id_(id) {}
  static TipDialog* create(int id) { return build<TipDialog>(id); }
  // An unknown id has no picture, text or button.
  static DIALOGINFO getDialogInfoByID(int id);

 private:
  void initView() override;
  void onTouchBlank() override {}
  void onLeftButton();
  void onRightButton();

  int id_;
};
