/*
 * Translates between protobuf bodies and the events of the table, in both directions. Requests
 * arrive as events, are serialized and leave through sendMsg as one event with an id and a body.
 * Server messages enter at onRecvMsg, which picks a handler by id; the handler parses the body,
 * writes to the models where needed and dispatches plain records. Those records live on the
 * handler's stack, so a listener must copy what it wants to keep. The order of writes and events
 * matters, because the table's controller reads the models while it handles an event.
 */
#include "DDZ/DDZMsgProxy.h"

#include <cinttypes>
#include <map>

#include "DDZ/DDZFacade.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "Engine/core/Log.h"
#include "Net/Socket/Services/DDZGameService.h"
#include "app/Application.h"
#include "ddzProtocol.pb.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "records/TableEvents.h"
#include "util/WindowUtil.h"

namespace {

// The inner ids of what the client sends.
namespace Request {
// These are bare numbers, while the ids that come in carry a high part. The answer to Chat, 14,
// arrives as 0x0200000E, whose low byte is 14 again.
inline constexpr int Bid = 4;
inline constexpr int Lead = 6;
inline constexpr int Follow = 7;
inline constexpr int DealFinished = 13;
inline constexpr int Chat = 14;
inline constexpr int UseProp = 15;
inline constexpr int VipChat = 16;
inline constexpr int Rejoin = 18;
}  // namespace Request

constexpr int Seats = 3;
// My head sits higher than the corner from which the others' effects start.
constexpr float LocalSeatRise = 60;

// As the transport reads every frame: what the server leaves out, a required field too, is read as the default.
template <class Message>
Message parsed(const std::string& body) {
  Message message;
  message.ParsePartialFromString(body);
  return message;
}

Cards cardsOf(const google::protobuf::RepeatedField<int32_t>& ids) { return {ids.begin(), ids.end()}; }

engine::Vec2 positionOf(int topoSeat) {
  // The index is not checked here, so callers ask isSeat first: a user without a place at the
  // table has seat -1.
  engine::Vec2 position = DDZGameConfig::posRoles[topoSeat];
  // The rise follows the window's scale: with a scaleFit of 1.5 the local head is lifted by 90.
  if (topoSeat == 0) position.y += LocalSeatRise * util::WindowUtil::scaleFit;
  return position;
}

bool isSeat(int topoSeat) { return topoSeat >= 0 && topoSeat < Seats; }

uint64_t myUserId() { return gddz->seatModel->getMyUserId(); }

// The server's token types, by what the controller calls them.
int tokenType(int serverType) {
  // The numbers differ from the enum's, so a plain cast would mix up the turns: server type 2
  // becomes FirstLead, which is 4, and server type 3 becomes Lead, which is 2. With Unknown the
  // controller stores the token but offers no turn.
  switch (serverType) {
    case 1: return DDZTOKEN::CallLord;
    case 2: return DDZTOKEN::FirstLead;
    case 3: return DDZTOKEN::Lead;
    case 4: return DDZTOKEN::Follow;
    default: return DDZTOKEN::Unknown;
  }
}

}  // namespace

DDZMsgProxy* DDZMsgProxy::create(const std::string& sendEventName) { return engine::make<DDZMsgProxy>(sendEventName); }

DDZMsgProxy::DDZMsgProxy(std::string sendEventName) : sendEventName_(std::move(sendEventName)) { addListeners(); }

void DDZMsgProxy::addListeners() {
  addEventListener("DDZ_EVT_LEGAL_JDZ", [this](engine::Event* event) {
    REQDDZJDZ bid;
    bid.set_score(event->asInt());
    sendMsg(Request::Bid, bid.SerializeAsString());
  });
  addEventListener("DDZ_EVT_LEGAL_PLAY", [this](engine::Event* event) {
    Cards cards;
    for (const engine::Value& card : event->value().asList()) cards.push_back(card.asInt());
    // The stored token decides which message carries the cards. It was written by the controller's
    // onToken when my turn began.
    const int token = gddz->gameModel->getTokenType();
    if (token == DDZTOKEN::Lead || token == DDZTOKEN::FirstLead) {
      REQDDZPlay lead;
      lead.mutable_cardid()->Add(cards.begin(), cards.end());
      // A lead names its pattern. The controller puts it into the deck model just before it
      // dispatches this event; a follow sends just the cards.
      lead.set_pattern(gddz->deckModel->getPattern());
      sendMsg(Request::Lead, lead.SerializeAsString());
    } else {
      REQDDZFollow follow;
      follow.mutable_cardid()->Add(cards.begin(), cards.end());
      sendMsg(Request::Follow, follow.SerializeAsString());
    }
  });
  // A pass is a follow with an empty card list, under the same id.
  addEventListener("DDZ_EVT_LEGAL_PASS", [this] { sendMsg(Request::Follow, REQDDZFollow().SerializeAsString()); });
  addEventListener("DDZ_EVT_DEAL_FINISH", [this] { sendMsg(Request::DealFinished, ""); });
  addEventListener("DDZ_EVT_CHAT", [this](engine::Event* event) {
    REQDDZChat chat;
    chat.set_chat_msg_id(event->asInt());
    sendMsg(Request::Chat, chat.SerializeAsString());
  });
  addEventListener("DDZ_EVT_USE_PROP", [this](engine::Event* event) {
    const DDZPROPUSE* use = event->payload<DDZPROPUSE>();
    // An event that carries no such record sends nothing.
    if (!use) return;
    REQDDZUseProp prop;
    prop.set_to_user_id(use->toUserId);
    prop.set_prop_id(use->propId);
    prop.set_prop_num(use->propNum);
    sendMsg(Request::UseProp, prop.SerializeAsString());
  });
  addEventListener("DDZ_EVT_VIP_EXPRESS", [this](engine::Event* event) {
    REQDDZVipChat chat;
    chat.set_chat_msg_id(event->asInt());
    sendMsg(Request::VipChat, chat.SerializeAsString());
  });
  addEventListener("DDZ_EVT_REJOINGAME", [this] {
    engine::log::info("DDZMsgProxy::SendRejoinGame");
    const PKMATCHINFO match = app->remoteModel->getMatchInfo();
    REQDDZRejoinGame rejoin;
    rejoin.set_user_id(app->userModel->getMyUserId());
    rejoin.set_session_key(app->remoteModel->getGameSession());
    rejoin.set_client_version(0);
    rejoin.set_table_id(match.tableid);
    rejoin.set_seat_id(match.seatid);
    // The number of the last message received goes along with the request, narrowed to 32 bits.
    rejoin.set_seq_id(static_cast<int32_t>(app->ddzGameService->GetLastReceivedMsgSeqId()));
    sendMsg(Request::Rejoin, rejoin.SerializeAsString());
  });
}

void DDZMsgProxy::onRecvMsg(int msgId, const std::string& body) {
  engine::log::info("DDZMsgProxy::onRecvMsg");
  using Handler = void (DDZMsgProxy::*)(const std::string&);
  // Built once, at the first message. The answers to a chat, a prop and a VIP chat share a
  // handler, as they are read with the same message type. A new server message needs an entry
  // here, a handler and nothing else in the dispatch.
  static const std::map<int, Handler> Handlers{
      {0x0200000E, &DDZMsgProxy::onChatAnswer}, {0x0200000F, &DDZMsgProxy::onChatAnswer},
      {0x02000010, &DDZMsgProxy::onChatAnswer}, {0x02000012, &DDZMsgProxy::onRejoinAnswer},
      {0x04000001, &DDZMsgProxy::onGameInit},   {0x04000002, &DDZMsgProxy::onDeal},
      {0x04000003, &DDZMsgProxy::onToken},      {0x04000004, &DDZMsgProxy::onBid},
      {0x04000005, &DDZMsgProxy::onLord},       {0x04000006, &DDZMsgProxy::onPlay},
      {0x04000007, &DDZMsgProxy::onFollow},     {0x04000008, &DDZMsgProxy::onResult},
      {0x04000009, &DDZMsgProxy::onAbandon},    {0x0400000A, &DDZMsgProxy::onMultiple},
      {0x0400000B, &DDZMsgProxy::onBoardInfo},  {0x0400000E, &DDZMsgProxy::onChat},
      {0x0400000F, &DDZMsgProxy::onProp},       {0x04000010, &DDZMsgProxy::onVipChat},
      {0x04000011, &DDZMsgProxy::onCharm},
  };
  if (const auto handler = Handlers.find(msgId); handler != Handlers.end()) (this->*handler->second)(body);
}

void DDZMsgProxy::sendMsg(int msgId, const std::string& body) {
  // The body is raw protobuf bytes held in a string. It may contain zero bytes, so a listener must
  // not treat it as text that ends at the first zero.
  dispatchEvent(sendEventName_, engine::ValueMap{{"msgid", msgId}, {"msgbody", body}});
}

void DDZMsgProxy::onUserSit(uint64_t userId, int realSeat) { gddz->seatModel->setRealSeatUser(realSeat, userId); }

void DDZMsgProxy::onUserKickOff(uint64_t, uint64_t kickedId) {
  // Another player's removal leaves the seats as they are; my own empties them.
  if (kickedId == myUserId()) gddz->seatModel->reset();
}

void DDZMsgProxy::onTrusteeship(uint64_t userId) {
  // The event goes out for whichever player is taken over, while the flag in the game model tracks
  // me alone. It is set after the event, so a listener that asks the model still gets the old
  // value.
  dispatchEvent("DDZ_NTF_TRUSTEESHIP", static_cast<int64_t>(userId));
  if (userId == myUserId()) gddz->gameModel->setTakenOver(true);
}

void DDZMsgProxy::onUntrusteeship(uint64_t userId) {
  dispatchEvent("DDZ_NTF_UNTRUSTEESHIP", static_cast<int64_t>(userId));
  if (userId != myUserId()) return;
  DDZGameModel& game = *gddz->gameModel;
  game.setTakenOver(false);
  // The options of my turn come back.
  if (game.getTokenUserId() == userId) {
    // Rebuilt from the token in the game model. It runs through the controller's onToken like a
    // new one, so the prompts are worked out again and a prepared play is dropped.
    DDZTOKEN token{game.getTokenType(), game.getTokenTime(), userId};
    dispatchEvent("DDZ_EVT_TOKEN", &token);
  }
}

void DDZMsgProxy::onChatAnswer(const std::string& body) {
  const auto answer = parsed<ACKDDZCustomChat>(body);
  engine::log::info("DDZMsgProxy::onACKChatProp >>> id=%d, time=%d", answer.result_id(), answer.time_left());
  dispatchEvent("RLT_CHAT_PROP", engine::ValueMap{{"resultid", answer.result_id()}, {"time", answer.time_left()}});
}

void DDZMsgProxy::onRejoinAnswer(const std::string& body) {
  const int result = parsed<ACKDDZRejoinGame>(body).result_id();
  engine::log::info("DDZMsgProxy::OnRejoinGameAck>>>>>>>>>%d", result);
  if (result == 0) {
    DDZGameModel& game = *gddz->gameModel;
    game.setGameProcess(true);
    dispatchEvent(game.isTakenOver() ? "DDZ_NTF_TRUSTEESHIP" : "DDZ_NTF_UNTRUSTEESHIP",
                  static_cast<int64_t>(myUserId()));
    DDZTOKEN token{game.getTokenType(), game.getTokenTime(), game.getTokenUserId()};
    dispatchEvent("DDZ_EVT_TOKEN", &token);
  }
  // Sent for success and refusal alike, as the last step: the controller waits for it to end the
  // attempt or to ask again.
  dispatchEvent("DDZ_RLT_REJOIN_GAME", engine::ValueMap{{"rlt", result}});
}

void DDZMsgProxy::onGameInit(const std::string&) {
  // The models are emptied before the event, so its listeners find nothing of the previous hand.
  gddz->gameModel->clear();
  gddz->deckModel->reset();
  dispatchEvent("DDZ_EVT_GAME_START");
}

void DDZMsgProxy::onDeal(const std::string& body) {
  const auto deal = parsed<NTFDDZDeal>(body);
  DDZCARDS cards{static_cast<uint64_t>(deal.userid()), cardsOf(deal.cardid())};
  dispatchEvent("DDZ_EVT_DECK", &cards);
}

void DDZMsgProxy::onToken(const std::string& body) {
  const auto token = parsed<NTFDDZToken>(body);
  announceToken({token.userid().begin(), token.userid().end()}, token.type(), token.time());
}

void DDZMsgProxy::announceToken(const std::vector<uint64_t>& users, int serverType, int time) {
  // A message may name several users. Two users give two events and two runs of the controller's
  // onToken, in the order of the list; an empty list announces nothing.
  for (const uint64_t user : users) {
    engine::log::info("DDZMsgProxy::onToken >>> user=%" PRIu64 ", type=%d, time=%d", user, serverType, time);
    DDZTOKEN token{tokenType(serverType), time, user};
    dispatchEvent("DDZ_EVT_TOKEN", &token);
  }
}

void DDZMsgProxy::onBid(const std::string& body) {
  const auto bid = parsed<NTFDDZJDZ>(body);
  // The same number serves twice: a message with multiple 3 is shown as a bid of 3 by that player
  // and then sets the multiplier of the table to 3.
  DDZBID record{static_cast<uint64_t>(bid.userid()), bid.multiple()};
  dispatchEvent("DDZ_EVT_JDZ", &record);
  dispatchEvent("DDZ_EVT_MULTIPLE", bid.multiple());
}

void DDZMsgProxy::onLord(const std::string& body) {
  const auto lord = parsed<NTFDDZLord>(body);
  // Set without an event of its own, because the controller's onLord announces the multiplier.
  gddz->gameModel->setMultiple(lord.multiple());
  gddz->deckModel->setLordType(lord.lordtype());
  const Cards bottom = cardsOf(lord.cardid());
  // Must come before the lord event. The controller stores these cards now and reads them back in
  // onLord, which shows nothing when they are empty.
  dispatchEvent("DDZ_EVT_LAST3", engine::ValueList(bottom.begin(), bottom.end()));
  DDZSEAT seat = gddz->seatModel->getSeat(lord.userid());
  dispatchEvent("DDZ_EVT_LORD", &seat);
  // Runs after the lord event, during which the controller tells the deck model who the landlord
  // is. The insert event follows last, when the deck is up to date.
  gddz->deckModel->updateLordDeck();
  dispatchEvent("DDZ_NTF_LORD_CARD_INSERT", &seat);
}

void DDZMsgProxy::played(uint64_t userId, const Cards& cards, int pattern, int count) {
  // Stored before either event goes out, so that listeners find the play in the model. An empty
  // list is stored too and then announced as a pass.
  gddz->deckModel->setPlay(userId, cards, pattern, count);
  if (cards.empty()) {
    DDZSEAT seat = gddz->seatModel->getSeat(userId);
    dispatchEvent("DDZ_EVT_CARD_PASSED", &seat);
    return;
  }
  DDZCARDS play{userId, gddz->deckModel->getPlay(userId)};
  dispatchEvent("DDZ_EVT_CARD_PLAYED", &play);
}

void DDZMsgProxy::onPlay(const std::string& body) {
  const auto play = parsed<NTFDDZPlay>(body);
  played(play.userid(), cardsOf(play.cardid()), play.pattern(), play.cardcnt());
}

void DDZMsgProxy::onFollow(const std::string& body) {
  const auto follow = parsed<NTFDDZFollow>(body);
  played(follow.userid(), cardsOf(follow.cardid()), follow.pattern(), follow.cardcnt());
}

void DDZMsgProxy::onResult(const std::string& body) {
  const auto result = parsed<NTFDDZResult>(body);
  DDZRESULT outcome{{}, result.type()};
  for (const DDZResultItem& item : result.items()) {
    // The cards left in the players' hands replace the known decks before the result is announced,
    // so a view that draws the result can read them from the model.
    gddz->deckModel->setDeck(item.userid(), cardsOf(item.cardid()));
    outcome.scores.push_back({static_cast<uint64_t>(item.userid()), item.score()});
  }
  dispatchEvent("DDZ_EVT_RESULT", &outcome);
}

void DDZMsgProxy::onAbandon(const std::string&) {
  gddz->gameModel->clear();
  gddz->deckModel->reset();
  dispatchEvent("DDZ_EVT_ABANDON");
}

void DDZMsgProxy::onMultiple(const std::string& body) {
  dispatchEvent("DDZ_EVT_MULTIPLE", parsed<NTFDDZMultiple>(body).multiple());
}

void DDZMsgProxy::onBoardInfo(const std::string& body) {
  // Restores a table in progress by replaying it as events. The start must come first, because the
  // controller resets the deck model on it and would wipe whatever was stored earlier.
  dispatchEvent("DDZ_EVT_GAME_START");
  const auto board = parsed<NTFDDZBoardInfo>(body);
  // Set after the start and before the cards, so that the controller shows the hand and the
  // landlord at once and leaves out the dealing and the landlord's card event.
  gddz->gameModel->setBoard(true);
  DDZCARDS hand{myUserId(), cardsOf(board.deckcard())};
  dispatchEvent("DDZ_EVT_DECK", &hand);
  DDZBID bid{static_cast<uint64_t>(board.lordid()), board.multiple()};
  dispatchEvent("DDZ_EVT_JDZ", &bid);
  dispatchEvent("DDZ_EVT_MULTIPLE", board.multiple());
  const Cards bottom = cardsOf(board.lordcard());
  dispatchEvent("DDZ_EVT_LAST3", engine::ValueList(bottom.begin(), bottom.end()));
  gddz->deckModel->setLordType(board.lordtype());
  DDZSEAT lord = gddz->seatModel->getSeat(board.lordid());
  dispatchEvent("DDZ_EVT_LORD", &lord);
  for (const DDZUserCard& user : board.usercard()) {
    const Cards cards = cardsOf(user.cardid());
    gddz->deckModel->setPlay(user.userid(), cards, user.pattern(), user.cardcnt());
    // Cards mean that the player's last play lies on the table. No cards with hasopt set mean that
    // he passed, and no cards without it that there is nothing to show for him.
    if (!cards.empty()) {
      DDZCARDS play{static_cast<uint64_t>(user.userid()), cards};
      dispatchEvent("DDZ_EVT_CARD_PLAYED", &play);
    } else if (user.hasopt() != 0) {
      DDZSEAT seat = gddz->seatModel->getSeat(user.userid());
      dispatchEvent("DDZ_EVT_CARD_PASSED", &seat);
    }
  }
  // Comes last, since the controller works out my turn from the hand and the plays that the steps
  // above have stored.
  announceToken({board.tokenuser().begin(), board.tokenuser().end()}, board.tokentype(), board.tokentime());
}

void DDZMsgProxy::onChat(const std::string& body) {
  const auto chat = parsed<NTFDDZChat>(body);
  engine::log::info("DDZMsgProxy::onNTFChat >>> u=%" PRIu64 ", m=%d", chat.send_user_id(), chat.chat_msg_id());
  showChat(chat.send_user_id(), chat.chat_msg_id());
}

void DDZMsgProxy::onVipChat(const std::string& body) {
  const auto chat = parsed<NTFDDZVipChat>(body);
  engine::log::info("DDZMsgProxy::onNTFVipChat >>> u=%" PRIu64 ", m=%d", chat.send_user_id(), chat.chat_msg_id());
  showChat(chat.send_user_id(), chat.chat_msg_id());
}

void DDZMsgProxy::showChat(uint64_t sender, int phrase) {
  // The shield hides the phrases of others; my own still appear.
  if (sender != app->userModel->getMyUserId() && app->localStorageModel->getChatShield()) return;
  // The id is cut to its low 32 bits and read as signed: 3000000000 goes out as -1294967296. A
  // listener has to make the same cut to match the user.
  dispatchEvent("DDZ_SHOW_PRESET_CHAT",
                engine::ValueMap{{"userid", static_cast<int>(static_cast<uint32_t>(sender))}, {"msgid", phrase}});
}

void DDZMsgProxy::onProp(const std::string& body) {
  const auto prop = parsed<NTFDDZUseProp>(body);
  engine::log::info("DDZMsgProxy::onNTFProp >>> %d X %d", prop.prop_id(), prop.prop_num());
  engine::log::info("DDZMsgProxy::onNTFProp %d %d", prop.prop_id(), prop.prop_num());
  EXPRESSION expression{{}, {}, prop.prop_id(), prop.prop_num()};
  // My stock is reduced before the seats are looked up, so it goes down even when the throw cannot
  // be drawn. The positions in the record are still unset at this point.
  if (static_cast<uint64_t>(prop.send_user_id()) == app->userModel->getMyUserId()) {
    dispatchEvent("NTF_DECREASE_EXP", &expression);
  }
  const int from = gddz->seatModel->getTopoSeat(prop.send_user_id());
  const int to = gddz->seatModel->getTopoSeat(prop.to_user_id());
  // Both ends must sit at the table, as each seat becomes an index into the head positions.
  if (!isSeat(from) || !isSeat(to)) return;
  expression.from = positionOf(from);
  expression.to = positionOf(to);
  dispatchEvent("NTF_EXEC_EXPRESSION", &expression);
}

void DDZMsgProxy::onCharm(const std::string& body) {
  const auto charm = parsed<NTFDDZCharmChg>(body);
  engine::log::info("DDZMsgProxy::OnNTFCharmChg >>> u=%" PRIu64 ", c=%d", charm.user_id(), charm.curr_charm());
  // The user's total is updated even when he has no seat here. The event below carries the change
  // instead, for the animation.
  app->userModel->updateInfoCharm(charm.user_id(), charm.curr_charm());
  const int seat = gddz->seatModel->getTopoSeat(charm.user_id());
  if (!isSeat(seat)) return;
  CharmChange change{positionOf(seat), charm.charm_chg()};
  dispatchEvent("NTF_EXEC_CHARM", &change);
}
