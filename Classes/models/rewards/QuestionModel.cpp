/*
 * Stores the question and announces it; choices already made mark it answered.
 */
#include "models/rewards/QuestionModel.h"

void QuestionModel::setQuestionInfo(const QVQUESTIONINFO& question) {
  state_.question = question;
  if (!question.choicedidlist.empty()) state_.answered = true;
  dispatchEvent("NTF_QUESTION_STATUS");
}
