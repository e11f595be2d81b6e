/*
 * Feeds recorded game messages back into the table's models and view events. GameVideoProxy ties a
 * message id to a prototype and a handler; the constructor has ConfigureMsgs() fill it, after
 * which a frame's bytes are parsed and passed to the typed handler. The handlers share the helpers
 * here, which move cards, announce phases and finish a pass, and the card helpers work in reverse
 * while rollingBack() holds. The viewed player's hand is in the game model, the other hands in the
 * replay model. A settlement can also be parsed without being handled, then stored and shown
 * later.
 */
#include "controllers/replay/GameVideoLogic.h"

#include <algorithm>
#include <array>

#include "Engine/core/Log.h"
#include "Net/Socket/Channels/Game/HandResult.h"
#include "Net/Socket/Protocol/MessageIds.h"
#include "controllers/replay/ReplaySeats.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/cards/RuleCard.h"
#include "records/Process.h"
#include "records/Turn.h"
#include "zudedIvizodez.pb.h"

using namespace replay;

namespace {

// The first-play phase, which has no name of its own.
constexpr int FirstPlayPhase = 18;
constexpr int PrivyRoomType = 99;
constexpr int PracticePrivyType = 2;
constexpr int DuelPrivyType = 3;

bool contains(const std::vector<uint64_t>& users, auto&& test) { return std::ranges::any_of(users, test); }

// The cards as the hand holds them. A play may name a card with another mark than the hand gives it; it is the same
// card.
Cards heldForms(Cards hand, const Cards& cards) {
  Cards held;
  // An exact match is tried before one that ignores the mark, so the very card named is taken if
  // the hand has it. Each match leaves the local copy of the hand, so duplicates find different
  // cards: for 7, 7 from a hand of 7, 7, 9 both sevens are returned. A card the hand lacks is left
  // out.
  for (const int card : cards) {
    auto found = std::ranges::find(hand, card);
    if (found == hand.end()) {
      found = std::ranges::find_if(
          hand, [card](int other) { return RuleCard::transToCommon(other) == RuleCard::transToCommon(card); });
    }
    if (found == hand.end()) continue;
    held.push_back(*found);
    hand.erase(found);
  }
  return held;
}

}  // namespace

void GameVideoProxy::RegisterMsg(uint32_t id, std::unique_ptr<google::protobuf::Message> prototype, Handler handler) {
  // An incomplete registration is dropped without a word, so its frames would later be passed
  // over.
  if (id == 0 || !prototype || !handler) return;
  buffers_.push_back({id, std::move(prototype), std::move(handler)});
}

std::unique_ptr<google::protobuf::Message> GameVideoProxy::MsgBuffer::ParseMessage(const std::string& body) const {
  // New() makes a fresh message of the prototype's type, so the prototype stays unchanged for the
  // next frame. An empty body gives a message with its default values.
  std::unique_ptr<google::protobuf::Message> message(prototype->New());
  // What parses before a fault stands.
  if (!body.empty()) (void)message->ParsePartialFromString(body);
  return message;
}

void GameVideoProxy::OnProcessMsg(uint32_t id, const std::string& body) const {
  // Each handler registered for the id runs, and an id without one is passed over.
  for (const MsgBuffer& buffer : buffers_) {
    if (buffer.id == id) buffer.handler(*buffer.ParseMessage(body));
  }
}

std::unique_ptr<google::protobuf::Message> GameVideoProxy::OnProcessMessage(uint32_t id,
                                                                            const std::string& body) const {
  // Parses without running a handler, so no model changes. The caller owns the message, and gets
  // null for an id that is not registered.
  const auto found = std::ranges::find(buffers_, id, &MsgBuffer::id);
  return found == buffers_.end() ? nullptr : found->ParseMessage(body);
}

GameVideoLogic::GameVideoLogic() : proxy_(engine::make<GameVideoProxy>()) { ConfigureMsgs(); }

GameVideoLogic::~GameVideoLogic() = default;

template <class Message>
void GameVideoLogic::on(void (GameVideoLogic::*handler)(const Message&)) {
  // The static_cast holds because the proxy builds the message from the Message prototype given in
  // this same call. The handler keeps a plain pointer to this object, so the proxy must not
  // process frames after the object is gone.
  proxy_->RegisterMsg(messageId<Message>, std::make_unique<Message>(),
                      [this, handler](const google::protobuf::Message& message) {
                        (this->*handler)(static_cast<const Message&>(message));
                      });
}

// This ties recorded ids to handlers. A frame whose id is not registered has no effect, so a new
// message type needs a line here besides its handler.
void GameVideoLogic::ConfigureMsgs() {
  on(&GameVideoLogic::OnNTFGameInit);
  on(&GameVideoLogic::OnNTFDealCards);
  on(&GameVideoLogic::OnNTFReDealCards);
  on(&GameVideoLogic::OnNTFToken);
  on(&GameVideoLogic::OnNTFRevolt);
  on(&GameVideoLogic::OnNTFBuyCards);
  on(&GameVideoLogic::OnNTFDeclare);
  on(&GameVideoLogic::OnNTFBurnCards);
  on(&GameVideoLogic::OnACKBurnCards);
  on(&GameVideoLogic::OnNTFPlayCards);
  on(&GameVideoLogic::OnNTFPassCards);
  on(&GameVideoLogic::OnNTFGiveCards);
  on(&GameVideoLogic::OnNTFStatusPoint);
  on(&GameVideoLogic::OnNTFPointDegree);
  on(&GameVideoLogic::OnNTFGraduate);
  on(&GameVideoLogic::OnNTFStatusBurn);
  on(&GameVideoLogic::OnNTFStifle);
  on(&GameVideoLogic::OnNTFRank);
  on(&GameVideoLogic::OnNTFRemainCount);
  on(&GameVideoLogic::OnNTFTribute);
  on(&GameVideoLogic::OnTributeBackAck);
  on(&GameVideoLogic::OnNTFTributeBack);
  on(&GameVideoLogic::OnNTFTributeBackDebt);
  on(&GameVideoLogic::OnNTFChat);
  on(&GameVideoLogic::OnNTFVipChat);
  on(&GameVideoLogic::OnNTFTableEvent);
  on(&GameVideoLogic::OnNTFResult);
  on(&GameVideoLogic::OnNTFFinalResult);
  on(&GameVideoLogic::OnNTFTemporaryResult);
  on(&GameVideoLogic::OnNTFTrusteeship);
  on(&GameVideoLogic::OnNTFEscape);
  on(&GameVideoLogic::OnNTFMoneyChg);
  on(&GameVideoLogic::OnNTFProp);
  on(&GameVideoLogic::OnNTFCalMoneyRealTime);
  on(&GameVideoLogic::OnNTFAbortion);
  on(&GameVideoLogic::OnNTFGiveBurnCards);
  on(&GameVideoLogic::OnNTFScheduleBurn);
  on(&GameVideoLogic::OnNTFBanChat);
  on(&GameVideoLogic::OnACKCustomChat);
  on(&GameVideoLogic::OnNTFCustomChat);
  on(&GameVideoLogic::OnACKReportChat);
  on(&GameVideoLogic::OnNTFReportChat);
  on(&GameVideoLogic::OnNTFBuy4);
  on(&GameVideoLogic::OnNTFDoor);
  on(&GameVideoLogic::OnNTFFirstPlay);
  on(&GameVideoLogic::OnNTFGuideAlly);
  on(&GameVideoLogic::OnNTFCoverCards);
}

// Ranks come counted from 1 and are used from 0: rank 1 becomes 0, while 0 and SeatCount + 1
// become Unset.
int GameVideoLogic::getLocalRank(int rank) { return rank >= 1 && rank <= SeatCount ? rank - 1 : Unset; }

int GameVideoLogic::getRankScore(int rank) {
  // Indexed by the rank counted from 0, as getLocalRank() gives it: the first place scores 4, the
  // sixth -4. The seat check serves as the range check for the index.
  constexpr std::array Scores{4, 2, 0, 0, -2, -4};
  return isSeat(rank) ? Scores[rank] : 0;
}

// Shared by the handlers

void GameVideoLogic::onTokenResponse(int seat) const {
  if (seat == LocalSeat) gameModel().setTokenResponsed();
}

void GameVideoLogic::onMyTokenClear() {
  engine::log::info("GameVideoLogic::onMyTokenClear");
  if (gamer_) gamer_->clearAllOptions();
  dispatchEvent("CLEAR_MY_TOKEN");
}

void GameVideoLogic::onShowDeck() {
  if (gamer_) gamer_->showDeck();
}

void GameVideoLogic::refreshGamer() {
  if (!gamer_) return;
  // The gamer holds a hand of its own, so it must be given the model's hand after each change
  // before it shows it.
  gamer_->setDeck(gameModel().getDeck(), gameModel().getSameCount());
  gamer_->showDeck();
}

// Rolling back, each of these does the opposite.
void GameVideoLogic::addMyGameCards(const Cards& cards) const {
  if (!rollingBack()) return gameModel().addCards(cards);
  // Removal goes through heldForms(), because the message may name a card with another mark than
  // the hand holds; adding needs no such lookup.
  gameModel().removeCards(heldForms(gameModel().getDeck(), cards));
}

void GameVideoLogic::removeMyGameCards(const Cards& cards) const {
  if (rollingBack()) return gameModel().addCards(cards);
  gameModel().removeCards(heldForms(gameModel().getDeck(), cards));
}

void GameVideoLogic::addGameCards(uint64_t user, const Cards& cards) const {
  const uint64_t key = userKey(static_cast<int64_t>(user));
  if (!rollingBack()) return video().addCards(key, cards);
  video().removeCards(key, heldForms(video().getCardsByUserId(key), cards));
}

void GameVideoLogic::removeGameCards(uint64_t user, const Cards& cards) const {
  const uint64_t key = userKey(static_cast<int64_t>(user));
  if (rollingBack()) return video().addCards(key, cards);
  video().removeCards(key, heldForms(video().getCardsByUserId(key), cards));
}

void GameVideoLogic::moveCards(uint64_t from, uint64_t to, const Cards& lost, const Cards& gained) const {
  // Each helper turns itself round while rolling back, so this code is the same both ways: undone,
  // the giver gets the lost cards back and the receiver loses the gained ones.
  isViewed(from) ? removeMyGameCards(lost) : removeGameCards(from, lost);
  isViewed(to) ? addMyGameCards(gained) : addGameCards(to, gained);
}

void GameVideoLogic::onStatusCount(int seat, int count, int type) const {
  if (seat == Unset || hidesMarks()) return;
  if (rollingBack()) {
    // Undoing shows the count as it was before the frame: 3 becomes 2, and 1 or 0 becomes 0. A
    // type of 1 falls back to 0.
    count = count > 1 ? count - 1 : 0;
    if (type == 1) type = 0;
  }
  dispatchEvent("SHOW_STATUS_COUNT", engine::ValueMap{{"seat", seat}, {"count", count}, {"type", type}});
}

void GameVideoLogic::passEpilogue(uint64_t user, int option, const char* event) const {
  const int seat = seatOf(static_cast<int64_t>(user));
  onTokenResponse(seat);
  if (isViewed(static_cast<int64_t>(user))) {
    // A choice of the viewed player that is already on the table is not shown again. It is reset
    // after the comparison, so it cannot match a later turn.
    const bool shown = gameModel().isSamePlayOption({option, {}, false});
    gameModel().setMyPlayOption({});
    if (shown) return;
  }
  dispatchEvent(event, seat);
  if (!rollingBack()) return;
  const int last = video().getLastPlaySeatId();
  engine::log::info("getLastPlaySeatId() >>> %d", last);
  // The same rule as for undone plays: the seat shown by the previous undone turn is cleared, and
  // this one is remembered for the next.
  if (last != Unset && last != seat) dispatchEvent("SHOW_ROUND_CLEAR", last);
  video().setLastPlaySeatId(seat);
}

// Tokens and phases

void GameVideoLogic::onToken(const std::vector<uint64_t>& users, int type, int seconds) {
  gameModel().setCurrentToken(type);
  // Several phases below are not announced when the token is the viewed player's own.
  const bool mine = contains(users, [](uint64_t user) { return isViewed(static_cast<int64_t>(user)); });
  const auto showHand = [&] {
    if (!gamer_) return;
    gamer_->setDeck(gameModel().getDeck(), gameModel().getSameCount());
    onShowDeck();
  };
  switch (type) {
    case TokenKind::Deal:
    case TokenKind::AutoRevolt:
    // For these three the token's number is used as the phase number too.
    case TokenKind::Buy: return onProcess(type, type, users, seconds);
    case TokenKind::Revolt:
      gameModel().setTriBackTimeRemain(0);
      if (!mine) onProcess(type, Phase::Revolt, users, seconds);
      return;
    case TokenKind::Declare:
      gameModel().setTriBackTimeRemain(0);
      onShowDeck();
      if (mine) return;
      // At most one tip is shown. The first test goes before the second, so when both would hold
      // the tip about the partner wins. The viewed player's own token has returned above and shows
      // neither.
      if (!gameModel().isRevolted()) {
        if (!gameModel().isOppoBuy4() || gameModel().isOppoRevolted()) {
          dispatchEvent("SHOW_BIG_TIP", std::string("对家已认点贡，您不能宣点"));
        } else if (!gameModel().isBuy4()) {
          dispatchEvent("SHOW_BIG_TIP", std::string("您已认点贡，不能宣点"));
        }
      }
      return onProcess(type, Phase::Declare, users, seconds);
    case TokenKind::Lead: {
      onProcess(type, Phase::Play, users, seconds);
      // Remembered for onPlay(), which clears the old round when this user plays.
      tokenUser_ = users.empty() ? 0 : users.front();
      const int first = users.empty() ? Unset : seatOf(static_cast<int64_t>(users.front()));
      // A lead by the seat in getBurn() keeps the round's leader unless that seat is the leader
      // itself; another seat clears it. onPlay() makes the same test, so the two must change
      // together.
      if (first != gameModel().getBurn() || gameModel().getBurn() == gameModel().getMaxID())
        dispatchEvent("CLEAR_ROUND_MAX");
      return;
    }
    case TokenKind::Follow:
    case TokenKind::FollowOrGive: return onProcess(type, Phase::Play, users, seconds);
    // With give false, onProcess() addresses the phase to the viewed player or to no seat, and
    // works out whether a tip is due.
    case TokenKind::Burn: return onProcess(type, Phase::PlayOrPass, users, seconds, {{"give", false}});
    case TokenKind::PointTribute: return onProcess(type, Phase::PointTribute, users, seconds);
    case TokenKind::BurnTribute:
    case TokenKind::StifleTribute:
    case TokenKind::LastTribute:
    // The phases of these four tributes are numbered six below their tokens, so both sets of
    // numbers must keep that distance. The hand is shown first, as earlier frames may have changed
    // it.
    case TokenKind::Top3Tribute: showHand(); return onProcess(type, type - 6, users, seconds);
    case TokenKind::TributeBack:
      showHand();
      if (!mine) onProcess(type, Phase::TributeBack, users, seconds);
      return;
    case TokenKind::BuyValue3: return onProcess(type, Phase::BuyValue3, users, seconds);
    case TokenKind::BuyValue4:
    case TokenKind::WantDoor:
      if (!mine) onProcess(type, type == TokenKind::BuyValue4 ? Phase::BuyValue4 : Phase::WantDoor, users, seconds);
      return;
    case TokenKind::FirstPlay:
      onProcess(type, FirstPlayPhase, users, seconds);
      gameModel().setFstPlay(true);
      return;
    default: return;
  }
}

void GameVideoLogic::onProcess(int token, int phase, const std::vector<uint64_t>& users, int seconds,
                               engine::ValueMap extra) const {
  std::string names;
  bool mine = false;
  bool showTip = false;
  engine::ValueList seats;
  const int leader = gameModel().getMaxID();
  for (const uint64_t user : users) {
    names += nickOf(static_cast<int64_t>(user)) + "、";
    mine = mine || isViewed(static_cast<int64_t>(user));
    const int seat = seatOf(static_cast<int64_t>(user));
    if (phase == Phase::PlayOrPass) seats.push_back(seat);
    // Seats of the same parity are on the same side. With the leader at seat 1, a user at seat 4
    // asks for the tip and one at seat 3 does not; an Unset seat on either side counts for
    // nothing.
    if (leader != Unset && seat != Unset && leader % 2 != seat % 2) showTip = true;
  }
  engine::log::info("流程>Token=%d,Process=[%d]%s,Delay=%d,User=%s", token, phase, phaseName(phase), seconds,
                    names.c_str());
  // The viewed player's seat goes before that of the first user when he is among several.
  int seat = users.empty() ? Unset : mine ? LocalSeat : seatOf(static_cast<int64_t>(users.front()));
  if (phase == Phase::PlayOrPass) {
    // Without give, the phase goes to the viewed player or to no seat. With give, it goes to the
    // first user, no tip is shown, and the seats gathered in the loop go along.
    if (!extra["give"].asBool()) {
      seat = mine ? LocalSeat : Unset;
      extra["showtip"] = showTip;
    } else if (!users.empty()) {
      seat = seatOf(static_cast<int64_t>(users.front()));
      extra["showtip"] = false;
      extra["seats"] = std::move(seats);
    }
  }
  // These phases name no other player: the seat is the viewed player's or Unset, whatever was
  // chosen above.
  if (phase == Phase::Revolt || phase == Phase::Declare) seat = mine ? LocalSeat : Unset;
  QVPROCESS process{phase, seconds, seat, true, std::move(extra)};
  // The event points to a local object, so a listener must copy what it needs after the call.
  dispatchEvent("SHOW_VIDEO_PROCESS", &process);
}

void GameVideoLogic::onMyTokenTriBack(QVTRIBUTE tribute, float seconds, const std::string& name) const {
  // Filled in on the local copy before it is stored, so that the model gets the tribute with the
  // mark for the receiver's seat.
  tribute.is_natural_point = gameModel().getStatusPoint(tribute.seat_to) == PointState::Natural;
  gameModel().setTributeBack(tribute, name);
  // The cast drops the fraction: 9.8 seconds are announced as 9.
  QVPROCESS process{Phase::TributeBack, static_cast<int>(seconds), LocalSeat, true,
                    engine::ValueMap{{"count", tribute.count}, {"nick", name}}};
  dispatchEvent("SHOW_MY_PROCESS", &process);
}

// The settlement

ResultVO* GameVideoLogic::createResultVO(const google::protobuf::Message& message, int type) const {
  const QVVIDEOROOMINFO room = video().getCurPlayBack().roominfo;
  // The two privy types count just in a room of PrivyRoomType; the same numbers in another room
  // mean nothing here.
  const bool noScore =
      room.roomtype == PrivyRoomType && (room.privytype == PracticePrivyType || room.privytype == DuelPrivyType);
  const auto seat = [](uint64_t user) { return seatOf(static_cast<int64_t>(user)); };
  // A replay has one mapping from user to seat, so it serves both for the result's lines and for
  // the seats shown.
  const ResultSeating seating{.lineSeat = seat,
                              .shownSeat = seat,
                              .nickOf = [](uint64_t user) { return nickOf(static_cast<int64_t>(user)); },
                              .me = video().getMyUserId(),
                              .scoreMode = noScore,
                              .live = false};
  // The two settlement messages are separate generated types with the same fields read here, hence
  // a generic lambda. A null result is passed on before anything is set on it.
  const auto build = [&](const auto& settled) {
    ResultVO* result = ::createResultVO(settled.result_list(), static_cast<ResultVO::Type>(type), seating);
    if (!result) return result;
    result->setRoomType(room.roomtype);
    // The wire's 0 means yes.
    result->setTop3Tribute(settled.has_top3_tribute() == 0);
    result->setDoubleKill(settled.has_double_kill() == 0);
    return result;
  };
  // The caller hands over a plain protobuf message, so its real type is found by casting; a type
  // other than the two gives null.
  if (const auto* settled = dynamic_cast<const NTFResult*>(&message)) return build(*settled);
  if (const auto* interim = dynamic_cast<const NTFTemporaryResult*>(&message)) {
    ResultVO* result = build(*interim);
    if (result && type == static_cast<int>(ResultVO::Type::Interim)) result->setCountDown(interim->countdown());
    return result;
  }
  return nullptr;
}

void GameVideoLogic::OnSaveMsgSeats() {
  for (const QVPLAYFRAME& frame : video().getPlayFrame()) {
    const auto id = static_cast<uint32_t>(frame.msgtype);
    // Stops at the first frame with a time above 0, so just the table events of the opening are
    // run. This relies on the opening frames standing first.
    if (frame.timebase > 0) return;
    if (id == messageId<NTFTableEvent>) proxy_->OnProcessMsg(id, frame.msgcontent);
  }
}

void GameVideoLogic::OnSaveMsgResult() {
  const std::vector<QVPLAYFRAME>& frames = video().getPlayFrame();
  // Searched from the end, so the last settlement counts when a recording holds interim ones
  // before it. The message is parsed but not handled, and its ownership passes to the model.
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    const auto id = static_cast<uint32_t>(frame->msgtype);
    if (id != messageId<NTFResult> && id != messageId<NTFTemporaryResult>) continue;
    video().setResultVo(frame->msgtype, proxy_->OnProcessMessage(id, frame->msgcontent));
    return;
  }
}

void GameVideoLogic::OnShowMsgResult(int type, const google::protobuf::Message* message) {
  // Null is accepted, since OnSaveMsgResult() stores nothing for a recording without a settlement.
  if (!message) return;
  const auto id = static_cast<uint32_t>(type);
  if (id != messageId<NTFResult> && id != messageId<NTFTemporaryResult>) return;
  // A result of other than six lines shows nothing.
  if (ResultVO* result = createResultVO(*message, 0)) dispatchEvent("SHOW_GAME_RESULT", result);
}
