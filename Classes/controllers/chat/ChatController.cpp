#include "controllers/chat/ChatController.h"

#include "config/Profile.h"
#include "models/session/LocalStorageModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/Shop.h"
#include "records/Unset.h"
#include "util/Format.h"
#include "util/TimeUtil.h"
#include "web/WebManager.h"
#include "web/results/Prop.h"

using engine::Value, engine::ValueMap;

namespace {

constexpr int CreditTooLow = -114;
constexpr int Banned = 1;
constexpr int AllMuted = 3;
constexpr int ChatDialog = 3;
constexpr int Watching = 1;
constexpr int AvatarOffer = 4;  // Where the purchase starts, for the shop.

void toast(const std::string& text) { BaseController::toastNotice(text); }

void reportLowCredit() { EventWrapper::dispatchEvent("NTF_CREDIT_LOW", "您的够级信用较低，暂时无法使用该功能。"); }

std::string duration(const Value& seconds) { return util::TimeUtil::GetSecondsIntoUnitTime(seconds.asInt()); }

// Ids come as ints: they keep their sign when widened.
uint64_t userIdOf(const Value& id) { return static_cast<uint64_t>(id.asInt64()); }

bool isMe(uint64_t userId) { return userId == app->userModel->getMyUserId(); }

// The answers that a chat line and a chat prop share.
bool onChatRefusal(const Value& result) {
  switch (result["resultid"].asInt()) {
    case Banned: toast(util::str_format("您已经被禁言，%s后解禁。", duration(result["time"]).c_str())); return true;
    case AllMuted: toast("全员禁言中"); return true;
    case CreditTooLow: reportLowCredit(); return true;
    default: return false;
  }
}

}  // namespace

ChatController::ChatController() : BaseController("ChatController") {
  handle({
      {"RLT_CUTOM_CHAT", onCustomChatResult},
      {"RLT_CHAT_PROP", onChatPropResult},
      {"NTF_CUSTOM_CHAT",
       [](const CHATITEM& line) {
         if (profile::isCustomChatEnabled()) onCustomChat(line);
       }},
      {"RLT_REPORT_CHAT", onReportChatResult},
      {"NTF_REPORT_CHAT", onReportChat},
      {"NTF_BAN_CHAT", onBanChat},
      {"EVT_GET_CHARM_CONFIG", [this](int value) { onGetCharmConfig(value == 0); }},
  });
}

// Every line goes into the history. A shielded chat shows only the player's own, and a sender he has reported is
// not shown until the report runs out.
void ChatController::onCustomChat(const CHATITEM& line) {
  app->chatModel->chat(line.userid, line.text, Unset);
  const bool shown = isMe(line.userid) || !app->localStorageModel->getChatShield();
  if (shown && !app->chatModel->isReported(line.userid)) dispatchEvent("SHOW_CUSTOM_CHAT", &line);
}

void ChatController::onCustomChatResult(const Value& result) {
  if (onChatRefusal(result)) return;
  if (result["resultid"].asInt() == 0) app->chatModel->clearMyLastChat();
  if (result["resultid"].asInt() == 2) toast("您初入够级江湖，历练历练才能发言哦");
}

void ChatController::onChatPropResult(const Value& result) { onChatRefusal(result); }

void ChatController::onReportChatResult(int result) {
  switch (result) {
    case 0: return toast("举报已提交，文明聊天感谢有你。");
    case 1: return toast("该玩家已被禁言，当前无法举报。");
    case 2: return toast("该玩家当前未发言，请勿恶意举报。");
    case 3: return toast("请勿重复举报");
    case CreditTooLow: return reportLowCredit();
    default: return;
  }
}

void ChatController::onReportChat(const Value& report) {
  if (!isMe(userIdOf(report["toid"]))) return;
  if (!app->memberModel->getMyMemberValid()) return toast("你聊天被举报，更多举报您将被禁言，请文明交流。");
  toast(util::str_format("你聊天被玩家（沐禾号%llu）举报，更多举报将被禁言，请文明交流。",
                         static_cast<unsigned long long>(userIdOf(report["fromid"]))));
}

void ChatController::onBanChat(const Value& ban) {
  const uint64_t userId = userIdOf(ban["userid"]);
  const std::string name = isMe(userId) ? "您" : "玩家" + app->userModel->getDisplayedInfo(userId).nick;
  toast(name + "被多人举报禁言" + duration(ban["time"]) + ", 文明聊天大家共同监督。");
}

// Failures are of no interest to the player.
void ChatController::onGetCharmConfig(bool immediate) {
  app->webManager->doGetCharmConfig(request().silent().then([](const CharmConfigResult& result) {
    app->propsDataModel->setCharmChangeVector(result.items);
  }),
                                    immediate);
}

ForceLookController::ForceLookController() : BaseController("ForceLookController") {
  handle({
      {"NTF_FORCE_LOOK_CHAT_RESULT", onForceLookResult},
      {"NTF_CHANGEAVATAR_YES", onAvatarCustomResult},
      {"NTF_CHANGEAVATAR_NO", [] { dispatchEvent("NTF_AVATAR_TYPE"); }},
  });
}

// A watcher may not chat, whatever the table allows.
void ForceLookController::onForceLookResult() {
  const bool chat = app->gameModel->isChatable() && app->viewerModel->getMyViewStatus() != Watching;
  dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"dialogid", ChatDialog}, {"chat", chat}});
}

// Custom avatars are for members; anybody else is offered the month's membership.
void ForceLookController::onAvatarCustomResult() {
  if (app->memberModel->getMyMemberValid()) return dispatchEvent("NTF_AVATAR_CUSTOM");
  const QVSHOPITEMINFO item = app->shopModel->getShopVipMonthInfo();
  const BuyRequest request{item, AvatarOffer, ShopModel::getDefaultBuyType(item)};
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}
