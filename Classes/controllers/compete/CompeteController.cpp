#include "controllers/compete/CompeteController.h"

#include "DDZ/DDZFacade.h"
#include "Engine/core/Log.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/CompeteService.h"
#include "models/table/CompeteModel.h"
#include "models/user/UserModel.h"
#include "records/CompeteProgress.h"
#include "web/WebManager.h"
#include "web/results/Compete.h"

using engine::ValueMap;

namespace {

constexpr int EndOfDay = 1;  // The kick reason when today's competitions are over.

CompeteModel* compete() { return app->competeModel; }

}  // namespace

CompeteController::CompeteController() : BaseController("CompeteController") {
  handle({
      {"EVT_COMPETE_OPTION", &CompeteController::onBegin},
      {"EVT_COMPETE_SCHEDULE", onCompeteSchedule},
      {"EVT_COMPETE_RESULT",
       [] {
         engine::log::info("CompeteController::onCompeteResult");
         dispatchEvent("NTF_COMPETE_RESULT");
       }},
      {"EVT_COMPETE_BEKICKED", onMyBeKicked},
      {"EVT_LOCAL_COMPETE_GAME", onLocalCompeteGame},
  });
}

void CompeteController::onBegin(int option) {
  dispatchEvent("NTF_COMPETE_BEGIN", option);
  switch (option) {
    case OpenHall: return doGetCompeteConfig(option);
    case RefreshConfig: dispatchEvent("NTF_COMPETE_BEGIN", OpenHall); return doGetCompeteConfig(option);
    case Apply:
      compete()->setAutoJoin(false);
      return app->competeService->SendJoinCompete(app->userModel->getMyUserId(), compete()->getCompeteId(),
                                                  compete()->getApplyType());
    case Leave:
    case LeaveWaiting: return app->competeService->SendLeaveCompete();
    case Quit: return app->competeService->SendQuitCompete();
    case Records: dispatchEvent("NTF_COMPETE_BEGIN", Records); return doGetCompeteRecord();
    default: return;
  }
}

// The views wait under "NTF_COMPETE_BEGIN".
void CompeteController::doGetCompeteConfig(int option) {
  app->webManager->doGetCompeteConfig(request().overlay(false).always(
      [this, option](const CompeteConfigResult& result) { onGetCompeteConfigComplete(result, option); }));
}

void CompeteController::onGetCompeteConfigComplete(const CompeteConfigResult& result, int option) {
  engine::log::info("CompeteController::onGetCompeteConfigComplete >>> code=%d", result.code);
  if (!result.succeeded()) {
    if (option == OpenHall) return onFailed(result);
    // A refresh fails silently, but for a common error; the views stop waiting all the same.
    isCommonError(result);
    return dispatchEvent("NTF_COMPETE_FAILED", std::string());
  }
  if (option == OpenHall) {
    compete()->reset();
    compete()->setInfos(result.infos);
    return dispatchEvent("NTF_COMPETE_FINISH", OpenHall);
  }
  // The current competition is chosen again, so that what it copied of the configuration is fresh.
  compete()->setInfos(result.infos);
  if (const int id = compete()->getCompeteId(); id >= 0) compete()->setCompeteId(id);
  if (const QVCOMPETESCHEDULE schedule = compete()->getSchedule(); schedule.processid >= 0)
    compete()->setSchedule(schedule);
  dispatchEvent("NTF_COMPETE_REFRESHCONF");
}

void CompeteController::doGetCompeteRecord() {
  app->webManager->doGetCompeteRecord(request().overlay(false).always(&CompeteController::onGetCompeteRecordComplete));
}

void CompeteController::onGetCompeteRecordComplete(const CompeteRecordResult& result) {
  engine::log::info("CompeteController::onGetCompeteRecordComplete >>> code=%d", result.code);
  if (!result.succeeded()) return onFailed(result);
  compete()->setRecords(result.records);
  dispatchEvent("NTF_COMPETE_FINISH", Records);
}

// The views show the server's reason, or nothing after a common error, which is reported.
void CompeteController::onFailed(const WebResult& result) {
  dispatchEvent("NTF_COMPETE_FAILED", isCommonError(result) ? "" : result.reason);
}

void CompeteController::onCompeteSchedule() {
  const QVCOMPETESCHEDULE schedule = compete()->getSchedule();
  engine::log::info("CompeteController::onCompeteSchedule >>> %d", schedule.playing);
  if (schedule.playing) return dispatchEvent("DDZ_NTF_COMPETE_BEGIN");
  if (schedule.processid == 0 && schedule.games == 1) return;
  dispatchEvent("DDZ_NTF_COMPETE_BEGIN");
  dispatchEvent("NTF_COMPETE_SCHEDULE");
  dispatchEvent("NTF_COMPETE_REMOVE");
}

void CompeteController::onMyBeKicked(int reason) {
  engine::log::info("CompeteController::onMyBeKicked >>> reason =%d", reason);
  DDZFacade::finalize();
  app->onlineModel->destroyDDZGameChannel();
  dispatchEvent("NTF_COMPETE_BEKICKED", ValueMap{{"content", reason == EndOfDay ? "今日比赛己结束，明日再来吧。"
                                                                                : "比赛服务器开小差了，请稍后重试。"},
                                                 {"btntext", "我知道了"}});
}

// Back from a competition's table: a board that was shown asks only for a refresh.
void CompeteController::onLocalCompeteGame() {
  if (!compete()->getBoard()) return dispatchEvent("EVT_COMPETE_OPTION", OpenHall);
  compete()->setBoard(false);
  dispatchEvent("EVT_COMPETE_OPTION", RefreshConfig);
}
