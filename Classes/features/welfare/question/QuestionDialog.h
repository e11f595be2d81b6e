#pragma once

#include "records/Question.h"
#include "ui/dialogs/BaseDialog.h"

// The weekly question: the question and its choices; a tap on a choice answers at once, and the dialog then shows the
// right answer, whether the player was right and what he won.
class QuestionDialog : public BaseDialog, public EventWrapper {
 public:
  static QuestionDialog* create() { return build<QuestionDialog>(); }

  void onEnter() override;
  void onExit() override;

  // "恭喜答对，奖励" for a right answer, "鼓励一下，奖励" for any other.
  static std::string resultText(int result);

 protected:
  void initView() override;

 private:
  MenuItem* createButton(int index);
  void onMenuClick(int index, int choiceId);
  void onRefreshView();
  void onUpdateViewFinish(const QVQUESTIONREWARDINFO& reward);
  void addQuestion();

  QVQUESTIONINFO question_;
  int chosen_ = -1;
  RefPtr<Node> content_;
};
