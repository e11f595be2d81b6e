/*
 * Handles the connection and the table's answers for online Gouji, and binds the local player's
 * choice events to their handlers. Requests read the user, session and match info from the models
 * at the moment of the call, so these must be filled in first. An answer changes the models before
 * its events go out, so that listeners read the new state, and its result event is sent on failure
 * too. After an accepted rejoin the unanswered choice is sent once more.
 */
#include "Net/Socket/Channels/Game/GameChannel.h"

#include <cinttypes>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/Seating.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/TableService.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/values/OptionVO.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/ViewerModel.h"
#include "zudedIvizodez.pb.h"

using namespace game_channel;

namespace {

// The private-table answer that also counts as having joined.
constexpr int JoinedAsPrivy = 7;
constexpr int SilverTicket = 2002;

// Some result events carry this map and others, such as the RLT_PRIVY ones, the bare code; a
// listener has to read the form that its event uses.
engine::ValueMap result(int code) { return {{"rlt", code}}; }

}  // namespace

GameChannel* GameChannel::create() { return engine::make<GameChannel>(); }

GameChannel::GameChannel() { addListeners(); }

// The listeners call into this object through the captured pointer, so they have to go before it
// does.
GameChannel::~GameChannel() { removeAllEventListeners(); }

void GameChannel::addListeners() {
  // Shortens the binding of handlers that take an OptionVO. Events without a payload, and the
  // tribute's card move, are bound directly.
  const auto choice = [this](const char* name, void (GameChannel::*handler)(const OptionVO&)) {
    addEventListener(name, handler);
  };
  addEventListener("EVT_BUY_ANIM_END", [this] { onShowDeck(); });
  choice("NET_BUY_VALUE4", &GameChannel::onOptionBuy4);
  choice("NET_REVOLT", &GameChannel::onOptionRevolt);
  choice("NET_WANT_DOOR", &GameChannel::onOptionWantDoor);
  choice("NET_DECLARE", &GameChannel::onOptionDeclare);
  choice("NET_PLAY", &GameChannel::onOptionPlay);
  addEventListener("NET_PASS", [this] { onOptionPass(); });
  addEventListener("NET_COVER", [this] { onOptionCover(); });
  addEventListener("NET_GIVE", [this] { onOptionGive(); });
  choice("NET_BURN", &GameChannel::onOptionBurn);
  addEventListener("NET_BURN_NOT", [this] { onOptionBurnNot(); });
  addEventListener("SELECT_TRIBUTE_BACK", &GameChannel::onOptionTributeBack);
  addEventListener("NET_AUTO_PLAY", [this] { onOptionAutoPlay(); });
  addEventListener("NET_AUTO_TRIBUTE_BACK", [this] { onOptionAutoTributeBack(); });
}

void GameChannel::DoJoinGame() {
  const PKMATCHINFO match = app->remoteModel->getMatchInfo();
  app->tableService->SendJoinGame(app->userModel->getMyUserId(), app->remoteModel->getGameSession(), match.tableid,
                                  match.seatid);
}

void GameChannel::DoRejoinGame() {
  const PKMATCHINFO match = app->remoteModel->getMatchInfo();
  // Joining goes through the table service, but rejoining through the game service, with the same
  // four values.
  app->gameService->SendRejoinGame(app->userModel->getMyUserId(), app->remoteModel->getGameSession(), match.tableid,
                                   match.seatid);
}

// No seat is sent here or in DoPrivyJoinGame, only the table.
void GameChannel::DoViewerJoinTable() {
  app->tableService->SendViewerJoinTable(app->userModel->getMyUserId(), app->remoteModel->getGameSession(),
                                         app->remoteModel->getMatchInfo().tableid);
}

void GameChannel::DoPrivyJoinGame() {
  app->tableService->SendPrivyJoinGame(app->userModel->getMyUserId(), app->remoteModel->getGameSession(),
                                       app->remoteModel->getMatchInfo().tableid);
}

void GameChannel::OnConnectBad() { dispatchEvent("NTF_CONNECT_BAD"); }
void GameChannel::OnConnectBroken() { dispatchEvent("NTF_CONNECT_BROKEN"); }
void GameChannel::OnConnectFailed() { dispatchEvent("NTF_CLOSE_GAME"); }
// The controllers then decide whether to rejoin.
void GameChannel::OnReconnected() { dispatchEvent("EVT_CHECK_INGAME"); }

void GameChannel::OnRejoinGameAck(const ACKRejoinGame& message) {
  // A refused rejoin leaves the models alone and resends nothing, but its code still reaches the
  // listeners below.
  if (message.result_id() == 0) {
    app->remoteModel->setJoinState(0);
    resendMyOption();
    // The event is sent for either state, so a take-over display left from before the break is
    // corrected in both directions.
    dispatchEvent(app->gameModel->isTakenOver() ? "SHOW_TAKE_OVER" : "SHOW_CANCEL_TAKE_OVER");
  }
  dispatchEvent("RLT_REJOIN_GAME", result(message.result_id()));
}

// The answer that was on its way when the connection broke may never have arrived. Wanting the door and covering
// are not sent again.
void GameChannel::resendMyOption() {
  const QVMYOPTION mine = app->gameModel->getMyOption();
  // One Unset field is enough to mean that no complete answer is waiting, and nothing is sent.
  if (mine.option == Unset || mine.value == Unset || mine.automatic == Unset) return;
  // The answer goes out with the sequence number that the model keeps for it, not with a new one.
  const int seq = app->gameModel->getMyOptionTokenSeq();
  engine::log::info("resend my option=%d, value=%d, card size=%zu seq=%d", mine.option, mine.value, mine.cards.size(),
                    seq);
  GameService& game = *app->gameService;
  // Each request takes only the parts it needs: decisions send the value, a play or tribute back
  // the cards, and a pass or give just the sequence number.
  switch (mine.option) {
    case MyOption::Revolt: game.SendRevolt(mine.value, seq); break;
    case MyOption::Declare: game.SendDeclare(mine.value, seq); break;
    case MyOption::Play: game.SendPlayCards(mine.cards, seq); break;
    case MyOption::Pass: game.SendPassCards(seq); break;
    case MyOption::Give: game.SendGiveCards(seq); break;
    case MyOption::Burn: game.SendBurnCards(mine.value, seq); break;
    // Unset was ruled out above, so it can't be mistaken for an automatic answer in this test.
    case MyOption::TributeBack: game.SendTributeBack(mine.cards, seq, mine.automatic != 0); break;
    case MyOption::BuyValue4: game.SendBuy4(mine.value, seq); break;
    default: break;
  }
}

void GameChannel::OnReadyAck(const ACKReady& message) {
  if (message.result_id() == 0) app->remoteModel->setOnlineState(RemoteModel::Ready);
  dispatchEvent("RLT_READY", result(message.result_id()));
}

void GameChannel::OnEscapeAck(const ACKEscape& message) { dispatchEvent("RLT_ESCAPE", result(message.result_id())); }

void GameChannel::OnNTFEscape(const NTFEscape& message) {
  engine::log::info("GameChannel::OnNTFEscape >>> userid=%" PRIu64 ", type=%d", message.userid(), message.type());
}

void GameChannel::OnACKEscapeCostConfig(const ACKEscapeCostConfig& message) {
  app->gameModel->setEscapeCostConfig(message.scoremul(), message.moneymul());
  dispatchEvent("NTF_ESCAPE_COST_CONFIG");
}

// Code 0 sets the online state to Watching and counts as joined. Code 7 records itself as the join
// state and counts as joined too, leaving the online state alone. With another code neither
// happens, yet matching is finished, the old table's users are cleared and the chat and result
// events are still sent.
void GameChannel::OnPrivyJoinGameAck(const ACKPrivyJoinGame& message) {
  app->onlineModel->finishMatching();
  app->userModel->clearTableUsers();
  const int code = message.result_id();
  if (code == 0) app->remoteModel->setOnlineState(RemoteModel::Watching);
  if (code == JoinedAsPrivy) app->remoteModel->setJoinState(JoinedAsPrivy);
  if (code == 0 || code == JoinedAsPrivy) app->gameModel->setJoined(true);
  // Set before NTF_INIT_CHAT, so the chat is set up with this answer's permissions.
  app->gameModel->setAntiCheat(message.degree(), message.can_chat());
  if (code == 0 || code == JoinedAsPrivy) dispatchEvent("NTF_UPDATE_JOIN_GAME_STATE");
  dispatchEvent("NTF_INIT_CHAT");
  dispatchEvent("RLT_PRIVY_JOIN_GAME", code);
}

void GameChannel::OnViewerJoinTableAck(const ACKViewerJoinTable& message) {
  // Cleared whatever the answer, so no users of an earlier table remain.
  app->userModel->clearTableUsers();
  const bool ok = message.result_id() == 0;
  if (ok) {
    // The viewer status is set here but not in OnPrivyJoinGameAck, although both put the online
    // state to Watching.
    app->viewerModel->setMyViewStatus(ViewerModel::Watching);
    app->remoteModel->setOnlineState(RemoteModel::Watching);
    app->gameModel->setJoined(true);
  }
  app->gameModel->setAntiCheat(message.degree(), message.can_chat());
  if (ok) dispatchEvent("NTF_UPDATE_JOIN_GAME_STATE");
  dispatchEvent("NTF_INIT_CHAT");
  dispatchEvent("RLT_PRIVY_JOIN_VIEWER_GAME", message.result_id());
}

void GameChannel::OnViewerLeaveTableAck(const ACKViewerLeaveTable& message) {
  if (message.result_id() == 0) {
    // Only an accepted leave resets the watching state; after a refusal the player goes on
    // watching.
    app->remoteModel->setOnlineState(RemoteModel::NotAtTable);
    app->viewerModel->reset();
    dispatchEvent("NTF_HIDE_WATCH_TIP");
  }
  dispatchEvent("RLT_LEAVE", result(message.result_id()));
}

void GameChannel::OnPrivySitDownAck(const ACKPrivySitDown& message) {
  if (message.result_id() == 0) app->remoteModel->setOnlineState(RemoteModel::Seated);
  dispatchEvent("RLT_PRIVY_SIT_DOWN", message.result_id());
}

void GameChannel::OnPrivyStandUpAck(const ACKPrivyStandUp& message) {
  // Standing up returns the player to watching; it doesn't leave the table.
  if (message.result_id() == 0) app->remoteModel->setOnlineState(RemoteModel::Watching);
  dispatchEvent("RLT_PRIVY_STAND_UP", message.result_id());
}

void GameChannel::OnPrivyExchangeSeatAck(const ACKPrivyExchangeSeat& message) {
  if (message.result_id() == 0) app->remoteModel->setOnlineState(RemoteModel::Seated);
  dispatchEvent("RLT_PRIVY_EXCHANGE_SEAT", message.result_id());
}

void GameChannel::OnACKAheadLeave(const ACKAheadLeave& message) {
  // A refusal leaves the prop's count as it was, and only its code is passed on.
  if (message.code() == 0) app->propsDataModel->updatePropInfo(SilverTicket, message.curr(), 0, 0);
  dispatchEvent("RLT_PREPAY_LEAVE", message.code());
}

void GameChannel::OnNTFAheadLeave(const NTFAheadLeave& message) {
  app->gameTableModel->setPrepayUser(message.userid());
  // The model receives the whole user id, but the event only its lowBits, so the full id has to be
  // read from the model.
  dispatchEvent("NTF_PREPAY_LEAVE", lowBits(message.userid()));
}

void GameChannel::OnNTFAheadLeaveCfg(const NTFAheadLeaveCfg& message) {
  dispatchEvent("NTF_PREPAY_LEAVE_CFG", message.neednum());
}
