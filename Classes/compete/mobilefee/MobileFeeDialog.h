#pragma once

#include <string>

#include "records/Unset.h"
#include "ui/dialogs/BaseDialog.h"

// The look of the daily match's questions: the shared frame with its title and cross, and a message.
class MobileFeeDialog : public BaseDialog {
 protected:
  static constexpr Size PanelSize{750, 470};

  void initPanel(const std::string& title, const std::string& message);
  // A button of the match's look with its caption picture, at a point from the panel's centre.
  MenuItem* addButton(const std::string& background, const std::string& caption, Vec2 fromCentre,
                      std::function<void()> action);
  Vec2 centre() const { return {PanelSize.width / 2, PanelSize.height / 2}; }

  RefPtr<Label> message_;
};

// The question before the application, one for each step of the checks: 0 few beans left after the fee, 1 the day
// ends within the hour, 2 too early, 3 the fee itself, 4 the day's match is over.
class MobileFeeConfirmDialog : public MobileFeeDialog, public EventWrapper {
 public:
  explicit MobileFeeConfirmDialog(int kind) : kind_(kind) {}
  // Null for a kind that has no question.
  static MobileFeeConfirmDialog* create(int kind);

  int kind() const { return kind_; }

 private:
  void initView() override;
  void initButtons(const std::string& yesPicture, const std::string& noPicture, Vec2 yesPosition, Vec2 noPosition);
  void onApplyYes();
  void onApplyNo();

  int kind_ = Unset;
};

// After the application: the fee that was taken, and the button that starts the first game.
class StartGameDialog : public MobileFeeDialog {
 public:
  static StartGameDialog* create() { return build<StartGameDialog>(); }

 private:
  void initView() override;
};
