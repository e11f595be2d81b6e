/*
 * Runs the configuration, deposits, draws and records of Mammon against the web manager, with
 * MammonModel as the state that the views read. A draw is split in time: its reply stores the
 * award's sequence number and takes the cost from the shown deposits, and the scheduler calls
 * creditDraw later to credit the award. The two progress members are handed to their requests,
 * which hold them while they are pending. The configuration version goes out with both
 * configuration and draw requests, and a draw refused as stale leads to a quiet reload.
 */
#include "controllers/games/MammonController.h"

#include <algorithm>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "app/Screens.h"
#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/games/MammonModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "util/Format.h"
#include "web/WebManager.h"
#include "web/results/Mammon.h"

namespace {

// Of the configuration: 0 is a quiet refresh, 1 opens the dialog, any other refreshes its items.
constexpr int QuietMode = 0;
constexpr int DialogMode = 1;
constexpr int FeatureClosed = 3020;
constexpr int StaleConfig = 3033;
// The wait between a draw's reply and creditDraw; a shorter one would reveal the award while the
// animation still runs.
constexpr float DrawAnimationSeconds = 8.1f;
constexpr float NoticeHeight = 345;

// Every grade shows the same balance of deposits.
void setDeposits(int balance) {
  // Works on a copy, so the change counts only once setConfigs has written it back. A balance of
  // -5 is stored as 0.
  std::vector<QVMAMMONCONFIG> grades = app->mammonModel->getConfigs();
  for (QVMAMMONCONFIG& grade : grades) grade.depositmoney = std::max(balance, 0);
  app->mammonModel->setConfigs(grades);
}

void announceChange() {
  EventWrapper::dispatchEvent("NTF_MAMMON_BUTTON_UPDATE");
  EventWrapper::dispatchEvent("NTF_MAMMON_UPDATE_VIEW");
}

}  // namespace

MammonController::MammonController() : BaseController("MammonController") {
  handle({{"EVT_MAMMON_CONFIG", &MammonController::onConfig},
          {"EVT_MAMMON_DEPOSIT", &MammonController::doMammonDeposit},
          {"EVT_MAMMON_DRAW", &MammonController::doMammonDraw},
          {"EVT_MAMMON_RECORD", &MammonController::doGetMammonRecord}});
}

void MammonController::onConfig(std::optional<int> mode) {
  // An event that carries a mode goes straight through. One without a mode asks for the dialog,
  // and gets a toast while another configuration request is pending.
  if (mode) return doGetMammonConfig(*mode);
  if (configInProgress_) return screens::showToast("数据请求中，请稍后！", NoticeHeight, 3);
  doGetMammonConfig(DialogMode);
}

void MammonController::doGetMammonConfig(int mode) {
  engine::log::info("MammonController::doGetMammonConfig");
  const auto stored = [mode](const MammonConfigResult& result) {
    MammonModel* model = app->mammonModel;
    // An unchanged version keeps the stored grades and awards. The version is written together
    // with the data it describes, as the two must agree.
    if (result.ver != model->getConfigVersion()) {
      model->updateData(result.items, result.awardsets);
      model->setUrl(result.url);
      model->setConfigVersion(result.ver);
    }
    // Any accepted reply marks the feature open; only the refusal FeatureClosed marks it closed.
    model->setMammonFunctionOpen(true);
    dispatchEvent("NTF_MAMMON_BUTTON_SHOW");
    dispatchEvent("NTF_MAMMON_BUTTON_UPDATE");
    // Modes 0 and 2, for example, both end here; mode 1 goes on to the dialog, or to the toast if
    // the model has nothing to show.
    if (mode != DialogMode) return dispatchEvent("NTF_MAMMON_UPDATE_ITEM");
    if (model->isShowMammon()) return dispatchEvent("NTF_MAMMON_DIALOG_SHOW");
    screens::showToast("拜财神数据拉取失败，稍后再试！", NoticeHeight, 4);
  };
  const auto refused = [](const WebResult& result) {
    if (result.code == FeatureClosed) app->mammonModel->setMammonFunctionOpen(false);
  };
  WebRequest config = request();
  config.overlay(false).holding(configInProgress_).onRefusal(refused);
  // No mode shows an overlay, but only the quiet one is silent as well.
  if (mode == QuietMode) config.silent();
  app->webManager->doGetMammonConfig(app->mammonModel->getConfigVersion(), config.then(stored));
}

void MammonController::doMammonDeposit(const QVMAMMONDEPOSIT& deposit) {
  engine::log::info("MammonController::doMammonDeposit");
  const auto deposited = [](const MammonDepositResult& result) {
    // The reply's money is the new balance, not a difference. It is raised to 0 before the cast,
    // since -1 would turn into a huge unsigned number.
    app->userModel->updateMyQdou(static_cast<uint64_t>(std::max<int64_t>(result.money, 0)));
    setDeposits(result.totaldepositmoney);
    announceChange();
    dispatchEvent("NTF_MAMMON_DEPOSIT_UPDATE", result.depositmoney);
    // Only part of the win may have become credit: with 1000 won and 600 deposited, the tip names
    // 600. Equal amounts need no tip.
    if (result.depositmoney != result.winmoney) {
      dispatchEvent("NTF_MAMMON_DEPOSIT_TIP",
                    util::str_format("为保证继续游戏，本次拜财神只有%d豆转化为银票存入", result.depositmoney));
    }
  };
  // Captured by value below, so the handler outlives this method; the wrapper only logs the reason
  // before handing the result on.
  auto done = request().then(deposited);
  app->webManager->doMammonDeposit(deposit, [done](const MammonDepositResult& result) {
    engine::log::info("MammonController::onMammonDepositComplete >>> %s", result.reason.c_str());
    done(result);
  });
}

void MammonController::doMammonDraw(int grade) {
  engine::log::info("MammonController::doMammonDraw");
  // One draw at a time: a further tap is ignored until the pending request ends.
  if (drawInProgress_) return;
  const auto drawn = [this](const MammonDrawResult& result) {
    MammonModel* model = app->mammonModel;
    // creditDraw finds the award by this number, so it has to be stored before the timer is set.
    model->setSeqId(result.awards);
    model->setCost(result.cost);
    std::vector<QVMAMMONCONFIG> grades = model->getConfigs();
    // The cost comes off the balance that every grade shows, down to 0 at the least: 500 less a
    // cost of 800 gives 0, not -300.
    for (QVMAMMONCONFIG& each : grades) each.depositmoney = std::max(each.depositmoney - result.cost, 0);
    model->setConfigs(grades);
    engine::scheduler().scheduleOnce(this, &MammonController::creditDraw, DrawAnimationSeconds);
    announceChange();
    dispatchEvent("NTF_MAMMON_START_DRAW");
  };
  const auto failed = [this](const WebResult& result) {
    // With no reply to animate, creditDraw is never scheduled, so the drawing flag has to be
    // cleared here.
    app->mammonModel->setMammonning(false);
    // The reload brings in the new version for the next draw; this draw is not repeated.
    if (result.code == StaleConfig) doGetMammonConfig(QuietMode);
  };
  app->webManager->doMammonDraw(grade, app->mammonModel->getConfigVersion(),
                                request()
                                    .overlay(false)
                                    .holding(drawInProgress_)
                                    .logs("MammonController::onMammonDrawComplete")
                                    .onFailure(failed)
                                    .then(drawn));
}

void MammonController::creditDraw() {
  engine::scheduler().unschedule(this, &MammonController::creditDraw);
  MammonModel* model = app->mammonModel;
  model->setMammonning(false);
  const int seq = model->getSeqId();
  const QVMAMMONITEMS drawn = model->getMammonedItems(seq);
  // The sequence test makes sure the looked-up entry is the one drawn. Only a single award of
  // beans is added to the balance here.
  if (drawn.seq == seq && drawn.items.size() == 1 && drawn.items[0].id == prop::Beans) {
    // updateMyQdou takes a balance, so the win is added first: 1000 held and 300 won gives 1300.
    const uint64_t beans = app->userModel->getMyGameInfo().money + static_cast<uint64_t>(drawn.items[0].num);
    app->userModel->updateMyQdou(beans, static_cast<uint64_t>(model->getMammonRefreshTime()));
  }
  app->propsDataModel->updatePropInfoActive();
  // An award of several items is a set of stickers.
  dispatchEvent("NTF_MAMMON_HIDE",
                drawn.items.size() == 1 ? rewards::wonText(drawn.items[0].id, drawn.items[0].num) : "表情包x1");
}

void MammonController::doGetMammonRecord() {
  engine::log::info("MammonController::GetMammonRecord");
  const auto listed = [](const MammonRecordResult& result) {
    app->mammonModel->setMammonRecordInfo(result.items);
    dispatchEvent("NTF_MAMMON_RECORD");
  };
  app->webManager->doGetMammonRecord(request().logs("MammonController::onGetMammonRecordComplete").then(listed));
}
