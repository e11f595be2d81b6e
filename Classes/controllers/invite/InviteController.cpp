/*
 * Two controllers that turn events into web requests, store the replies in the invite or activity
 * model, and then announce them. The order matters: a finishing event carries little or no data,
 * so the models have to be written first. Rewards reach the player's beans or props through the
 * shared reward helpers. Asking for the invitation status also fetches the invitation info, as a
 * second request after the first succeeds.
 */
#include "controllers/invite/InviteController.h"

#include <cctype>
#include <vector>

#include "Engine/core/Log.h"
#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/rewards/ActivityModel.h"
#include "models/rewards/InviteModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "util/Format.h"
#include "web/WebManager.h"
#include "web/results/Invite.h"

namespace {

constexpr int Claimed = 2;
constexpr int ActivityOver = 4100;

// The leading digits of a code, or 0.
uint64_t codeNumber(const std::string& code) {
  // Reading stops at the first character that is not a digit: "120ab7" gives 120, and "ab7" gives
  // 0.
  uint64_t number = 0;
  for (const char digit : code) {
    // The cast is needed because isdigit is undefined for a negative char, which a byte of Chinese
    // text can be.
    if (!std::isdigit(static_cast<unsigned char>(digit))) break;
    number = number * 10 + static_cast<uint64_t>(digit - '0');
  }
  return number;
}

void log(const char* step) { engine::log::info("InviteController >>>>> %s", step); }

// Logs the outcome of a step, whatever the code.
WebRequest::Hook logsFailure(const char* text) {
  // The hook keeps the pointer until the reply comes, so the text must be a literal or live as
  // long.
  return [text](const WebResult&) { log(text); };
}

}  // namespace

InviteController::InviteController() : BaseController("InviteController") {
  handle({{"EVT_INVITE_INFO", &InviteController::doGetInviteInfo},
          {"EVT_INVITE_REWARD", &InviteController::doGetInviteReward},
          {"EVT_INVITE_STATUS", &InviteController::doGetInviteStatus},
          {"EVT_BE_INVITED_REWARD", [this] { doGetBeInvitedReward(0); }},
          {"EVT_BE_INVITED_REWARD_CODE", &InviteController::doGetCodeReward},
          {"EVT_INVITED_CUMULATE", &InviteController::doGetCumulate}});
}

void InviteController::doGetInviteInfo() {
  log("获取邀请信息");
  const auto stored = [](const InviteInfoResult& result) {
    log("获取邀请信息成功！");
    app->inviteModel->setInviteList(result.items);
    app->inviteModel->setRedPackets(result.num);
    app->inviteModel->setInviteStatus(result.status);
    dispatchEvent("NTF_INVITE_INFO_FINISH");
  };
  app->webManager->doGetInviteInfo(request().onFailure(logsFailure("获取邀请信息失败！")).then(stored));
}

void InviteController::doGetInviteReward() {
  log("获取红包奖励！");
  const auto claimed = [](const InviteRewardResult& result) {
    log("获取红包奖励成功！");
    // The packets are used up by the claim, even when it brought no beans.
    app->inviteModel->setRedPackets(0);
    if (result.money > 0) {
      rewards::addBeans(result.money);
      dispatchEvent("EVT_SHOW_AWARD_ACTION", util::str_format("恭喜领取%d豆的奖励！", result.money));
    }
    // Sent for a reward of 0 too, which adds no beans and shows no award, so that whoever waits
    // for the claim learns that it is over.
    dispatchEvent("EVT_INVITE_REWARD_FINISH");
  };
  app->webManager->doGetInviteReward(request().onFailure(logsFailure("获取红包奖励失败！")).then(claimed));
}

void InviteController::doGetInviteStatus() {
  log("获取邀请状态！");
  const auto stored = [this](const InviteStatusResult& result) {
    log("获取邀请状态信息成功！");
    app->inviteModel->setVerifyStatus(result.status);
    // Chained here so that the info, and its finishing event, come only after the verify status is
    // stored.
    doGetInviteInfo();
  };
  app->webManager->doGetInviteStatus(request().onFailure(logsFailure("获取邀请状态信息失败！")).then(stored));
}

void InviteController::doGetCodeReward(const std::string& code) { doGetBeInvitedReward(codeNumber(code)); }

void InviteController::doGetBeInvitedReward(uint64_t code) {
  log("获取被分享红包口令奖励！");
  const auto claimed = [](const BeInvitedRewardResult& result) {
    log("获取被分享红包口令奖励成功！");
    if (result.money > 0) {
      rewards::addBeans(result.money);
      dispatchEvent("EVT_SHOW_AWARD_ACTION", util::str_format("恭喜你成功获得红包奖励%d豆！", result.money));
    }
    dispatchEvent("EVT_BE_INVITED_REWARD_FINISH");
  };
  app->webManager->doGetBeInviteReward(code, request().then(claimed));
}

void InviteController::doGetCumulate() {
  const auto stored = [](const InviteCumulateResult& result) {
    app->inviteModel->setCumulateInfo(result);
    dispatchEvent("NTF_INVITED_CUMULATE_FINISH");
  };
  app->webManager->doGetInviteShareInfo(request().then(stored));
}

ReturnActivityController::ReturnActivityController() : BaseController("ReturnActivityController") {
  handle({{"EVT_RETURN_ACTIVITY", &ReturnActivityController::doGetConfig},
          {"EVT_RETURN_ACTIVITY_REWARD", &ReturnActivityController::doGetReward}});
}

void ReturnActivityController::doGetConfig(int visible) {
  // The request's first argument is the reverse of the event's payload: visible 0 sends 1 and
  // shows no overlay, while other values send 0 and show it.
  const bool quiet = visible == 0;
  const auto stored = [quiet](const ReturnActivityCfgResult& result) {
    app->activityModel->setReturnActivity(result);
    // The activity is stored even when it is not to be shown; only the events are held back.
    if (result.showstatus != 1) return;
    dispatchEvent("NTF_SHOW_RETURN");
    // The pop-up status counts only for a quiet request. Visible 1 opens the activity in any case,
    // visible 0 opens it with a pop-up status of 1, and otherwise only "NTF_SHOW_RETURN" goes out.
    if (!quiet || result.popstatus == 1) dispatchEvent("NTF_RETURN_ACTIVITY");
  };
  const auto refused = [](const WebResult& result) {
    toastRefusal(result.reason);
    // Only the end of the activity clears the stored one; another refusal leaves it in place. The
    // event lets listeners read the emptied model.
    if (result.code != ActivityOver) return;
    app->activityModel->reset();
    dispatchEvent("NTF_SHOW_RETURN");
  };
  app->webManager->doGetReturnActivityCfg(quiet ? 1 : 0, request().overlay(!quiet).onRefusal(refused).then(stored));
}

void ReturnActivityController::doGetReward(const engine::Value& task) {
  // Copied out as numbers, because the reply comes after this handler has returned and the task
  // need not exist then.
  const int taskId = task["taskid"].asInt();
  const int taskType = task["tasktype"].asInt();
  const auto claimed = [taskId, taskType](const ReturnActivityRewardResult& result) {
    std::vector<QVPROPNUM> totals;
    std::vector<QVPROPNUM> shown;
    // Each prop is kept twice, as the new total for the player's stock and as the change to
    // display. A player with 3 of a prop who wins 2 gets 5 in totals and 2 in shown.
    for (const QVPROPITEMNUM& prop : result.items) {
      totals.push_back({prop.propid, prop.propnum});
      shown.push_back({prop.propid, prop.propchg});
    }
    rewards::applyTotals(totals);
    app->activityModel->setReturnActivityStatus(taskType, taskId, Claimed);
    dispatchEvent("NTF_UPDATE_RETURN", &shown);
  };
  app->webManager->doGetReturnActivityReward(taskId, taskType, request().then(claimed));
}
