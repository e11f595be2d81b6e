/*
 * Carries the player from the hall into a room and asks the server about two kinds of
 * compensation. Entry by room id and quick entry share one request and one flag, so a second entry
 * is ignored while the first is unanswered. A granted entry writes beans, room and play type into
 * the models before its events go out, and the recorded room and type steer the next quick entry.
 * A refusal becomes an event.
 */
#include "controllers/hall/RoomController.h"

#include "Engine/core/Log.h"
#include "app/Screens.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/RoomType.h"
#include "records/TableEvents.h"
#include "web/WebManager.h"
#include "web/results/Room.h"

using engine::Value, engine::ValueMap;

namespace {

constexpr int TooFewBeans = 1132;
constexpr int StartInstead = 1136;

constexpr int CappedWinWithOffer = 2;  // The kind of capped win that earns an offer without the server's word.
constexpr int FirstChargeBeans = 20000;

// StartInstead is not reported as a failure: it sends "EVT_START" and nothing else. Other codes go
// out with their reason, and only TooFewBeans adds the two amounts, so a listener must check the
// code before reading them.
void onEnterRefused(const WebResult& result) {
  if (result.code == StartInstead) return EventWrapper::dispatchEvent("EVT_START", 0);
  ValueMap failure{{"code", result.code}, {"message", result.reason}};
  if (result.code == TooFewBeans) {
    failure["minmoney"] = Value(BaseController::getValue(result, "minmoney")).asInt();
    failure["mymoney"] = Value(BaseController::getValue(result, "money")).asInt();
  }
  EventWrapper::dispatchEvent("NTF_ENTER_FAILED", failure);
}

// A popup other than 0 means the server's own figures are shown. Otherwise only a win of type 2
// gets an offer, worked out from the game: 5000 deserved and 3000 received give a "lessmoney" of
// 2000.
void showWinLessOffer(const WinlessCheckResult& result) {
  const GameModel* game = app->gameModel;
  const bool fromServer = result.popup != 0;
  if (!fromServer && game->getWinLessType() != CappedWinWithOffer) return;
  const int firstCharge = app->remoteModel->hasFirstChargeChance() ? FirstChargeBeans : 0;
  EventWrapper::dispatchEvent(
      "SHOW_LESS_WIN_DIALOG",
      ValueMap{{"lessmoney", fromServer ? result.lessnum : game->getDeserveMoney() - game->getResultMoney()},
               {"purchasemoney", fromServer ? result.purchasenum : firstCharge},
               {"updatetime", fromServer ? result.updatetime : ""},
               {"winlesstype", game->getWinLessType()},
               {"extratype", fromServer ? 1 : 0}});
}

}  // namespace

RoomController::RoomController() : BaseController("RoomController") {
  handle({
      {"EVT_COMMON_ENTER", &RoomController::doCommonEnter},
      {"EVT_QUICK_ENTER", &RoomController::doQuickEnter},
      {"EVT_CHECK_FREE", &RoomController::doFreeCharge},
      {"EVT_CHECK_WINLESS", &RoomController::doWinLessCheck},
  });
}

void RoomController::doCommonEnter(int roomId) {
  engine::log::info("RoomController >>> 正常进入房间[roomid=%d]", roomId);
  // Returns before the selected room is changed, so the model keeps the room that the running
  // request asked for.
  if (enterInProgress_) return;
  app->roomModel->setSelectedRoomId(roomId);
  app->webManager->doCommonEnterRoom(roomId, enterRequest());
  dispatchEvent("NTF_ENTER_BEGIN");
}

void RoomController::doQuickEnter(std::optional<int> playType) {
  const int lastPlayType = app->localStorageModel->getRecordPlayType();
  if (playType) {
    engine::log::info("RoomController >>> 快速进入房间，已指定玩法类型[playtype=%d]", *playType);
  } else {
    engine::log::info("RoomController >>> 快速进入房间，未指定玩法类型");
    engine::log::info("RoomController >>> 获取本地记录玩法类型[roomtype=%d]", lastPlayType);
  }
  if (enterInProgress_) return;

  // An empty optional equals no int, so the recorded room is sent only when the caller names the
  // recorded type. With type 3 recorded, asking for 3 sends type 3 and the room, asking for 5
  // sends only 5, and asking for nothing sends only 3. With nothing asked and 0 recorded, the
  // request names no type.
  if (playType == lastPlayType) {
    app->webManager->doQuickEnterRoom(lastPlayType, app->localStorageModel->getRecordRoomId(), enterRequest());
  } else if (playType || lastPlayType != 0) {
    app->webManager->doQuickEnterRoom(playType.value_or(lastPlayType), enterRequest());
  } else {
    app->webManager->doQuickEnterRoom(enterRequest());
  }
  dispatchEvent("NTF_ENTER_BEGIN");
}

// The hall shows the overlay itself, at "NTF_ENTER_BEGIN".
WebCallback<EnterRoomResult> RoomController::enterRequest() {
  return request()
      .overlay(false)
      .holding(enterInProgress_)
      .logs("RoomController >>> 进入房间完成")
      .onRefusal(onEnterRefused)
      .then(&RoomController::onEntered);
}

void RoomController::onEntered(const EnterRoomResult& result) {
  app->userModel->updateMyQdou(result.money);
  // A room id below 1 means that the reply brought no room details, so only the id is set and the
  // model's own entry is used.
  if (result.roominfo.roomid < 1) {
    app->roomModel->setCurrentRoomId(result.roomid);
  } else {
    app->roomModel->updateRoomInfo(result.roominfo);
    app->roomModel->setCurrentRoom(result.roominfo);
  }
  // Read back from the model, since the reply may hold just an id. The record is written before
  // the events, so their listeners find it up to date.
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  app->localStorageModel->setRecordRoomId(room.roomid);
  app->localStorageModel->setRecordPlayType(room.playtype);

  dispatchEvent("NTF_ENTER_FINISH");
  dispatchEvent("EVT_MAMMON_CONFIG", 0);
  if (result.matchtype != kAutoMatchType) return dispatchEvent("EVT_AUTO_START");
  screens::openOnlineTable(true);
}

void RoomController::doFreeCharge() {
  engine::log::info("RoomController >>> 检查免充赠送");
  if (freeChargeInProgress_) return;
  const auto credit = [](const FreeChargeResult& result) {
    // The reply holds the amount given, not a new total as on entering a room: 1000 beans and a
    // gift of 3000 make 4000.
    app->userModel->updateMyQdou(app->userModel->getMyGameInfo().money + result.presentmoney);
    const FREECHARGEINFO relief{static_cast<uint64_t>(result.presentmoney), result.totaltimes, result.times};
    // The payload points to a local, which is gone once this callback returns.
    dispatchEvent("NTF_FREE_CHARGE", &relief);
  };
  app->webManager->doFreeCharge(
      request().silent().holding(freeChargeInProgress_).logs("RoomController >>> 检查免充赠送完成").then(credit));
}

void RoomController::doWinLessCheck() { app->webManager->doWinLessCheck(request().silent().then(showWinLessOffer)); }
