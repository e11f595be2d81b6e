/*
 * Turns hall events into web requests for the list of free beans, the rewards on it and the offers
 * to a bankrupt player. A reply that changes a model does so before its events go out, so a
 * listener that reads the model finds the new values. The charge and share rewards mark their own
 * entry in the stored list, while the good comment reward fires NTF_GET_FREE_MONEY and so has the
 * whole list loaded again. BrokenChargeController stands apart: it stores the first charge offer
 * and reports the outcome.
 */
#include "controllers/rewards/FreeMoneyController.h"

#include <vector>

#include "Engine/core/Scheduler.h"
#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/shop/BrokenModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Task.h"
#include "util/Format.h"
#include "util/Sums.h"
#include "web/WebManager.h"
#include "web/results/Payment.h"
#include "web/results/Task.h"

using engine::ValueMap;

namespace {

// The ids under which the two daily rewards stand in the free money list. They must match the
// list's entries, as the status is read and set through them.
constexpr int ShareOffer = 1005;
constexpr int ChargeOffer = 1006;
// The status of an entry whose reward has been received; it stops doGetShareReward from asking
// again.
constexpr int Taken = 1;
// In seconds, counted from the latest NTF_GET_GOODCOMMON_MONEY.
constexpr float GoodCommentDelay = 3.0f;

// The hall shows the server's text of a failure that comes as this event.
WebRequest::Hook failedAs(const char* event) {
  // The hook keeps the pointer and not the text, so the event name must outlive the request.
  // String literals, as passed below, do.
  return [event](const WebResult& result) {
    EventWrapper::dispatchEvent(event, ValueMap{{"code", result.code}, {"message", result.reason}});
  };
}

}  // namespace

FreeMoneyController::FreeMoneyController() : BaseController("FreeMoneyController") {
  // The two share events lead to one handler, which tells by its flag whether anything was shared.
  handle({{"NTF_GET_FREE_MONEY", &FreeMoneyController::doGetFreeMoney},
          {"NTF_GET_CHARGEREWARD_MONEY", &FreeMoneyController::doGetChargeReward},
          {"NTF_GET_SHAREREWARD_MONEY", &FreeMoneyController::doGetShareReward},
          {"NTF_GET_SHAREREWARD_EXIT", &FreeMoneyController::doGetShareReward},
          {"NTF_GET_GOODCOMMON_MONEY", &FreeMoneyController::doGoodComment},
          {"NTF_GET_FREEMONEY_SILENT", &FreeMoneyController::doGetFreeMoneySilent},
          {"EVT_FREEMONEY_BROKE_REWARD", &FreeMoneyController::doGetBrokeReward},
          {"EVT_BROKEN_INVITE", &FreeMoneyController::doGetBrokeOffer}});
}

void FreeMoneyController::doGetFreeMoney(engine::Event* event) {
  const QVTASKDATA* sent = event->payload<QVTASKDATA>();
  // Copied because the reply comes after the event is gone. An event without a payload, such as
  // the one sendGoodComment fires, stands for the plain free money task.
  const QVTASKDATA task = sent ? *sent : QVTASKDATA{QVTASKDATA::kFreeMoney, 1};
  dispatchEvent("NTF_GET_FREE_MONEY_INFO_BEGIN");
  const auto listed = [task](const GetMoneyResult& result) {
    app->freeMoneyModel->setFreeMoneyInfo(result.items);
    dispatchEvent("NTF_TASK_FINISH", task.kind);
    // Points to the callback's own copy of the task, so a listener must copy what it wants to
    // keep.
    dispatchEvent("NTF_SHOW_TASK", &task);
  };
  app->webManager->doGetFreeMoney(
      request().overlay(false).onRefusal(failedAs("NTF_GET_FREE_MONEY_INFO_FAILED")).then(listed));
}

// Renews the stored list without the begin, task or failure events of doGetFreeMoney.
void FreeMoneyController::doGetFreeMoneySilent() {
  app->webManager->doGetFreeMoney(request().silent().afterFrame().then(
      [](const GetMoneyResult& result) { app->freeMoneyModel->setFreeMoneyInfo(result.items); }));
}

void FreeMoneyController::doGetChargeReward() {
  dispatchEvent("NTF_GET_CHARGE_MONEY_INFO_BEGIN");
  const auto credited = [](const ChargeRewardsResult& result) {
    // The reply's money is the gain and not the new balance: the same number is added here and
    // shown as the award.
    rewards::addBeans(result.money);
    app->freeMoneyModel->setItemStatusById(ChargeOffer);
    dispatchEvent("NTF_GET_CHARGE_MONEY_INFO_FINISH");
    dispatchEvent("EVT_SHOW_AWARD_ACTION", util::str_format("今日首次充值获赠%d豆", result.money));
  };
  app->webManager->doGetChargeRewards(
      request().overlay(false).onRefusal(failedAs("NTF_GET_CHARGE_MONEY_INFO_FAILED")).then(credited));
}

void FreeMoneyController::doGetShareReward(bool shared) {
  // Both tests come before the begin event, so no view starts waiting for a request that isn't
  // sent.
  if (!shared || app->freeMoneyModel->getFreeMoneyDataById(ShareOffer).status == Taken) return;
  dispatchEvent("NTF_GET_SHARE_MONEY_INFO_BEGIN");
  const auto credited = [](const ShareRewardsResult& result) {
    rewards::addBeans(result.money);
    app->freeMoneyModel->setItemStatusById(ShareOffer);
    dispatchEvent("NTF_GET_SHARE_MONEY_INFO_FINISH");
    dispatchEvent("EVT_SHOW_AWARD_ACTION", util::str_format("今日首次分享获赠%d豆", result.money));
  };
  app->webManager->doGetShareRewards(
      request().overlay(false).onRefusal(failedAs("NTF_GET_SHARE_MONEY_INFO_FAILED")).then(credited));
}

void FreeMoneyController::doGoodComment() {
  dispatchEvent("NTF_GET_GOODCOMMON_BEGIN");
  // Drops a wait that is still running, so that repeated events give one request. With events at 0
  // and 2 seconds it goes out at 5 seconds.
  engine::scheduler().unschedule(this, &FreeMoneyController::sendGoodComment);
  engine::scheduler().scheduleOnce(this, &FreeMoneyController::sendGoodComment, GoodCommentDelay);
}

void FreeMoneyController::sendGoodComment() {
  const auto credited = [](const GoodCommonResult& result) {
    rewards::addBeans(result.money);
    dispatchEvent("NTF_GET_GOODCOMMON_FINISH", result.money);
    // Goes back to doGetFreeMoney through the event, so the list shows the entry as the server now
    // has it.
    dispatchEvent("NTF_GET_FREE_MONEY");
  };
  app->webManager->doGoodCommon(
      request().overlay(false).onRefusal(failedAs("NTF_GET_GOODCOMMON_FAILED")).then(credited));
}

// Does nothing unless the share went through.
void FreeMoneyController::doGetBrokeReward(bool shared) {
  if (!shared) return;
  const auto credited = [](const FreeMoneyBrokeRewardResult& result) {
    // The whole list goes into the totals, while the text below speaks of the beans alone.
    rewards::applyPropTotals(result.proplist);
    int64_t beans = 0;
    for (const QVPROPCOSTINFO& prop : result.proplist) {
      // Several bean entries add up to one award: 300 and 200 beside another prop show as 500. The
      // sum stops at the limit instead of overflowing.
      if (prop.propid == prop::Beans) beans = util::addSaturated(beans, prop.changenum);
    }
    dispatchEvent("EVT_SHOW_AWARD_ACTION", util::str_format("分享获赠%lld豆", static_cast<long long>(beans)));
    dispatchEvent("EVT_FREEMONEYBROKEREWARD_FINISH");
  };
  app->webManager->doGetFreeMoneyBrokeReward(request().overlay(false).then(credited));
}

void FreeMoneyController::doGetBrokeOffer() {
  const auto offered = [](const FreeMoneyBrokeCfgResult& result) {
    // The list belongs to the reply, so a listener must copy it to use it after the event.
    dispatchEvent("NTF_BROKEN_INVITE", &result.proplist);
  };
  app->webManager->doGetFreeMoneyBrokeCfg(request().overlay(false).then(offered));
}

BrokenChargeController::BrokenChargeController() : BaseController("BrokenChargeController") {
  keepExecuteQuiet();
  handle({{"NTF_GET_BROKEN_CHARGE_INFO", &BrokenChargeController::doGetBrokenChargeInfo}});
}

void BrokenChargeController::doGetBrokenChargeInfo() {
  dispatchEvent("EVT_GET_BROKEN_CHARGE_BEGIN");
  const auto stored = [](const BrokenFirstResult& result) {
    app->brokenModel->setBrokenChargeInfo(result);
    dispatchEvent("EVT_GET_BROKEN_CHARGE_FINISH");
  };
  // The failure hook ends what the begin event started, so a waiting view hears of a failed
  // request as well.
  app->webManager->doGetBrokenChargeInfo(
      request()
          .silent()
          .onFailure([](const WebResult&) { dispatchEvent("EVT_GET_BROKEN_CHARGE_FAILED"); })
          .then(stored));
}
