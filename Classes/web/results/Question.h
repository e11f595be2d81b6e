#pragma once

#include <vector>

#include "records/Question.h"
#include "web/WebResult.h"

struct QuestionInfoResult : WebResult, QVQUESTIONINFO {};

struct QuestionAnswerResult : WebResult {
  std::vector<QVPROPCOSTINFO> rewards;  // Empty unless the code is 0.
  int result = 0;                       // 0 for the right answer.
};
