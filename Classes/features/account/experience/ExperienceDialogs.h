#pragma once

#include <string>

#include "features/account/EndedBy.h"
#include "ui/dialogs/BaseEditDialog.h"

// The trial time of a player who has not proved his identity while the server requires it: the reminder as it runs
// out, the dialog with the time left and the identity form, and the countdown button of the welfare bar. The
// experience controller counts the time; these only show it.
namespace experience {

// "%d分钟" of the reminder: the minutes left, a started one counting whole.
int reminderMinutes(int secondsLeft);

}  // namespace experience

// The identity form of the trial time's dialog.
class ExperienceBaseDialog : public BaseEditDialog {
 public:
  enum Tag { NameBox = 10, IdBox = 11 };

 protected:
  void initEditContent(float x, float y);
  void updateEditBoxInput(int tag, const std::string& text) override;

  std::string name_;
  std::string id_;
};

// The time left, and the form that ends the trial. Closing it with no time left logs the player out.
class ExperienceProcessDialog : public ExperienceBaseDialog {
 public:
  static ExperienceProcessDialog* create() { return build<ExperienceProcessDialog>(); }

  // "%d时%d分", "%d时", "%d分%d秒", "%d分" or "%d秒".
  static std::string getStrSeconds(int seconds);

  void onEnter() override;
  void onExit() override;

 private:
  void initView() override;
  // Gives the bottom of the time's label.
  float initTextContent();
  void onUpdateTime();
  void onMenuSubmit();
  void onClose(MenuItem* sender) override;

  RefPtr<Label> timeLabel_;
};

// "温馨提示": so many minutes left. Its one button leads to the trial time's dialog while there is time left.
class ExperiencePromptDialog : public EndedBy<BaseDialog> {
 public:
  ExperiencePromptDialog() : EndedBy("NTF_EXPMODE_PROMPTCLEAR") {}
  static ExperiencePromptDialog* create() { return build<ExperiencePromptDialog>(); }

 private:
  void initView() override;
  void onMenuYes();
  void onTouchBlank() override {}
  void onPressKeyBack() override {}
};

// The welfare bar's button: the identity card with a light sweeping over it, and the time left under it.
class ExperienceButton : public Node, public EventWrapper {
 public:
  static ExperienceButton* create() { return build<ExperienceButton>(); }
  bool init();

  // Starts the countdown again from the model's time.
  void updateView();

  void onExit() override;

 private:
  Node* createLook(bool pressed);
  void onExperienceButtonClick();
  void onUpdateExperienceButton();
  void showTime();

  int secondsLeft_ = 0;
  RefPtr<Label> normalTime_;
  RefPtr<Label> pressedTime_;
};
