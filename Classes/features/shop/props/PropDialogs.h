#pragma once

#include "records/Shop.h"
#include "ui/dialogs/BaseDialog.h"

// The common frame of the three dialogs that turn an owned prop into an action: a 750 x 510 box, a title between two
// ornaments over a rule, the cross and two buttons. The dialogs only send the requests of the controllers that use the
// props and close; a tap outside or the back key closes them too.
class PropDialog : public BaseDialog, public EventWrapper {
 protected:
  // Builds the frame and returns the height of the title's line.
  float initFrame(const std::string& title);
  // The left button closes; the right one runs `confirm` and closes.
  void addButtons(const std::string& cancel, const std::string& confirm, std::function<void()> onConfirm);
};

// Confirms the use of a prop, or for the props of the Dozez game leads to it.
class UsePropDialog : public PropDialog {
 public:
  UsePropDialog(std::string status, std::string description, int propId)
      : status_(std::move(status)), description_(std::move(description)), propId_(propId) {}
  static UsePropDialog* create(const std::string& status, const std::string& description, int propId) {
    return build<UsePropDialog>(status, description, propId);
  }

  void onMenuCall();

 private:
  void initView() override;

  std::string status_;
  std::string description_;
  int propId_;
};

// Confirms pausing the timers of the timed props; only kind 1 pauses.
class StopPropTimeDialog : public PropDialog {
 public:
  StopPropTimeDialog(int propId, std::string status, std::string description, std::string tip, int kind)
      : status_(std::move(status)),
        description_(std::move(description)),
        tip_(std::move(tip)),
        kind_(kind),
        propId_(propId) {}
  static StopPropTimeDialog* create(int propId, const std::string& status, const std::string& description,
                                    const std::string& tip, int kind) {
    return build<StopPropTimeDialog>(propId, status, description, tip, kind);
  }

  void onMenuCall();

 private:
  void initView() override;

  std::string status_;
  std::string description_;
  std::string tip_;
  int kind_;
  int propId_;
};

// Offers to use a clearing prop right after it was bought, when there is something for it to clear.
class TipToUseDialog : public PropDialog {
 public:
  explicit TipToUseDialog(const TIPDIALOGCONTENT& content) : content_(content) {}
  static TipToUseDialog* create(const TIPDIALOGCONTENT& content) { return build<TipToUseDialog>(content); }

  void onMenuCall();

 private:
  void initView() override;

  TIPDIALOGCONTENT content_;
};
