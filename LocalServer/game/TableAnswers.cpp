// The player's questions, his answers checked against the rules, and the answers made for him.

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/game/Table.h"
#include "LocalServer/game/Wire.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/hints/IntelliPlay.h"
#include "game/rules/turn/RuleCardsPlay.h"
#include "game/rules/values/PlayVO.h"
#include "models/offline/OfflineModel.h"
#include "offline/referee/OfflineLogic.h"
#include "records/SeatStatus.h"
#include "records/Turn.h"

namespace server {

using namespace wire;

namespace {

// A seat that is taken over answers after this long.
constexpr float TakenOverSeconds = 1;
// The client answers for itself when the token's time runs out, and after two such turns asks to be taken over; the
// server waits this much longer before it answers for him, so that the client's answer comes first.
constexpr float GraceSeconds = 3;

// A play that does not lead is a follow, even where the rules let the seat not pass.
int wireToken(const Question& question, bool leads) {
  if (question.debt) return Token::TributeBack;
  if (question.decision) return decisionToken(question.decision->tokenType);
  const auto offers = [&](int option) { return std::ranges::find(question.options, option) != question.options.end(); };
  if (offers(PlayOption::Give)) return Token::FollowOrGive;
  if (offers(PlayOption::Pass) && !offers(PlayOption::Play)) return Token::PassOnly;
  return leads ? Token::Lead : Token::Follow;
}

// A wire answer's "0 yes, 1 no" as the referee hears it.
int refereeChoice(int tokenType, int wire) {
  const bool yes = wire == Yes;
  if (tokenType == TokenType::Revolt) return yes ? RevoltState::Revolted : RevoltState::Stayed;
  if (tokenType == TokenType::Declare) return yes ? DeclareState::Declared : DeclareState::Declined;
  return yes ? Choice::Yes : Choice::No;
}

}  // namespace

// The player's questions, each with a token of its own, and his time to answer.
void Table::ask(const Question& question, bool newClock) {
  question_ = question;
  ++tokenSeq_;
  const int type = wireToken(question, playerLeads());
  // A return asked again for the rest is asked by the answer to the last one.
  if (question.debt && !returning_) {
    NTFTributeBackDebt debt;
    debt.set_from_id(static_cast<int64_t>(userOf(Player)));
    debt.set_to_id(static_cast<int64_t>(userOf(question.debt->seat_to)));
    debt.set_need_num(question.debt->count);
    debt.set_token_seq(tokenSeq_);
    debt.set_time(seconds(question));
    tell(debt);
  }
  if (type == Token::BurnOffered) {
    // After a give, a seat that may not burn is only shown the pass; this comes as a list of its own.
    constexpr int MayNotBurn = 1;
    NTFGiveBurnCards offered;
    GiveBurnItem& item = *offered.add_burn_list();
    item.set_user_id(static_cast<int64_t>(userOf(Player)));
    item.set_burnable(MayNotBurn);
    offered.set_time(seconds(question));
    tell(offered);
  } else if (question.decision && !question.decision->isInPlay()) {
    deciding_[Player] = question.decision->tokenType;
    gather(userOf(Player), type, seconds(question));
  } else {
    sendToken({userOf(Player)}, type, seconds(question));
  }
  if (!newClock) return;
  const float wait = isAway()         ? 0
                     : playedForHim() ? TakenOverSeconds
                                      : static_cast<float>(seconds(question)) + GraceSeconds;
  engine::scheduler().scheduleOnce(this, "answer", wait, [this](float) { answerForPlayer(); });
}

// A refused answer is asked for again, on the same clock; a player who keeps answering wrong is answered for.
void Table::refuse() {
  constexpr int MostRefusals = 5;
  if (!question_) return;
  if (++refusals_ >= MostRefusals) return answerForPlayer();
  const Question question = *question_;
  ask(question, false);
}

int Table::seconds(const Question& question) const {
  if (question.debt) return std::max(1, room_->diangong_time);
  if (question.decision) return decisionSeconds(question.decision->tokenType);
  return std::max(1,
                  wireToken(question, playerLeads()) == Token::Lead ? room_->handcards_time : room_->followcards_time);
}

bool Table::playerLeads() const {
  const int leader = logic_ ? logic_->getState().played_id : Unset;
  return leader == Unset || leader == Player;
}

bool Table::acceptsSeq(int seq) const { return question_ && !isAway() && (seq == tokenSeq_ || seq == AnySeq); }

bool Table::answerPlay(const Cards& cards) {
  if (!question_ || !question_->isPlay() || cards.empty()) return false;
  Cards held = model_->getDeck(Player);
  for (int card : cards) {
    const auto found = std::ranges::find(held, card);
    if (found == held.end()) return false;
    held.erase(found);
  }
  const QVCARDPATTERN toBeat = playerLeads() ? RuleCardPattern::getPatternClear() : logic_->getState().round_max;
  if (RuleCardsPlay::isPlayable(cards, model_->getSameCount(Player), toBeat) != PlayCheck::Playable) return false;
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  seat_->reply("OPT_PLAY", engine::RefPtr<PlayVO>(PlayVO::create(Player, cards)));
  return true;
}

bool Table::answerDecline(int option) {
  if (!question_ || !question_->isPlay() || std::ranges::find(question_->options, option) == question_->options.end()) {
    return false;
  }
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  seat_->reply(option == PlayOption::Give ? "OPT_GIVE" : "OPT_PASS", option);
  return true;
}

bool Table::answerDecision(int tokenType, int result) {
  if (!question_ || !question_->decision || question_->decision->tokenType != tokenType) return false;
  const Decision& decision = *question_->decision;
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  if (decision.hasChoice()) {
    seat_->reply(decision.optEvent, refereeChoice(tokenType, result));
  } else {
    seat_->reply(decision.optEvent);
  }
  // The referee has heard the answer by now.
  settleDecision(Player, tokenType);
  return true;
}

// The referee takes the cards that the receiver can be given, and asks for the rest again; the answer tells the
// player which it refused and how many are still owed.
void Table::answerTributeBack(const Cards& cards, int code) {
  if (!question_ || !question_->debt) return;
  const QVTRIBUTE debt = *question_->debt;
  Cards held = model_->getDeck(Player);
  bool fits = std::ssize(cards) == debt.count;
  for (int card : cards) {
    const auto found = std::ranges::find(held, card);
    fits = fits && found != held.end();
    if (found != held.end()) held.erase(found);
  }
  ACKTributeBack answer;
  constexpr int Refused = 1;
  if (fits) {
    const Cards refused = RuleTribute::getTributeRejected(model_->getSameCount(debt.seat_to), cards, false);
    question_.reset();
    engine::scheduler().unschedule(this, "answer");
    const QVCARDMOVE move{Player, debt.seat_to, cards, debt.count};
    returning_ = true;
    dispatchEvent("SELECT_TRIBUTE_BACK", &move);
    returning_ = false;
    for (int card : refused) answer.add_invalidcardid(card);
  }
  const bool owesMore = question_ && question_->debt;
  answer.set_code(!owesMore ? code : code == 0 ? Refused : code);
  if (owesMore) answer.set_need_num(question_->debt->count);
  answer.set_token_seq(tokenSeq_);
  tell(answer);
}

// What the player's seat does when his time is up, or when he has let the server play for him.
void Table::answerForPlayer() {
  if (!question_) return;
  const Question question = *question_;
  if (question.decision) {
    return void(answerDecision(question.decision->tokenType, question.decision->timeOutChoice == Choice::Yes ? 0 : 1));
  }
  const Cards& hand = model_->getDeck(Player);
  if (question.debt) {
    Cards chosen = RuleTribute::getTributeAccepted(model_->getSameCount(question.debt->seat_to), hand,
                                                   question.debt->is_natural_point);
    for (int card : hand) {
      if (std::ranges::find(chosen, card) == chosen.end()) chosen.push_back(card);
    }
    chosen.resize(std::min<size_t>(chosen.size(), question.debt->count));
    constexpr int ChosenForHim = 2;
    answerTributeBack(chosen, playedForHim() ? 0 : ChosenForHim);
    return;
  }
  // A seat taken over plays as the computers do; a player whose time ran out passes where he may.
  if (playedForHim()) {
    const OfflineLogic::ComputerMove move = logic_->computerMove(Player);
    if (move.give && answerDecline(PlayOption::Give)) return;
    if (!move.cards.empty() && answerPlay(move.cards)) return;
  }
  if (answerDecline(PlayOption::Pass)) return;
  const OfflineGameState& state = logic_->getState();
  const int point = model_->getPoint(Player);
  const bool pointNotOpened = point == PointState::Undecided || point == PointState::Natural;
  const IntelliPlay::Hints hints =
      playerLeads() ? IntelliPlay::getPlayPromptCardId(hand, pointNotOpened, false, RuleCardPattern::getPatternClear())
                    : IntelliPlay::getBeatPromptCardId(hand, state.round_max, false, pointNotOpened);
  for (const Cards& hint : hints) {
    if (answerPlay(hint)) return;
  }
  for (int card : hand) {
    if (answerPlay({card})) return;
  }
  engine::log::error("the player's seat has no play to make");
}

void Table::queue(std::function<void()> step) {
  queued_.push_back(std::move(step));
  engine::scheduler().scheduleOnce(this, "queued", 0, [this](float) { runQueued(); });
}

// A step may queue others, which wait for the next frame.
void Table::runQueued() {
  for (const std::function<void()>& step : std::exchange(queued_, {})) step();
}

}  // namespace server
