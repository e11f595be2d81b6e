// The seats of the table: who sits, stands, gets ready, leaves or is kicked, as NTFTableEvent reports it.
#include <cinttypes>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/Game/Seating.h"
#include "Net/Socket/Channels/TableUsers.h"
#include "game/rules/values/RoleVO.h"
#include "game/rules/values/UserVO.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/KickUserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "zudedIvizodez.pb.h"

using namespace game_channel;

namespace {

// The menu option that a seated player may use.
constexpr int SeatedMenuOption = 6;

// The caller names the message type, because nothing in the item itself tells which message its
// buffer holds. The type has to fit the event being handled: KickInfo for a kick,
// BaoHuangTableInfo for a table change.
template <class Message>
Message parsed(const TableEventItem& item) {
  Message message;
  message.ParseFromString(item.pb_buffer());
  return message;
}

// Shows what the user model holds for this id at the moment of the call, so callers record the
// user there first, as onUserSit does with addTableUser.
void showUser(uint64_t userId) {
  EventWrapper::dispatchEvent("SHOW_USER", UserVO::create(app->userModel->getDisplayedInfo(userId)));
}

}  // namespace

// Events are applied in list order and each one is finished before the next begins, so a later
// event works on the seats and states that an earlier one left.
void GameChannel::OnNTFTableEvent(const NTFTableEvent& message) {
  engine::log::info("GameChannel::OnNTFTableEvent >>> len =%d", message.event_list_size());
  for (const TableEventItem& item : message.event_list()) {
    engine::log::info("GameChannel::OnNTFTableEvent >>> %d", item.event_type());
    onTableEvent(item);
  }
}

// The event type decides which other fields count: the seat for sitting down and reconnecting,
// pb_buffer for events with a payload of their own, and only the user id for most of the rest.
void GameChannel::onTableEvent(const TableEventItem& item) {
  const uint64_t user = item.user_id();
  switch (item.event_type()) {
    case TableEvent::SitDown: OnEventSitDown(item); break;
    case TableEvent::Ready: onUserReady(user); break;
    case TableEvent::CancelReady: OnEventCancleReady(user); break;
    case TableEvent::StandUp: OnEventStandUp(user); break;
    case TableEvent::LeaveTable: OnEventLeaveTable(user); break;
    case TableEvent::ViewerJoins: OnEventViewJoinTable(user); break;
    case TableEvent::ViewerLeaves: OnEventViewLeaveTable(user); break;
    case TableEvent::KickOff: OnEventKickOff(item); break;
    case TableEvent::Offline: OnEventOffline(user); break;
    case TableEvent::Reconnect: OnEventReconnect(user, item.seat_id()); break;
    // The user id is not looked at: the end of a game puts the local player back to Seated,
    // whoever the event names.
    case TableEvent::GameEnd: app->remoteModel->setOnlineState(RemoteModel::Seated); break;
    case TableEvent::GameInfoChange: table_users::updateGameInfo(item.pb_buffer()); break;
    case TableEvent::UserInfoChange: table_users::updateUserInfo(user, item.pb_buffer()); break;
    case TableEvent::TableInfoChange: OnEventTableInfoChange(item); break;
    case TableEvent::TableInfoShow: OnEventTableInfoShow(item); break;
    case TableEvent::PrepareStart: OnEventPerpapeStart(item); break;
    case TableEvent::PrepareInterrupt: OnEventPerpapeInterrupt(); break;
    default: break;  // Logging in, joining and the start of a hand change nothing here.
  }
}

void GameChannel::OnEventSitDown(const TableEventItem& item) {
  const int seat = item.seat_id();
  // The local player's online state is set before the seat is checked, so it becomes Seated even
  // when the seat turns out to be invalid. Only the placing at the table is skipped then.
  if (isMe(item.user_id())) {
    app->remoteModel->setOnlineState(RemoteModel::Seated);
    if (isPrivyRoom()) {
      app->remoteModel->setPrivyGameSeatId(seat);
    } else {
      dispatchEvent("EVT_SEATED");
    }
  }
  if (!isSeat(seat)) {
    engine::log::info("GameChannel::OnEventSitDown >>> Invalid Seat");
    return;
  }
  onUserSit(item.user_id(), seat);
}

// Undoes Ready by going back to Seated. The seat itself is not touched, and no event is sent from
// here.
void GameChannel::OnEventCancleReady(uint64_t userId) {
  if (isMe(userId)) app->remoteModel->setOnlineState(RemoteModel::Seated);
  app->gameTableModel->updateUser(userId, GameTableModel::Seated);
}

void GameChannel::OnEventStandUp(uint64_t userId) {
  if (isMe(userId)) app->remoteModel->setOnlineState(RemoteModel::Watching);
  // The identity stays Player, so somebody who only stood up is not recorded as a watcher. Table
  // changes that report a real watcher pass Watcher to the same method.
  onUserStandUp(userId, TableIdentity::Player);
}

// The user is taken out of the table, user and show models before the events go out, so listeners
// that read those models on SHOW_SEAT_CHANGE no longer count him.
void GameChannel::OnEventLeaveTable(uint64_t userId) {
  app->gameTableModel->deleteUser(userId);
  app->userModel->removeTableUser(userId);
  app->userShowInfoModel->deleteUserShowInfo(userId);
  // A watcher sees the table through one user. When that user goes, 0 records that nobody is
  // followed, until onUserSit or a table change picks the user at real seat 0.
  if (isWatching() && app->viewerModel->getViewerId() == userId) app->viewerModel->setViewerId(0);
  dispatchEvent("SHOW_USER_LEAVE", lowBits(userId));
  dispatchEvent("SHOW_SEAT_CHANGE");
}

// A viewer is known to the table but has no seat: his state is Standing and his seat Unset.
void GameChannel::OnEventViewJoinTable(uint64_t userId) {
  app->gameTableModel->updateUser(userId, GameTableModel::Standing);
  app->userModel->addTableUser(userId, Unset, TableIdentity::Watcher);
}

void GameChannel::OnEventViewLeaveTable(uint64_t userId) {
  // The local player's own entries stay in the models when he stops viewing. OnEventLeaveTable has
  // no such exception.
  if (isMe(userId)) return;
  app->gameTableModel->deleteUser(userId);
  app->userModel->removeTableUser(userId);
  dispatchEvent("SHOW_SEAT_CHANGE");
}

// Two users are involved: the item's user id is the one who kicks, while the payload names the one
// who is kicked.
void GameChannel::OnEventKickOff(const TableEventItem& item) {
  const KickInfo kick = parsed<KickInfo>(item);
  const uint64_t kicker = item.user_id();
  const uint64_t kicked = kick.user_id();
  KickUserModel& kicks = *app->kickUserModel;
  // Both users are looked up before the deletions below, because the texts and dialogs still need
  // the kicked user's details. The flag tells the two apart: true for the kicked user, false for
  // the kicker.
  kicks.setUserInfo(app->userModel->getDisplayedInfo(kicked), true);
  kicks.setUserInfo(app->userModel->getDisplayedInfo(kicker), false);
  kicks.setShowInfo(app->userShowInfoModel->findUserShowInfo(kicked), true);
  kicks.setShowInfo(app->userShowInfoModel->findUserShowInfo(kicker), false);

  app->gameTableModel->deleteUser(kicked);
  app->userModel->removeTableUser(kicked);
  app->userShowInfoModel->deleteUserShowInfo(kicked);

  // The local player was thrown out, so the whole table is forgotten, not just one user. The early
  // return skips the leave and seat events, which concern those who remain.
  if (isMe(kicked)) {
    app->remoteModel->setOnlineState(RemoteModel::NotAtTable);
    app->userModel->clearTableUsers();
    dispatchEvent(
        "NTF_BE_KICKED",
        engine::ValueMap{{"kickuser", kicks.getKickUserNick()}, {"reason", kick.reason()}, {"type", kick.type()}});
    return;
  }
  dispatchEvent("SHOW_USER_LEAVE", lowBits(kicked));
  dispatchEvent("SHOW_SEAT_CHANGE");
  if (isMe(kicker)) {
    // Reason 0 tells the kicker that it worked. OnACKKickOff sends the same event with a non-zero
    // reason when the request failed.
    dispatchEvent("NTF_BEKICKED_BYUSER", engine::ValueMap{{"reason", 0}});
  } else if (app->userModel->isGameUserId(kicker)) {
    dispatchEvent("NTF_MUTEX_PROMPT_DIALOG",
                  kicks.getKickUserNick() + "不想与" + kicks.getBeKickUserNick() + "同桌游戏，被请出桌子。");
  }
}

// No model changes here: an offline user keeps his seat, and only the display is told.
void GameChannel::OnEventOffline(uint64_t userId) {
  engine::log::info("GameChannel::OnEventOffline >>> [userid=%" PRIu64 "]", userId);
  if (isMe(userId)) return;
  dispatchEvent("SHOW_USER_OFFLINE", lowBits(userId));
  dispatchEvent("SHOW_SEAT_CHANGE");
}

void GameChannel::OnEventReconnect(uint64_t userId, int seat) {
  engine::log::info("GameChannel::OnEventReconnect >>> [userid=%" PRIu64 "]", userId);
  // Sitting the user down again restores his seat and picture in one go. The local player and
  // invalid seats are passed over.
  if (!isMe(userId) && isSeat(seat)) onUserSit(userId, seat);
}

// Works in three passes, because onUserSit places users relative to a base seat. The first pass
// records the local player's own seat and the second finds whom a watcher follows, so that the
// third can place everybody. In a single pass, users listed ahead of the local player would be
// placed before his seat was known.
void GameChannel::OnEventTableInfoChange(const TableEventItem& item) {
  const BaoHuangTableInfo table = parsed<BaoHuangTableInfo>(item);
  for (const TableInfoItem& entry : table.info_list()) {
    if (!isMe(entry.user_id())) continue;
    // The server may send a negative seat for somebody without one. Every such value becomes
    // Unset, the one value that the seat checks compare with.
    app->userModel->addTableUser(entry.user_id(), entry.seat_id() < 0 ? Unset : entry.seat_id(), entry.identity_type());
    app->remoteModel->setOnlineState(entry.state_type());
    break;
  }
  if (isWatching()) {
    for (const TableInfoItem& entry : table.info_list()) {
      // Real seat 0 is the fixed viewpoint of a watcher, as in onUserSit. If nobody sits there,
      // the viewer id keeps its former value.
      if (entry.seat_id() != 0) continue;
      app->viewerModel->setViewerId(entry.user_id());
      break;
    }
  }
  for (const TableInfoItem& entry : table.info_list()) {
    const uint64_t user = entry.user_id();
    engine::log::info("GameChannel::OnEventTableInfoChange >>> userid=%" PRIu64 ", seat=%d, state=%d, identity=%d",
                      user, entry.seat_id(), entry.state_type(), entry.identity_type());
    if (isMe(user)) app->remoteModel->setOnlineState(entry.state_type());
    // Identity goes before state: a watcher is stood up whatever state his entry carries, so the
    // switch below only sees users with another identity.
    if (entry.identity_type() == TableIdentity::Watcher) {
      onUserStandUp(user, TableIdentity::Watcher);
      continue;
    }
    switch (entry.state_type()) {
      case GameTableModel::Seated: onUserSit(user, entry.seat_id()); break;
      case GameTableModel::Ready:
        // Sitting comes first so that SHOW_READY reaches the display after the user has been
        // placed.
        onUserSit(user, entry.seat_id());
        onUserReady(user);
        break;
      case GameTableModel::InHand:
        app->gameTableModel->updateUser(user, GameTableModel::InHand);
        onUserSit(user, entry.seat_id());
        break;
      case GameTableModel::Standing: onUserStandUp(user, entry.identity_type()); break;
      default: app->gameTableModel->deleteUser(user); break;
    }
  }
}

void GameChannel::OnEventTableInfoShow(const TableEventItem& item) {
  QVUSERSHOWINFO info = table_users::addUserShow(item.user_id(), item.pb_buffer());
  // Listeners get the address of a local value and have to copy whatever they want to keep after
  // the dispatch.
  dispatchEvent("SHOW_USER_SHOW", &info);
}

void GameChannel::OnEventPerpapeStart(const TableEventItem& item) {
  const GamePrepareCfg prepare = parsed<GamePrepareCfg>(item);
  engine::log::info("GameChannel::OnEventPerpapeStart >>> [time=%d]", prepare.time());
  dispatchEvent("NTF_SHOW_PREPAPE_TIP", prepare.time());
}

void GameChannel::OnEventPerpapeInterrupt() {
  engine::log::info("GameChannel::OnEventPerpapeInterrupt");
  dispatchEvent("NTF_HIDE_PREPAPE_TIP");
}

// Records the seat in both models first, since the base seat and the screen seats worked out below
// depend on them. Then it places the user and, if the viewpoint itself moved, everybody else too.
void GameChannel::onUserSit(uint64_t userId, int realSeat) {
  app->gameTableModel->updateUserSeated(userId, realSeat);
  app->userModel->addTableUser(userId, realSeat, TableIdentity::Player);

  // The base is the seat from which the table is seen: the local player's own, or 0 for a watcher.
  // It stays Unset when he neither sits nor watches, and then no SHOW_ROLE is sent.
  int base = app->userModel->getMySeatId();
  if (isWatching()) {
    base = 0;
    if (realSeat == 0) app->viewerModel->setViewerId(userId);
  }
  engine::log::info("GameChannel::onUserSit >>>[userid=%" PRIu64 ", seatid=%d, my seat=%d]", userId, realSeat, base);

  int seat = Unset;
  if (base != Unset) {
    seat = seatOf(userId);
    engine::log::info("GameChannel::onUserSit >>> base on my seat topo[topo=%d]", seat);
    dispatchEvent("SHOW_ROLE", RoleVO::create(seat, userId));
    // The table is seen from a new seat: everybody else is placed again.
    if (isMe(userId) || (isWatching() && app->viewerModel->getViewerId() == userId)) {
      for (const int other : AllSeats) {
        const uint64_t sitter = app->gameTableModel->getUserSeated(other);
        // A sitter of 0 means an empty seat, and the user who just sat down was already placed
        // above.
        if (sitter == 0 || sitter == userId) continue;
        dispatchEvent("SHOW_ROLE", RoleVO::create(seatOf(sitter), sitter));
        showUser(sitter);
        if (app->gameTableModel->getUserState(sitter) == GameTableModel::Ready) {
          dispatchEvent("SHOW_READY", lowBits(sitter));
        }
      }
    }
  }
  // Private rooms also show the real seats, which need no base, so this happens even if the local
  // player has no seat yet.
  if (isPrivyRoom()) {
    dispatchEvent("SHOW_SEAT", RoleVO::create(realSeat, userId));
    dispatchEvent("SHOW_SEAT_MOVE");
  }
  if (seat == Unset) engine::log::info("GameChannel::onUserSit >>> real seat[topo=%d]", realSeat);
  showUser(userId);
  dispatchEvent("SHOW_SEAT_CHANGE");
  if (isMe(userId)) dispatchEvent("EVT_MENUOPT_ENABLE", SeatedMenuOption);
}

void GameChannel::onUserStandUp(uint64_t userId, int identity) {
  engine::log::info("GameChannel::onUserStandUp >>> [userid=%" PRIu64 "]", userId);
  app->userModel->addTableUser(userId, Unset, identity);
  app->gameTableModel->updateUser(userId, GameTableModel::Standing);
  dispatchEvent("SHOW_STAND_UP", UserVO::create(app->userModel->getDisplayedInfo(userId)));
  // At a private table the local player may choose a seat again once he stands; onUserReady takes
  // that away. With the switch off and no seat, positionOf also uses the private seat positions
  // for props.
  if (isMe(userId) && isPrivyRoom()) {
    app->gameModel->setExpSwitch(false);
    dispatchEvent("EVT_PRIVY_ENABLE_SITDOWN", true);
    engine::log::info("GameChannel::onUserStandUp >>> enable sit down");
  }
  if (isWatching() && app->viewerModel->getViewerId() == userId) app->viewerModel->setViewerId(0);
  dispatchEvent("SHOW_SEAT_CHANGE");
}

// Serves both the single Ready event and the ready users of a table change, so it has to work for
// any user, with extra steps for the local player only.
void GameChannel::onUserReady(uint64_t userId) {
  engine::log::info("GameChannel::onUserReady >>> [userid=%" PRIu64 "]", userId);
  app->gameTableModel->updateUser(userId, GameTableModel::Ready);
  dispatchEvent("SHOW_READY", lowBits(userId));
  if (isMe(userId) && isPrivyRoom()) {
    dispatchEvent("EVT_PRIVY_ENABLE_SITDOWN", false);
    engine::log::info("GameChannel::onUserReady >>> disable sit down");
  }
}
