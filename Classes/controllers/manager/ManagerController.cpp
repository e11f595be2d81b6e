/*
 * Sends the four penalties as web requests and turns their outcomes into toasts. The "EVT_"
 * entries pass a player's id to the web manager, and all four share the reply hook from
 * violationRequest. The "RLT_" entries word a result code for the one who asked, while the "NTF_"
 * entries word the news for the players. No state is kept between the events.
 */
#include "controllers/manager/ManagerController.h"

#include "app/Screens.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/HallStart.h"
#include "records/RoomType.h"
#include "web/WebManager.h"
#include "web/results/User.h"

ManagerController::ManagerController() : BaseController("ManagerController") {
  // The ids come as ints, and keep their sign when widened.
  handle({
      {"EVT_MANAGER_MUTE", [this](uint64_t id) { app->webManager->doBannedUser(id, violationRequest()); }},
      {"EVT_MANAGER_FROZEN", [this](uint64_t id) { app->webManager->doFreezeUser(id, violationRequest()); }},
      {"EVT_MANAGER_HEAD", [this](uint64_t id) { app->webManager->doPenalizeHead(id, violationRequest()); }},
      {"NTF_PROHIBIT_CHAT", onProhibitChatNotify},
      {"NTF_FROZEN_ACCOUNT", onFrozenNotify},
      {"RLT_PROHIBIT_CHAT", onProhibitChat},
      {"RLT_FROZEN_ACCOUNT", onFrozen},
      {"EVT_MANAGER_NICK", [this](uint64_t id) { app->webManager->doPenalizeNick(id, violationRequest()); }},
  });
}

// The server words the outcome itself.
WebCallback<ViolationsResult> ManagerController::violationRequest() {
  // The hook captures nothing and does not know which penalty was asked for, so the text must come
  // from the reply.
  return request().then([](const ViolationsResult& result) { toastNotice(result.message); });
}

void ManagerController::onProhibitChat(int result) {
  switch (result) {
    case 0: return toastNotice("禁言成功。");
    case 1: return toastNotice("该玩家已被禁言。");
    case 2: return toastNotice("该玩家当前未发言，请勿恶意禁言。");
    default: return toastNotice("禁言失败。");
  }
}

// Only 0 is a success; every other code gets the same failure text.
void ManagerController::onFrozen(int result) { toastNotice(result == 0 ? "冻结成功。" : "冻结失败。"); }

void ManagerController::onProhibitChatNotify(uint64_t userId) {
  // The player reads about himself as "you", and about another by the nick the user model
  // displays.
  const std::string subject =
      userId == app->userModel->getMyUserId() ? "您" : "玩家" + app->userModel->getDisplayedInfo(userId).nick;
  toastNotice(subject + "的账号已被管理员禁言！");
}

// At a private table whose hand has not started, the player is sent back to the hall, which tells him why.
void ManagerController::onFrozenNotify(uint64_t userId) {
  // Unlike a mute, the freezing of another player's account is not announced.
  if (userId != app->userModel->getMyUserId()) return;
  // Both conditions are needed: once the hand has started, or at another kind of table, the player
  // stays where he is and gets the toast below. The return keeps him from being told twice.
  if (app->roomModel->getCurrentRoomInfo().roomtype == kPrivyRoomType && !app->gameModel->isStarted())
    return screens::openHall(HallPage::Privy, HallTip::Frozen, true);
  toastNotice("您的账号已被管理员冻结！");
}
