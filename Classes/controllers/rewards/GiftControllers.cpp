/*
 * Runs three kinds of gift from hall events: an exclusive pack, a surprise box and a quiz
 * question. Each controller loads its data into a model first, and the later claim or answer
 * relies on it: the pack's contents, the box's id and the question's choices are read from there
 * and not from the reply. Props that were won go through rewards::applyPropTotals, and views
 * follow by events. Failed requests may hide the box or load another question.
 */
#include "controllers/rewards/GiftControllers.h"

#include <algorithm>
#include <vector>

#include "config/OnlineParams.h"
#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "models/rewards/GameSurpriseGiftModel.h"
#include "models/rewards/QuestionModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Question.h"
#include "util/Format.h"
#include "web/WebManager.h"
#include "web/results/Gift.h"
#include "web/results/Question.h"

using engine::ValueMap;

namespace {

// The modes of doGetConfig. Both store the pack and fire the update; only ButtonMode also
// describes the button.
constexpr int ConfigMode = 0;
constexpr int ButtonMode = 1;
// A code of the question request that has doGetQuestion ask once more; other failures end there
// without a word.
constexpr int RetryNow = -10;
// A refused answer with this code gets a text of its own instead of the server's reason.
constexpr int RecycledQuestion = 5310;
// One key for the rule, the test and the request. If they differed, the limit would not apply to
// the question.
constexpr const char* QuestionRefresh = "REFRESH_QUESTION_INFO";

void giftFailed(const WebResult& result) { EventWrapper::dispatchEvent("NTF_EXCLUSIVEGIFT_FAILED", result.reason); }

// The pack's view hears of the end of a request before what came of it.
template <class Result, class Success>
WebCallback<Result> giftReply(WebRequest request, Success onSuccess) {
  // Runs on success and failure alike, so the begin event of doGetConfig and doGetReward has its
  // end in both cases. Errors that isCommonError recognizes fire no failure event here.
  return request.overlay(false).always([onSuccess](const Result& result) {
    EventWrapper::dispatchEvent("NTF_EXCLUSIVEGIFT_FINISH");
    if (result.succeeded()) return onSuccess(result);
    if (!BaseController::isCommonError(result)) giftFailed(result);
  });
}

}  // namespace

ExclusiveGiftController::ExclusiveGiftController() : BaseController("ExclusiveGiftController") {
  handle({{"EVT_EXCLUSIVEGIFT_PRECHECK", &ExclusiveGiftController::doCheck},
          {"EVT_EXCLUSIVEGIFT_CONFIG", &ExclusiveGiftController::doGetConfig},
          {"EVT_EXCLUSIVEGIFT_REWARD", &ExclusiveGiftController::doGetReward}});
}

// The first step for the pack: its configuration is loaded only if the server wants it displayed.
// The payload is passed on inverted, so 0 gives true and other values give false.
void ExclusiveGiftController::doCheck(int deferred) {
  const auto checked = [this](const ExclusiveGiftCheckResult& result) {
    app->exclusiveGiftModel->setDisplay(result.isdisplay);
    // ConfigMode, because a check only prepares the pack and has no button to describe.
    if (result.isdisplay) doGetConfig(ConfigMode);
  };
  app->webManager->doGetExclusiveGiftCheck(request().overlay(false).onRefusal(giftFailed).then(checked), deferred == 0);
}

void ExclusiveGiftController::doGetConfig(int mode) {
  dispatchEvent("NTF_EXCLUSIVEGIFT_BEGIN");
  const auto stored = [mode](const ExclusiveGiftConfigResult& result) {
    app->exclusiveGiftModel->setExclusiveGiftConfig(result);
    if (mode == ButtonMode) {
      // The button's text, and the event that pressing it fires.
      dispatchEvent("NTF_EXCLUSIVEGIFT_CONFIG",
                    result.rewardvalid ? ValueMap{{"text", "立即领取"}, {"event", "EVT_EXCLUSIVEGIFT_REWARD"}}
                                       : ValueMap{{"text", "已领取"}, {"event", ""}});
    }
    // Fired last in both modes, when the model holds the new configuration.
    dispatchEvent("NTF_EXCLUSIVEGIFT_UPDATE");
  };
  app->webManager->doGetExclusiveGiftConfig(giftReply<ExclusiveGiftConfigResult>(request(), stored));
}

void ExclusiveGiftController::doGetReward() {
  dispatchEvent("NTF_EXCLUSIVEGIFT_BEGIN");
  const auto claimed = [](const ExclusiveGiftRewardResult& result) {
    app->exclusiveGiftModel->setExclusiveGiftReward(result);
    // The reply's props update the player's totals before the events go out, so views that redraw
    // on them can show the new amounts.
    rewards::applyPropTotals(result.props);
    dispatchEvent("NTF_EXCLUSIVEGIFT_REWARD");
    dispatchEvent("NTF_EXCLUSIVEGIFT_UPDATE");
    // The reward shown is the pack as configured, so doGetConfig must have stored it earlier. The
    // event carries a pointer to this local copy, which is gone when the callback ends.
    const std::vector<QVPROPNUM> pack = app->exclusiveGiftModel->getExclusiveGiftConfig().props;
    dispatchEvent("NTF_GET_REWARD", &pack);
  };
  app->webManager->doGetExclusiveGiftReward(giftReply<ExclusiveGiftRewardResult>(request(), claimed));
}

GameSurpriseGiftController::GameSurpriseGiftController() : BaseController("GameSurpriseGiftController") {
  handle({{"EVT_GAMESURPRISE_CONFIG", &GameSurpriseGiftController::doGetConfig},
          {"EVT_GAMESURPRISE_REWARD", &GameSurpriseGiftController::doGetReward}});
}

void GameSurpriseGiftController::doGetConfig() {
  if (app->onlineParams->inReview()) return;
  // The configuration is stored before the event that shows the box. The valid flag changes after
  // the event, here and where the box is hidden, so a listener still reads the earlier state from
  // it.
  const auto shown = [](const GameSurpriseConfigResult& result) {
    app->gameSurpriseGiftModel->setGameSurpriseConf(result);
    dispatchEvent("NTF_GAMESURPRISE_SHOW");
    app->gameSurpriseGiftModel->setGameSurpriseValid(true);
  };
  const auto hidden = [](const WebResult&) {
    dispatchEvent("NTF_GAMESURPRISE_HIDE");
    app->gameSurpriseGiftModel->setGameSurpriseValid(false);
  };
  // A failure of the request hides the box and shows no message.
  app->webManager->doGameSurpriseConfig(request().silent().onFailure(hidden).then(shown));
}

void GameSurpriseGiftController::doGetReward(bool shared) {
  // Without a share the box stays as it is and can still be claimed.
  if (!shared) return;
  const auto claimed = [](const GameSurpriseRewardResult& result) {
    for (const QVPROPCOSTINFO& prop : result.proplist) {
      // Each bean entry gets an award text of its own; other props are counted in the totals below
      // without one.
      if (prop.propid == prop::Beans) {
        dispatchEvent("EVT_SHOW_AWARD_ACTION", util::str_format("惊喜宝箱获赠%d豆", static_cast<int>(prop.changenum)));
      }
    }
    rewards::applyPropTotals(result.proplist);
    dispatchEvent("NTF_GAMESURPRISE_SUCC");
  };
  // The box goes, whatever the reply.
  const auto replied = [claimed](const GameSurpriseRewardResult& result) {
    dispatchEvent("NTF_GAMESURPRISE_HIDE");
    app->gameSurpriseGiftModel->setGameSurpriseValid(false);
    // Only now does it matter how the claim went: a success credits the props, and a failure shows
    // the server's reason unless it is a common error.
    if (result.succeeded()) return claimed(result);
    if (!isCommonError(result)) toastRefusal(result.reason);
  };
  // The id comes from the stored configuration, so doGetConfig must have succeeded before a claim.
  app->webManager->doGameSurpriseReward(app->gameSurpriseGiftModel->getGameSurpriseConf().id,
                                        request().always(replied));
}

QuestionController::QuestionController() : BaseController("QuestionController") {
  keepExecuteQuiet();
  handle({{"EVT_QUESTION_INFO", &QuestionController::doGetQuestion},
          {"EVT_QUESTION_AWARD", &QuestionController::doAnswer}});
}

void QuestionController::configRefreshInfos() {
  // The base class sets up its own rules first; the question's rule is added to them.
  BaseController::configRefreshInfos();
  configRefreshInfo(QuestionRefresh, 10, 1);
}

void QuestionController::doGetQuestion(int deferred) {
  // The repeats asked for by a failed load or a failed answer pass this test too, so the refresh
  // rule also holds back a run of failures.
  if (!isRefreshable(QuestionRefresh)) return;
  const auto stored = [](const QuestionInfoResult& result) {
    app->questionModel->setQuestionInfo(result);
    dispatchEvent("NTF_QUESTION_REFRESH");
  };
  const auto failed = [this](const WebResult& result) {
    // The repeat passes 0, which the web manager gets as true.
    if (result.code == RetryNow) doGetQuestion(0);
  };
  app->webManager->doQuestionInfo(request().silent().refreshing(QuestionRefresh).onFailure(failed).then(stored),
                                  deferred == 0);
}

// The player's answer goes out by its id. A success marks the stored question as answered before
// NTF_QUESTION_STATUS, and then builds the result window from the reply and that question.
void QuestionController::doAnswer(int answerId) {
  const auto answered = [](const QuestionAnswerResult& result) {
    rewards::applyPropTotals(result.rewards);
    app->questionModel->setAnswer(true);
    dispatchEvent("NTF_QUESTION_STATUS");
    const QVQUESTIONINFO question = app->questionModel->getQuestionInfo();
    // The tip is the title of the right choice, whatever the player picked: with choices 1, 2 and
    // 3 and rightid 2, it is the title of choice 2. An id that matches no choice leaves the tip
    // empty.
    const auto right = std::ranges::find(question.choices, question.rightid, &QVQUESTIONCHOICE::id);
    QVQUESTIONREWARDINFO reward{.result = result.result,
                                .tipText = right == question.choices.end() ? "" : right->title,
                                .buttonText = "我知道啦"};
    for (const QVPROPCOSTINFO& prop : result.rewards) {
      reward.rewards.push_back({static_cast<int>(prop.propid), prop.changenum});
    }
    // The reward lives only as long as this callback, so a listener must copy what it shows later.
    dispatchEvent("NTF_QUESTION_AWARD_FINISH", &reward);
  };
  const auto refused = [](const WebResult& result) {
    if (result.code == RecycledQuestion) return toastRefusal("该题被禾宝回收了，请重新答题");
    // A refusal without a reason shows nothing, as there would be no text for the toast.
    if (!result.reason.empty()) toastRefusal(result.reason);
  };
  // The question is read again after any failure.
  const auto failed = [this](const WebResult&) { doGetQuestion(0); };
  // The two hooks share the work: one tells the player why the answer was refused, the other
  // replaces the question.
  app->webManager->doQuestionAward(answerId, request().onRefusal(refused).onFailure(failed).then(answered));
}
