/*
 * Drives one table of three seats from deal to result as a chain of timed steps. ask() announces
 * whose turn it is and starts the "turn" timer; the answer, whether from a computer, the player or
 * the timer itself, goes through bid() or play(). These stop the timer, change hand_, tell the
 * player what happened and then ask the next seat or end the hand. Delayed callbacks check hand_
 * where it may be gone, because it is empty between hands. A table without a player takes the same
 * path, but nothing is sent.
 */
#include "LocalServer/game/ddz/DDZTable.h"

#include <algorithm>
#include <cmath>

#include "DDZ/rules/RuleEngine.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/game/Wire.h"
#include "LocalServer/game/ddz/DDZComputer.h"
#include "LocalServer/state/Push.h"
#include "config/Faces.h"
#include "ddzProtocol.pb.h"

namespace server {

using namespace wire;

namespace {

// The inner ids of the Dou Di Zhu channel.
namespace Inner {
inline constexpr int GameInit = 0x04000001;
inline constexpr int Deal = 0x04000002;
inline constexpr int Token = 0x04000003;
inline constexpr int Bid = 0x04000004;
inline constexpr int Lord = 0x04000005;
inline constexpr int Lead = 0x04000006;
inline constexpr int Follow = 0x04000007;
inline constexpr int Result = 0x04000008;
inline constexpr int Abandon = 0x04000009;
inline constexpr int Multiple = 0x0400000A;
inline constexpr int Board = 0x0400000B;
inline constexpr int Chat = 0x0400000E;
inline constexpr int Prop = 0x0400000F;
inline constexpr int VipChat = 0x04000010;
inline constexpr int ChatAnswer = 0x0200000E;
inline constexpr int PropAnswer = 0x0200000F;
inline constexpr int VipChatAnswer = 0x02000010;
inline constexpr int RejoinAnswer = 0x02000012;
}  // namespace Inner

// What the player sends, by inner id.
namespace Asks {
inline constexpr int Bid = 4;
inline constexpr int Lead = 6;
inline constexpr int Follow = 7;
inline constexpr int DealShown = 13;
inline constexpr int Chat = 14;
inline constexpr int Prop = 15;
inline constexpr int VipChat = 16;
inline constexpr int Rejoin = 18;
}  // namespace Asks

// NTFDDZToken.type.
namespace TokenType {
inline constexpr int Bid = 1;
inline constexpr int FirstLead = 2;
inline constexpr int Lead = 3;
inline constexpr int Follow = 4;
}  // namespace TokenType

// NTFTrusteeship.code.
constexpr int TakenOver = 0;
constexpr int Released = 1;
constexpr int Appointed = 1;  // NTFDDZLord.lordtype.
// Compared with the run of unbid deals: after 0 or 1 of them the deal is an ordinary one, after 2
// the third deal is made with the appointing flag set.
constexpr int UnbidDealsBeforeAppointing = 2;
constexpr float AbandonPause = 2;  // Seconds for "nobody bid" before the new deal.
constexpr int Grace = 1;           // Seconds the player's answer may take on the way.

// The outcome of the parse is not looked at: fields that could not be read hold their defaults. A
// bid or a play read this way must therefore still be accepted by the hand before it is used.
template <class Message>
Message parsed(const std::string& body) {
  Message message;
  message.ParsePartialFromString(body);
  return message;
}

}  // namespace

DDZTable::DDZTable(World& world, Setup setup) : world_(world), setup_(std::move(setup)) {}

// The timers' callbacks hold a bare pointer to this table, so none may outlive it.
DDZTable::~DDZTable() { engine::scheduler().unscheduleAll(this); }

// Gives the first seat marked as the player's, or -1 if there is none; watched() is built on that
// -1, and userAt() must not be called with it.
int DDZTable::playerSeat() const {
  const auto found = std::ranges::find(setup_.seats, true, &DDZSitter::player);
  return found == setup_.seats.end() ? -1 : static_cast<int>(found - setup_.seats.begin());
}

// Wraps the message, already serialized, in the channel's envelope under its inner id. It does
// nothing at a table without a player, so the steps of a hand can call it without asking. The
// partial form lets messages go out with required fields unset.
template <class Message>
void DDZTable::tell(int msgId, const Message& message) const {
  if (!watched()) return;
  DDZGameMessage envelope;
  envelope.set_msgid(msgId);
  envelope.set_msgbody(message.SerializePartialAsString());
  world_.push(userAt(playerSeat()), envelope);
}

// The counters stay as they are, so a table started again goes on with its numbering of hands and
// its turn of first bidders.
void DDZTable::close() {
  engine::scheduler().unscheduleAll(this);
  hand_.reset();
}

// Does nothing while a hand exists. That includes the pause after an unbid deal, when the old hand
// is still held and the new deal is already on its way.
void DDZTable::startHand() {
  if (hand_) return;
  sendSeats();
  deal();
}

// Who sits where: each seat's sitting down, then the player there as the seats and the result show him.
void DDZTable::sendSeats() const {
  if (!watched()) return;
  NTFTableEvent events;
  for (int seat = 0; seat < DDZSeatCount; ++seat) {
    const DDZSitter& sitter = setup_.seats.at(static_cast<size_t>(seat));
    UserInfo profile;
    profile.set_nick(sitter.nick);
    profile.set_face(sitter.face);
    profile.set_avatar(config::getFaceAvatarName(sitter.face));
    GoujiGameInfo figures;
    figures.set_user_id(static_cast<int64_t>(sitter.user));
    figures.set_nick_name(sitter.nick);
    figures.set_moneys(sitter.beans);
    *events.add_event_list() = event(TableEvent::SitDown, sitter.user, seat);
    *events.add_event_list() = event(TableEvent::Profile, sitter.user, seat, profile);
    *events.add_event_list() = event(TableEvent::Figures, sitter.user, seat, figures);
    *events.add_event_list() = event(TableEvent::Display, sitter.user, seat, UserShow());
  }
  // All the seats' events, four for each, travel in one message.
  world_.push(userAt(playerSeat()), events);
}

// Serves the first deal of a hand and every deal after nobody has bid; the seats are not sent
// again for the latter.
void DDZTable::deal() {
  engine::scheduler().unscheduleAll(this);
  hand_ = DDZHand::deal(firstBidder_, unbidDeals_ == UnbidDealsBeforeAppointing);
  // Moves on with every deal, unbid ones included: 0, 1, 2, then 0 again.
  firstBidder_ = (firstBidder_ + 1) % DDZSeatCount;
  // Holds back the bids, and any bid from the player, until beginBids() has run for this deal.
  dealShown_ = false;
  tell(Inner::GameInit, NTFDDZGameInit());
  if (watched()) {
    NTFDDZDeal deal;
    deal.set_userid(static_cast<int64_t>(userAt(playerSeat())));
    const Cards& mine = hand_->cards(playerSeat());
    deal.mutable_cardid()->Add(mine.begin(), mine.end());
    tell(Inner::Deal, deal);
  }
  // The client normally reports sooner that it has shown the deal; this timer starts the bids if
  // it does not.
  engine::scheduler().scheduleOnce(this, "deal", watched() ? DealSeconds : PeopleSeconds,
                                   [this](float) { beginBids(); });
}

// Reached from the deal's timer, from the client's report that the deal is shown, and from a board
// sent to a returning client. dealShown_ lets only the first of them ask for a bid in each deal.
void DDZTable::beginBids() {
  engine::scheduler().unschedule(this, "deal");
  if (dealShown_ || !hand_) return;
  dealShown_ = true;
  ask();
}

// Tells only whose turn it is. It is also true before the deal has been shown and while the
// computer plays for him, so callers check dealShown_ and takenOver_ themselves where these
// matter.
bool DDZTable::playerTurn() const { return hand_ && watched() && hand_->turn() == playerSeat(); }

// Needs a hand. The first lead is tested ahead of leads(), so that it is announced with its own
// type.
int DDZTable::tokenType() const {
  if (hand_->phase() == DDZHand::Phase::Bidding) return TokenType::Bid;
  if (hand_->firstLead()) return TokenType::FirstLead;
  return hand_->leads() ? TokenType::Lead : TokenType::Follow;
}

int DDZTable::turnSeconds() const { return hand_->phase() == DDZHand::Phase::Bidding ? BidSeconds : PlaySeconds; }

float DDZTable::thinkSeconds() const { return watched() ? ThinkSeconds : PeopleSeconds; }

void DDZTable::sendToken(int type, int seconds) {
  NTFDDZToken token;
  token.add_userid(static_cast<int64_t>(userAt(hand_->turn())));
  token.set_type(type);
  token.set_time(seconds);
  tell(Inner::Token, token);
}

// The turn's token goes out, and the seat answers: a computer after a while, the player when he will, or his time
// runs out.
void DDZTable::ask() {
  const int seconds = turnSeconds();
  sendToken(tokenType(), seconds);
  // The end as the player sees it, without the grace: a bid asked at 100 ends at 115, while its
  // timer fires at 116.
  turnEnds_ = engine::clock::steadySeconds() + seconds;
  const int seat = hand_->turn();
  // A seat taken over is answered for like a computer's, though it is still the player's.
  if (seat != playerSeat() || takenOver_) {
    // The seat is captured so that answerFor() can tell whether the turn has moved on by the time
    // it runs.
    engine::scheduler().scheduleOnce(this, "turn", thinkSeconds(), [this, seat](float) { answerFor(seat); });
  } else {
    engine::scheduler().scheduleOnce(this, "turn", static_cast<float>(seconds + Grace),
                                     [this](float) { onTimedOut(); });
  }
}

// Gives the computer's choice for the seat. The check comes first because the hand may have ended,
// or the turn passed to another seat, since this was scheduled.
void DDZTable::answerFor(int seat) {
  if (!hand_ || hand_->turn() != seat) return;
  if (hand_->phase() == DDZHand::Phase::Bidding) return bid(seat, ddz_computer::bid(*hand_, seat));
  play(seat, ddz_computer::play(*hand_, seat));
}

// Runs only for the player's own turn, as ask() starts this timer for no other seat. The turn is
// still answered here even when this timeout hands the seat over; the computer takes over from his
// next turn.
void DDZTable::onTimedOut() {
  if (!hand_) return;
  const int seat = hand_->turn();
  // Counts timeouts in a row, across hands too, since only an accepted answer or a change of
  // takeover resets the count. The second one hands the seat over, and that notice goes out ahead
  // of the move.
  if (++timeOuts_ >= TimeOutsToTakeOver) setTakenOver(true);
  if (hand_->phase() == DDZHand::Phase::Bidding) return bid(seat, 0);
  play(seat, ddz_computer::timedOut(*hand_, seat));
}

// Expects a score already checked by the caller when it is the player's. The hand takes the bid
// first, as its phase afterwards decides what follows: a new deal, the landlord or the next
// bidder.
void DDZTable::bid(int seat, int score) {
  // Whoever answered, the turn is over; a timer left running would answer for the next one.
  engine::scheduler().unschedule(this, "turn");
  hand_->bid(seat, score);
  NTFDDZJDZ told;
  told.set_userid(static_cast<int64_t>(userAt(seat)));
  told.set_multiple(score);
  tell(Inner::Bid, told);
  switch (hand_->phase()) {
    case DDZHand::Phase::Abandoned:
      ++unbidDeals_;
      tell(Inner::Abandon, NTFDDZAbandon());
      // The hand is kept through the pause and replaced by deal(), which also reads the raised
      // count of unbid deals.
      engine::scheduler().scheduleOnce(this, "deal", AbandonPause, [this](float) { deal(); });
      break;
    case DDZHand::Phase::Playing: settleLord(); break;
    default: ask(); break;
  }
}

// A landlord ends the run of unbid deals. His message with the bottom cards goes out before ask()
// sends the token for the first lead.
void DDZTable::settleLord() {
  unbidDeals_ = 0;
  NTFDDZLord lord;
  lord.set_userid(static_cast<int64_t>(userAt(hand_->lord())));
  lord.set_multiple(hand_->multiple());
  lord.mutable_cardid()->Add(hand_->bottom().begin(), hand_->bottom().end());
  // Left unset when the landlord won the bidding.
  if (hand_->appointed()) lord.set_lordtype(Appointed);
  tell(Inner::Lord, lord);
  ask();
}

// Expects cards that the hand accepts: the player's are checked in onRequest(), while those of the
// computer are taken as they come.
void DDZTable::play(int seat, const Cards& cards) {
  engine::scheduler().unschedule(this, "turn");
  // Both are read before the move, because playing it changes whose lead it is and may change the
  // multiple.
  const bool leads = hand_->leads();
  const int multiple = hand_->multiple();
  hand_->play(seat, cards);
  NTFDDZPlay told;
  told.set_userid(static_cast<int64_t>(userAt(seat)));
  told.mutable_cardid()->Add(cards.begin(), cards.end());
  told.set_pattern(DDZHand::rules().matchPattern(cards));
  // Counted after the move, so it is what the seat has left.
  told.set_cardcnt(static_cast<int32_t>(hand_->cards(seat).size()));
  if (leads) {
    tell(Inner::Lead, told);
  } else {
    // Carries the same four fields as a lead; the protocol merely has a separate message type for
    // it.
    NTFDDZFollow follow;
    follow.set_userid(told.userid());
    *follow.mutable_cardid() = told.cardid();
    follow.set_pattern(told.pattern());
    follow.set_cardcnt(told.cardcnt());
    tell(Inner::Follow, follow);
  }
  // The last move gets no message about the multiple, even if it changed it, and no further token.
  if (hand_->phase() == DDZHand::Phase::Over) return finish();
  // What is sent is the new multiple, not the factor: going from 3 to 6 sends 6.
  if (hand_->multiple() != multiple) {
    NTFDDZMultiple doubled;
    doubled.set_multiple(hand_->multiple());
    tell(Inner::Multiple, doubled);
  }
  ask();
}

// Copies the hand and clears the table before reporting, because startHand() refuses to deal while
// hand_ is set and the listener may call it straight away.
void DDZTable::finish() {
  const DDZHand hand = *hand_;
  hand_.reset();
  DDZHandOver over;
  // Raised only here, so a deal that was abandoned uses up no number.
  over.number = ++hands_;
  over.scores = hand.scores(setup_.baseScore);
  over.lordSeat = hand.lord();
  over.multiple = hand.multiple();
  over.type = hand.resultType();
  NTFDDZResult result;
  result.set_type(over.type);
  for (int seat = 0; seat < DDZSeatCount; ++seat) {
    over.users.at(static_cast<size_t>(seat)) = userAt(seat);
    DDZResultItem& item = *result.add_items();
    item.set_userid(static_cast<int64_t>(userAt(seat)));
    item.set_score(over.scores.at(static_cast<size_t>(seat)));
    // The cards still held at the end, so that the player sees what everybody had left.
    item.mutable_cardid()->Add(hand.cards(seat).begin(), hand.cards(seat).end());
  }
  tell(Inner::Result, result);
  // The listener may close this table, or start its next hand.
  const engine::RefPtr<DDZTable> keep(this);
  // Comes last, after the result has gone out, since the listener may already have changed the
  // table's state when it returns.
  if (setup_.onHandOver) setup_.onHandOver(*this, over);
}

// A request that changes nothing sends no notice and leaves the count of timeouts alone. Timers
// are not touched here; onTakeOver() restarts the current turn where it must.
void DDZTable::setTakenOver(bool takenOver) {
  if (takenOver_ == takenOver || !watched()) return;
  takenOver_ = takenOver;
  timeOuts_ = 0;
  NTFTrusteeship notice;
  notice.set_user_id(static_cast<int64_t>(userAt(playerSeat())));
  // On the wire 0 means taken over and 1 released, the reverse of the flag.
  notice.set_code(takenOver ? TakenOver : Released);
  world_.push(userAt(playerSeat()), notice);
}

// A turn already running was timed for the other way of answering, so it is timed anew. Outside
// the player's turn, or before the deal is shown, the flag is enough, as ask() reads it when his
// turn comes.
void DDZTable::onTakeOver(bool takeOver) {
  setTakenOver(takeOver);
  if (!playerTurn() || !dealShown_) return;
  const int seat = playerSeat();
  if (takenOver_) {
    engine::scheduler().scheduleOnce(this, "turn", ThinkSeconds, [this, seat](float) { answerFor(seat); });
  } else {
    // His clock starts again, as the client's does.
    turnEnds_ = engine::clock::steadySeconds() + turnSeconds();
    engine::scheduler().scheduleOnce(this, "turn", static_cast<float>(turnSeconds() + Grace),
                                     [this](float) { onTimedOut(); });
  }
}

// Chat, VIP chat and props share this one answer type; only the inner id tells them apart.
void DDZTable::acknowledge(int msgId) const {
  ACKDDZCustomChat answer;
  answer.set_result_id(0);
  tell(msgId, answer);
}

// Acts for the player's seat alone, whatever user ids the body holds. Moves that come out of turn,
// or while the computer plays for him, are dropped without an answer.
void DDZTable::onRequest(int msgId, const std::string& body) {
  const int seat = playerSeat();
  if (seat < 0) return;
  const uint64_t me = userAt(seat);
  // A turn that the player may not take now, or an answer that does not fit it, is put to him again.
  const auto askAgain = [this] {
    // Rounded up, so 4.2 seconds left are sent as 5, and 0 during the grace. The timer is not
    // restarted, so a refused answer gains no time.
    const int left = static_cast<int>(std::ceil(std::max(0.0, turnEnds_ - engine::clock::steadySeconds())));
    sendToken(tokenType(), left);
  };
  switch (msgId) {
    case Asks::DealShown: beginBids(); break;
    case Asks::Bid: {
      if (!playerTurn() || takenOver_ || !dealShown_) return;
      const int score = parsed<REQDDZJDZ>(body).score();
      if (!hand_->acceptsBid(seat, score)) return askAgain();
      // Only an accepted answer breaks the run of timeouts; a refused one does not.
      timeOuts_ = 0;
      bid(seat, score);
      break;
    }
    case Asks::Lead:
    // The id only decides how the body is read. Whether the move is announced as a lead or a
    // follow is for play() to settle from the hand.
    case Asks::Follow: {
      if (!playerTurn() || takenOver_ || hand_->phase() != DDZHand::Phase::Playing) return;
      // Taken as a copy, because the parsed message is gone at the end of the line.
      const auto ids = msgId == Asks::Lead ? parsed<REQDDZPlay>(body).cardid() : parsed<REQDDZFollow>(body).cardid();
      const Cards cards(ids.begin(), ids.end());
      if (!hand_->accepts(seat, cards)) return askAgain();
      timeOuts_ = 0;
      play(seat, cards);
      break;
    }
    // The chat comes back to its sender as a table message, after the acknowledgement; the
    // computers do not react to it.
    case Asks::Chat: {
      NTFDDZChat chat;
      chat.set_send_user_id(static_cast<int64_t>(me));
      chat.set_chat_msg_id(parsed<REQDDZChat>(body).chat_msg_id());
      acknowledge(Inner::ChatAnswer);
      tell(Inner::Chat, chat);
      break;
    }
    case Asks::VipChat: {
      NTFDDZVipChat chat;
      chat.set_send_user_id(static_cast<int64_t>(me));
      chat.set_chat_msg_id(parsed<REQDDZVipChat>(body).chat_msg_id());
      acknowledge(Inner::VipChatAnswer);
      tell(Inner::VipChat, chat);
      break;
    }
    case Asks::Prop: {
      const auto request = parsed<REQDDZUseProp>(body);
      // The target must sit at this table; a computer's seat will do.
      const bool seated = std::ranges::find(setup_.seats, static_cast<uint64_t>(request.to_user_id()),
                                            &DDZSitter::user) != setup_.seats.end();
      // Each throw uses one of the player's own.
      Account* player = world_.accounts.find(me);
      // Zero and negative counts become 1; a negative one would otherwise add to his stock when
      // subtracted.
      const int count = std::max(1, request.prop_num());
      // A prop he has never had counts as 0, so it is refused here before anything is taken.
      if (!seated || !player || player->prop(request.prop_id()) < count) return;
      player->prop(request.prop_id()) -= count;
      // The smaller stock is saved before the throw is announced.
      world_.accounts.save(*player);
      NTFDDZUseProp thrown;
      thrown.set_send_user_id(static_cast<int64_t>(me));
      thrown.set_to_user_id(request.to_user_id());
      thrown.set_prop_id(request.prop_id());
      thrown.set_prop_num(count);
      acknowledge(Inner::PropAnswer);
      tell(Inner::Prop, thrown);
      break;
    }
    case Asks::Rejoin: answerRejoin(); break;
    default: break;
  }
}

// The board goes first. Between hands there is no board, and the client gets the answer alone.
void DDZTable::answerRejoin() {
  sendBoard();
  ACKDDZRejoinGame answer;
  answer.set_result_id(0);
  tell(Inner::RejoinAnswer, answer);
}

// The hand as it stands: the landlord and the bottom once settled, the player's cards, whose turn it is with the time
// left, and each seat's count with its last move of the round, in playing order.
void DDZTable::sendBoard() {
  if (!hand_ || !watched()) return;
  // A client that comes back shows no deal, so the bids need not wait for it.
  if (!dealShown_) engine::scheduler().scheduleOnce(this, "deal", 0, [this](float) { beginBids(); });
  const int mine = playerSeat();
  NTFDDZBoardInfo board;
  // The lord's seat is negative until the bidding is settled.
  const bool settled = hand_->lord() >= 0;
  board.set_lordid(settled ? static_cast<int64_t>(userAt(hand_->lord())) : 0);
  // While the bids last, the highest one so far stands in for the multiple.
  board.set_multiple(settled ? hand_->multiple() : hand_->highestBid());
  if (settled) board.mutable_lordcard()->Add(hand_->bottom().begin(), hand_->bottom().end());
  if (settled && hand_->appointed()) board.set_lordtype(Appointed);
  board.mutable_deckcard()->Add(hand_->cards(mine).begin(), hand_->cards(mine).end());
  board.add_tokenuser(static_cast<int64_t>(userAt(hand_->turn())));
  board.set_tokentype(tokenType());
  // Before the bids begin turnEnds_ belongs to some earlier turn, so the full time is given
  // instead.
  const double left = dealShown_ ? turnEnds_ - engine::clock::steadySeconds() : turnSeconds();
  board.set_tokentime(static_cast<int32_t>(std::ceil(std::max(0.0, left))));

  std::vector<const DDZMove*> last;  // Each seat's last move of the round, in playing order.
  for (const DDZMove& move : hand_->round()) {
    // Dropping the seat's earlier move before adding the new one also moves the seat to the end:
    // moves by 0, 1, 2 and 0 leave 1, 2, 0.
    std::erase_if(last, [&move](const DDZMove* earlier) { return earlier->seat == move.seat; });
    last.push_back(&move);
  }
  const auto add = [this, &board](int seat, const DDZMove* move) {
    DDZUserCard& entry = *board.add_usercard();
    entry.set_userid(static_cast<int64_t>(userAt(seat)));
    entry.set_cardcnt(static_cast<int32_t>(hand_->cards(seat).size()));
    if (!move) return;
    // Marks that the seat has moved, even where the list of cards is empty.
    entry.set_hasopt(1);
    entry.mutable_cardid()->Add(move->cards.begin(), move->cards.end());
    entry.set_pattern(move->pattern);
  };
  // Seats that have not moved this round come first, then the others in playing order. If only 1
  // and 2 have moved, the entries are 0, 1, 2.
  for (int seat = 0; seat < DDZSeatCount; ++seat) {
    if (std::ranges::none_of(last, [seat](const DDZMove* move) { return move->seat == seat; })) add(seat, nullptr);
  }
  for (const DDZMove* move : last) add(move->seat, move);
  tell(Inner::Board, board);
  // setTakenOver() tells the client only of changes, so one that comes back must be told the
  // standing state.
  if (takenOver_) {
    NTFTrusteeship notice;
    notice.set_user_id(static_cast<int64_t>(userAt(mine)));
    notice.set_code(TakenOver);
    world_.push(userAt(mine), notice);
  }
}

}  // namespace server
