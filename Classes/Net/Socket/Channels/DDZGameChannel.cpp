/*
 * Relays Dou Di Zhu traffic between the services, the event system and the running game. Outgoing
 * requests arrive as events and are handed to a service; incoming messages become events or calls
 * on the proxy. A table notification is split into items, and most of these update the user models
 * whether or not a game runs, so the proxy is fetched and tested for null where it is needed. A
 * table info change is the exception: without a proxy it is skipped whole.
 */
#include "Net/Socket/Channels/DDZGameChannel.h"

#include <cinttypes>

#include "DDZ/DDZFacade.h"
#include "DDZ/DDZMsgProxy.h"
#include "Engine/core/Log.h"
#include "Net/Socket/Channels/TableUsers.h"
#include "Net/Socket/Services/TableService.h"
#include "app/Application.h"
#include "models/table/GameTableModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "records/Unset.h"
#include "zudedIvizodez.pb.h"

namespace {

// NTFTrusteeship.code.
constexpr int TakenOver = 0;
constexpr int Released = 1;

// The running game's proxy, or null.
DDZMsgProxy* proxy() { return gddz ? gddz->msgProxy.get() : nullptr; }

// Message can't be deduced from the buffer, so the caller names it. Fields absent from the bytes
// read as their protobuf defaults.
template <class Message>
Message parsed(const std::string& buffer) {
  Message message;
  message.ParseFromString(buffer);
  return message;
}

// Both models hold an entry for the user, so both are cleared together. A leaving viewer doesn't
// pass through here: that case removes only the table user.
void forget(uint64_t userId) {
  app->userModel->removeTableUser(userId);
  app->userShowInfoModel->deleteUserShowInfo(userId);
}

}  // namespace

DDZGameChannel::DDZGameChannel() {
  addEventListener("EVT_DDZGAME_SEND_MSG", [](engine::Event* event) {
    engine::log::info("DDZGameChannel::onSendDDZGameMessage");
    // The body is passed on as an opaque string; only msgid tells the receiver how to read it.
    app->ddzGameService->sendDDZGameMessage(event->value()["msgid"].asInt(), event->value()["msgbody"].asString());
  });
  // These two only send the request. The proxy is told of a change in OnNTFTrusteeship.
  addEventListener("DDZ_EVT_TRUSTEESHIP", [] { app->tableService->SendTrusteeship(); });
  addEventListener("DDZ_EVT_UNTRUSTEESHIP", [] { app->tableService->SendUntrusteeship(); });
}

void DDZGameChannel::DoRejoinGame() { dispatchEvent("DDZ_EVT_REJOINGAME"); }

void DDZGameChannel::OnDDZGameMessage(const DDZGameMessage& message) {
  engine::log::info("DDZGameChannel::OnDDZGameMessage");
  if (DDZMsgProxy* game = proxy()) game->onRecvMsg(message.msgid(), message.msgbody());
}

void DDZGameChannel::OnConnectBad() { dispatchEvent("DDZ_NTF_CONNECT_BAD"); }
void DDZGameChannel::OnConnectBroken() { dispatchEvent("DDZ_NTF_CONNECT_BROKEN"); }
// Unlike its neighbours this event has no DDZ prefix: GameChannel dispatches the same name when
// its connection fails.
void DDZGameChannel::OnConnectFailed() { dispatchEvent("NTF_CLOSE_GAME"); }
void DDZGameChannel::OnReconnected() { dispatchEvent("DDZ_EVT_CHECK_INGAME"); }

void DDZGameChannel::OnNTFTrusteeship(const NTFTrusteeship& message) {
  engine::log::info("DDZGameChannel::OnNTFTrusteeship >>> u=%" PRIu64 ", code=%d", message.user_id(), message.code());
  DDZMsgProxy* game = proxy();
  if (!game) return;
  // Code 0 calls onTrusteeship and code 1 onUntrusteeship; another code changes nothing.
  if (message.code() == TakenOver) game->onTrusteeship(message.user_id());
  if (message.code() == Released) game->onUntrusteeship(message.user_id());
}

void DDZGameChannel::OnNTFTableEvent(const NTFTableEvent& message) {
  engine::log::info("DDZGameChannel::OnNTFTableEvent >>> len =%d", message.event_list_size());
  // Items are applied in list order, so a later one works on the users that an earlier one added
  // or removed.
  for (const TableEventItem& item : message.event_list()) {
    engine::log::info("DDZGameChannel::OnNTFTableEvent >>> %d", item.event_type());
    onTableEvent(item);
  }
}

void DDZGameChannel::onTableEvent(const TableEventItem& item) {
  const uint64_t user = item.user_id();
  const int seat = item.seat_id();
  DDZMsgProxy* game = proxy();
  switch (item.event_type()) {
    case TableEvent::SitDown:
      // The user enters the model before the proxy hears of the seat, so the proxy can already
      // look them up there.
      app->userModel->addTableUser(user, seat, TableIdentity::Player);
      engine::log::info("DDZGameChannel::OnEventSitDown >>> [userid=%" PRIu64 ", real seat=%d]", user, seat);
      if (game) game->onUserSit(user, seat);
      break;
    case TableEvent::Ready: engine::log::info("DDZGameChannel::OnEventReady >>> [userid=%" PRIu64 "]", user); break;
    case TableEvent::CancelReady:
      engine::log::info("DDZGameChannel::OnEventCancleReady >>> [userid=%" PRIu64 "]", user);
      break;
    // Standing up is only logged: the user stays among the table users until another event removes
    // them.
    case TableEvent::StandUp: engine::log::info("DDZGameChannel::OnEventStandUp >>> [userid=%" PRIu64 "]", user); break;
    case TableEvent::LeaveTable:
      forget(user);
      engine::log::info("DDZGameChannel::OnEventLeaveTable >>> [userid=%" PRIu64 "]", user);
      break;
    case TableEvent::ViewerJoins:
      engine::log::info("DDZGameChannel::OnEventViewJoinTable >>> [userid=%" PRIu64 "]", user);
      // A watcher holds no seat, hence Unset in the seat's place.
      app->userModel->addTableUser(user, Unset, TableIdentity::Watcher);
      break;
    case TableEvent::ViewerLeaves:
      engine::log::info("DDZGameChannel::OnEventViewLeaveTable >>> [userid=%" PRIu64 "]", user);
      app->userModel->removeTableUser(user);
      break;
    case TableEvent::KickOff: OnEventKickOff(item); break;
    case TableEvent::Offline: engine::log::info("DDZGameChannel::OnEventOffline >>> [userid=%" PRIu64 "]", user); break;
    case TableEvent::Reconnect:
      engine::log::info("DDZGameChannel::OnEventReconnect >>> [userid=%" PRIu64 "][seat=%d]", user, seat);
      app->userModel->addTableUser(user, seat, TableIdentity::Player);
      break;
    case TableEvent::GameStart: engine::log::info("DDZGameChannel::OnEventGameStart"); break;
    case TableEvent::GameInfoChange: table_users::updateGameInfo(item.pb_buffer()); break;
    case TableEvent::UserInfoChange: table_users::updateUserInfo(user, item.pb_buffer()); break;
    case TableEvent::TableInfoChange: OnEventTableInfoChange(item); break;
    case TableEvent::TableInfoShow: {
      QVUSERSHOWINFO info = table_users::addUserShow(user, item.pb_buffer());
      // The event carries a pointer to a local, valid only until this case ends; a listener must
      // copy what it wants to keep.
      dispatchEvent("SHOW_USER_SHOW", &info);
      break;
    }
    default: break;
  }
}

// The item's own user is the one who kicks; the one kicked is inside the buffer. With item user 5
// and KickInfo user 8, it is 8 who is forgotten.
void DDZGameChannel::OnEventKickOff(const TableEventItem& item) {
  const uint64_t kicked = parsed<KickInfo>(item.pb_buffer()).user_id();
  engine::log::info("DDZGameChannel::OnEventKickOff >>> [%" PRIu64 " kick %" PRIu64 "]", item.user_id(), kicked);
  forget(kicked);
  if (kicked == app->userModel->getMyUserId()) app->userModel->clearTableUsers();
  if (DDZMsgProxy* game = proxy()) game->onUserKickOff(item.user_id(), kicked);
}

void DDZGameChannel::OnEventTableInfoChange(const TableEventItem& item) {
  DDZMsgProxy* game = proxy();
  if (!game) return;
  const auto table = parsed<BaoHuangTableInfo>(item.pb_buffer());
  for (const TableInfoItem& entry : table.info_list()) {
    const uint64_t user = entry.user_id();
    // A negative seat means none: -1 becomes Unset, while 2 stays 2.
    const int seat = entry.seat_id() < 0 ? Unset : entry.seat_id();
    app->userModel->addTableUser(user, seat, entry.identity_type());
    // The states below concern seated players, so a watcher is only added to the user model.
    if (entry.identity_type() == TableIdentity::Watcher) continue;
    switch (entry.state_type()) {
      case GameTableModel::Seated:
      case GameTableModel::InHand:
      case GameTableModel::Ready: game->onUserSit(user, seat); break;
      case GameTableModel::Standing: break;
      // A state not named above takes the user out of the game table model; Standing leaves that
      // model alone.
      default: app->gameTableModel->deleteUser(user); break;
    }
  }
}
