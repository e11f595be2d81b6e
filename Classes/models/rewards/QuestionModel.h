/*
 * Keeps the question and its answered flag in one state, so a reset drops both. A question that
 * arrives without choices leaves the flag alone, and the hall's entry needs a title and no answer.
 */
#pragma once

#include "models/Model.h"
#include "records/Question.h"

// The question of the week.
class QuestionModel : public Model {
 public:
  QuestionModel() : Model("QuestionModel") {}

  void reset() override { state_ = {}; }

  QVQUESTIONINFO getQuestionInfo() const { return state_.question; }
  void setQuestionInfo(const QVQUESTIONINFO& question);
  bool getAnswer() const { return state_.answered; }
  void setAnswer(bool answered) { state_.answered = answered; }
  // Whether the hall shows its entry.
  bool isQuestionEnabel() const { return !state_.answered && !state_.question.title.empty(); }

 private:
  struct State {
    QVQUESTIONINFO question;
    bool answered = false;
  } state_;
};
