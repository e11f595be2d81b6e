#include "web/operations/Command.h"
#include "web/results/Question.h"

using namespace CommonParser;

static std::vector<QVPROPNUM> parseRewards(JsonView json) {
  std::vector<QVPROPNUM> rewards;
  for (const JsonView reward : json.objects()) rewards.push_back(PropNumKeys{"id", "num"}(reward));
  return rewards;
}

static void read(JsonView json, QVQUESTIONINFO& question) {
  json("rightid", question.rightid)("title", question.title)("choicedidlist", question.choicedidlist);
  json["rewardlist"]("right", question.right, parseRewards)("wrong", question.wrong, parseRewards);
  for (const JsonView choice : json["choicelist"].objects()) {
    question.choices.push_back({choice["id"].asInt(), choice["title"].asString()});
  }
}

static void read(JsonView json, QuestionAnswerResult& answer) {
  json("result", answer.result);
  if (!answer.succeeded()) return;
  for (const JsonView reward : json["rewardlist"].objects()) answer.rewards.push_back(parseWidePropChange(reward));
}

using QuestionInfoCommand = Command<"/questions/weekly/info", QuestionInfoResult>;
using QuestionAnswerCommand = Command<"/questions/weekly/answer", QuestionAnswerResult>;

bool WebManager::doQuestionInfo(WebCallback<QuestionInfoResult> done, bool immediate) {
  return get<QuestionInfoCommand>({}, done, immediate);
}

bool WebManager::doQuestionAward(int id, WebCallback<QuestionAnswerResult> done) {
  return post<QuestionAnswerCommand>({{"id", id}}, done);
}
