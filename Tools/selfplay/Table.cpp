/*
 * Runs offline hands on a simulated clock, playing the part of both the views and the player.
 * open() builds a model and a referee on it, and the referee's events reach the listeners set by
 * listen(), which check the hand and queue answers. play() drains that queue before each frame, so
 * answers go out between events rather than inside them. At random steps the table drops both
 * model and referee, loads them again from storage and compares the result with the state it left.
 * The referee reads the model, so retire() has to come before the model is replaced.
 */
#include "Tools/selfplay/Table.h"

#include <algorithm>
#include <iostream>

#include "Engine/core/Random.h"
#include "Engine/core/Scheduler.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/hints/IntelliPlay.h"
#include "game/rules/turn/RuleCardsPlay.h"
#include "game/rules/values/CardMoveVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/ResultVO.h"
#include "game/rules/values/TokenVO.h"
#include "goujiOfflineProtocol.pb.h"
#include "models/Lookup.h"
#include "models/offline/OfflineModel.h"
#include "models/offline/SavedForm.h"
#include "offline/referee/OfflineLogic.h"
#include "records/Offline.h"
#include "records/PlayType.h"
#include "records/SeatStatus.h"

using engine::random::between;

namespace selfplay {

namespace {

constexpr int Player = 0;
// At half a second a frame, the limit of 14,400 seconds below comes to 28,800 frames for one hand.
constexpr float FrameSeconds = 0.5f;
// No hand of five computers and a random player lasts this long.
constexpr float MaxHandSeconds = 4 * 3600;
// Answers that lead to answers, with no time passing, are a loop.
constexpr int MaxAnswersAFrame = 10'000;
// One step, turn or settlement in so many is left as a player who quits would, and come back to.
constexpr int ResumeOdds = 60;
constexpr int StockOfProps = 100;
// Faults past this number are still counted in the tally, but not printed.
constexpr int FaultsShown = 20;

// The deck switch is not among these: chooseProps() only keeps it in stock, because it is used
// during the hand, when its button is shown.
constexpr std::array HandProps{offlineprop::DoubleExperience, offlineprop::ExperienceGuard, offlineprop::GoodCards,
                               offlineprop::ContinueTribute, offlineprop::CardCounter};

// True once in so many calls on average: chance(4) draws 1 to 4 and is true for 1. Each call takes
// a number from the seeded generator, so adding or moving one changes what a given seed plays
// afterwards.
bool chance(int odds) { return between(1, odds) == 1; }

// The range must not be empty, or the upper bound becomes -1. The item is returned as a copy.
template <class Range>
auto pick(const Range& items) {
  return items[between(0, static_cast<int>(std::size(items)) - 1)];
}

// Flattens a settlement to text, so that onResult() can compare a resumed one with the one booked
// by plain string equality. The order of lines and props counts as well.
std::string describeSettlement(const ResultVO& result) {
  std::string text = std::to_string(result.getRltTypeA()) + "/" + std::to_string(result.getRltTypeB());
  for (const auto& line : result.getResultRanks()) {
    // A braced list needs one element type, so the narrower numbers are widened to 64 bits.
    for (int64_t number : {int64_t{line->getSeatID()}, int64_t{line->getRank()}, int64_t{line->getScoreGroup()},
                           int64_t{line->getScorePoint()}, int64_t{line->getScoreBurn()},
                           int64_t{line->getScoreStifled()}, int64_t{line->getScoreTotal()}, line->getChangeScore()}) {
      text += " " + std::to_string(number);
    }
    for (int prop : line->getProps()) text += " prop" + std::to_string(prop);
  }
  return text;
}

// A stored model, less whether the deck switch was offered: the resumed hand offers it again.
std::string comparable(const std::string& model) {
  OfflineModelData stored;
  // The partial calls do not insist on required fields. Both models compared take this same path,
  // so they are encoded alike.
  stored.ParsePartialFromString(model);
  stored.clear_is_deck_switch_asked();
  return stored.SerializePartialAsString();
}

bool offers(const std::vector<int>& options, int option) { return std::ranges::find(options, option) != options.end(); }

// The fields in which a resumed hand differs, for the report.
std::string differences(const OfflineGameState& was, const OfflineGameState& is) {
  std::string fields;
  const auto note = [&](const char* name, bool same) {
    if (!same) fields += std::string(name) + " ";
  };
  // The casts compare just the RoundState base; the fields that OfflineGameState adds are noted
  // one group at a time below.
  note("round", static_cast<const RoundState&>(was) == static_cast<const RoundState&>(is));
  note("series", was.series == is.series);
  note("process", was.process == is.process);
  note("first_id", was.first_id == is.first_id);
  note("option_enable", was.option_enable == is.option_enable);
  note("record_option", was.record_option == is.record_option);
  note("ranks", was.rank_out == is.rank_out && was.rank_last == is.rank_last);
  note("burn", was.burn_id == is.burn_id && was.be_burned_id == is.be_burned_id && was.burn_flag == is.burn_flag &&
                   was.is_burn_failed == is.is_burn_failed && was.burn_selected_id == is.burn_selected_id &&
                   was.first_burned_in_round == is.first_burned_in_round && was.is_burn_wanted == is.is_burn_wanted);
  note("natural", was.has_open_pattern == is.has_open_pattern && was.is_natural_point == is.is_natural_point);
  note("records", was.record_buy == is.record_buy && was.record_buy_3 == is.record_buy_3 &&
                      was.record_buy_4 == is.record_buy_4 && was.record_tribute == is.record_tribute);
  note("double_kill", was.is_buy_value4 == is.is_buy_value4 && was.revolt_id == is.revolt_id &&
                          was.want_door_id == is.want_door_id && was.count_want_door_set == is.count_want_door_set &&
                          was.want_door_goki_in_round == is.want_door_goki_in_round &&
                          was.has_double_kill == is.has_double_kill && was.double_kill_id == is.double_kill_id);
  // Called once the states are known to differ, so an empty list means that the difference is in a
  // field not named above. A new field of the state needs a note here to be reported by name.
  return fields.empty() ? "other fields" : fields;
}

}  // namespace

Table::Table(int playType, uint64_t seed) : playType_(playType) {
  // The generator belongs to the engine and not to the table, so it is seeded before anything of
  // the table draws from it.
  engine::random::seed(seed);
  // Listeners are registered once, for the table's whole life; open() and leaveAndComeBack()
  // replace the referee beneath them.
  listen();
}

// The referee would go before the model anyway, as members are destroyed in reverse order. The
// call is for the autorelease pool, which has to be drained while the model still exists.
Table::~Table() { retire(); }

// The tally runs on between calls, so the argument is a total: after play(100), play(150) plays 50
// more.
Tally Table::play(int hands) {
  open();
  while (tally_.hands < hands) {
    runAnswers();
    // An answer may have ended the last hand, and another frame would carry on into the next.
    if (tally_.hands >= hands) break;
    // Without a timer, a queued answer or an open question, no later frame can move the hand on.
    if (!asked_ && answers_.empty() && engine::scheduler().timerCount() == 0) {
      abandonHand(tally_.stuck, "nothing is pending and the player is not asked");
    } else if (handSeconds_ > MaxHandSeconds) {
      abandonHand(tally_.stuck, "the hand does not end");
    } else {
      engine::stepWithoutStage(FrameSeconds);
      handSeconds_ += FrameSeconds;
    }
  }
  retire();
  return tally_;
}

// The referee goes at once, with its seats and their listeners, before the model that it reads.
void Table::retire() {
  logic_ = nullptr;
  engine::drainAutoreleasePool();
}

void Table::open() {
  retire();
  // The new model starts from what is stored, so props and progress carry over from one opening to
  // the next.
  model_ = std::make_unique<OfflineModel>();
  model_->loadData();
  logic_ = OfflineLogic::create(playType_, {.model = model_.get()});
  // Props are selected before the start, so that the first deal already sees them.
  chooseProps();
  logic_->start();
}

void Table::listen() {
  addEventListener("SHOW_DEAL_ANIM", [this] {
    // A resumed hand shows the deal too, but its cards were tallied when they were first dealt.
    if (!restoring_) onDeal();
    queue([this] {
      dispatchEvent("SHOW_DEAL_ANIM_FINISH");
      // Set after the dispatch, so a step shown from within it still counts as part of the
      // redrawing. The next step then ends the restoring.
      redrawn_ = restoring_;
    });
  });
  addEventListener("SHOW_DECK_SWITCH", [this] {
    // Tells the SWITCH_DECK answer in answerPropUse() that a new deck did come; switching_ then
    // stays set until the animation's end has been reported here.
    exchanged_ = true;
    queue([this] {
      dispatchEvent("SHOW_DEAL_ANIM_FINISH");
      switching_ = false;
    });
  });
  addEventListener("SHOW_CARD_MOVES", [this](engine::Event* event) {
    const CardMoveVO* moves = event->payload<CardMoveVO>();
    if (moves && moves->getType() == TributeKind::Buy) queue([] { dispatchEvent("EVT_BUY_ANIM_END"); });
  });
  addEventListener("SHOW_PROCESS", [this](engine::Event* event) {
    const QVPROCESS* step = event->payload<QVPROCESS>();
    if (!step) return fault(tally_.broken, "a step without its record");
    // A resumed hand goes on from here.
    if (redrawn_) restoring_ = redrawn_ = false;
    // A play step without a valid seat is nobody's turn, and goes to onStep() with the rest.
    if (step->process == Phase::Play && isSeat(step->seat)) {
      onTurn(step->seat);
    } else {
      onStep(step->process);
    }
    // An abandoned hand gets no result, so it is closed here; otherwise the next deal would report
    // it as a fault.
    if (step->process == OfflinePhase::Abandoned) handOpen_ = false;
  });
  addEventListener("SHOW_CARD_PLAYED", &Table::onCardPlayed);
  addEventListener("SHOW_START", [this] {
    roundMax_ = lastPlay_ = RuleCardPattern::getPatternClear();
    burning_ = false;
  });
  // lastPlay_ is kept, since pickPlay() hands it to the hints when the player leads.
  addEventListener("CLEAR_ROUND_MAX", [this] { roundMax_ = RuleCardPattern::getPatternClear(); });
  // Or-ed in, so that another seat's selection does not undo the player's: seat 0 and then seat 3
  // leaves it true.
  addEventListener("SHOW_BURNING_SELECTED", [this](engine::Event* event) { burning_ |= event->asInt() == Player; });
  addEventListener("SHOW_BURN_CLEAR", [this] { burning_ = false; });
  addEventListener("SHOW_TOKEN", &Table::onToken);
  addEventListener("SHOW_TRIBUTE_BACK", &Table::onTributeBack);
  addEventListener("SHOW_OFFLINE_PROP_BUTTON", [this](engine::Event* event) {
    if (event->asInt() != offlineprop::DeckSwitch || !chance(6)) return;
    // The player taps the prop in place of answering, and answers once the switch is done or refused.
    switching_ = true;
    const int choice = chance(2) ? Choice::Yes : Choice::No;
    queue([this, choice] {
      // Cleared just before the dispatch, to learn whether this choice led to a use of the prop.
      // If it did, answerPropUse() takes over the clearing of switching_; if not, the wait ends
      // here.
      propUsed_ = false;
      dispatchEvent("SELECT_DECK_SWITCH", choice);
      if (!propUsed_) switching_ = false;
    });
  });
  addEventListener("EVT_OFFLINE_PROP_USE", [this](engine::Event* event) { answerPropUse(event->asInt()); });
  addEventListener("SHOW_GAME_RESULT", &Table::onResult);
  addEventListener("EVT_EXIT_OFFLINE", [this] {
    // Queued because abandonHand() releases the referee, which is still sending this event.
    queue([this] { abandonHand(tally_.broken, "the referee sent the player out of the game"); });
  });
}

void Table::runAnswers() {
  for (int answered = 0; !answers_.empty(); ++answered) {
    if (answered == MaxAnswersAFrame) return abandonHand(tally_.stuck, "answers that never end");
    // Taken off the queue before it runs: an answer may add to the queue or clear it, and must
    // outlive that.
    const std::function<void()> answer = std::move(answers_.front());
    answers_.pop_front();
    answer();
  }
}

// The counter is one of the tally's own, raised first so that the sum below includes this fault.
void Table::fault(int& counter, const std::string& what) {
  ++counter;
  if (tally_.stuck + tally_.broken + tally_.illegal <= FaultsShown) {
    // Hands are counted as they end, so the one in play is one more: after 4 ended hands this
    // prints hand 5.
    std::cerr << "hand " << tally_.hands + 1 << ", step " << (logic_ ? logic_->getCurProcess() : Unset) << ": " << what
              << '\n';
  }
}

// The fault is noted before the hand is counted, so that it carries this hand's number. The queue
// is emptied because its answers were meant for the referee that open() is about to replace.
void Table::abandonHand(int& counter, const std::string& what) {
  fault(counter, what);
  ++tally_.hands;
  answers_.clear();
  asked_ = restoring_ = redrawn_ = handOpen_ = switching_ = leaving_ = false;
  expected_.reset();
  open();
}

void Table::chooseProps() {
  for (int prop : HandProps) {
    // Stock is topped up only when it has run out, so a run never lacks a prop to select.
    if (model_->getProp(prop).count < 1) model_->addProp(prop, StockOfProps);
    model_->setPropSelected(prop, chance(4));
  }
  if (model_->getProp(offlineprop::DeckSwitch).count < 1) model_->addProp(offlineprop::DeckSwitch, StockOfProps);
}

void Table::onDeal() {
  // A result, an abandoned step or abandonHand() closes a hand; one still open at a new deal ended
  // in none of these ways.
  if (handOpen_) fault(tally_.broken, "a hand without a result");
  handOpen_ = true;
  handSeconds_ = 0;
  played_.clear();
  dealt_ = tally(model_->getDeck());
  int count = 0;
  for (const auto& [value, cards] : dealt_) count += cards;
  if (count != cardsDealt(playType_)) fault(tally_.broken, "a deal of " + std::to_string(count) + " cards");
}

void Table::onTurn(int seat) {
  const OfflineGameState& state = logic_->getState();
  // The seat leads when nothing has been played, or when its own play has come round unbeaten;
  // then there is nothing to beat.
  const bool leads = state.played_id == Unset || state.played_id == seat;
  // The hand is copied now, because by the time the play is shown the model may no longer hold
  // those cards.
  turn_ = {seat, model_->getDeck(seat), leads ? RuleCardPattern::getPatternClear() : state.round_max};

  // A hand left during play is compared here, at the turn it offers again; other steps were
  // compared before the referee was restarted.
  if (expected_) compareResumed(state);
  checkCards();
  if (state.burn_id != Unset && state.option[state.burn_id] != Option::ChosenToBurn &&
      state.option[state.burn_id] != Option::Burning) {
    fault(tally_.broken, "a burn that is over still names seat " + std::to_string(state.burn_id));
  }
  checkSavedForm();
  if (chance(200)) {
    const float speed = chance(2) ? 0.25f : 1.f;
    queue([speed] { dispatchEvent("CHANGE_SPEED", speed); });
  }
  if (chance(ResumeOdds)) leaveLater();
}

// Any other step that the table is told of.
void Table::onStep(int step) {
  const OfflineGameState& state = logic_->getState();
  // The seat is checked first because it indexes is_operable.
  if (step == OfflinePhase::BurnChoice && (!isSeat(state.played_id) || !state.is_operable[state.played_id])) {
    fault(tally_.broken, "a burn is offered on the play of a seat that has left the hand");
  }
  // The result step is left out because onResult() makes its own draw for leaving, and steps of a
  // hand being restored are only shown again.
  if (step != OfflinePhase::Result && !restoring_ && chance(ResumeOdds)) {
    leaveLater();
  }
}

// Once the referee waits for time or for a seat, and before the player's answer, which the resumed hand asks for again.
void Table::leaveLater() {
  // One departure at a time: a second request before the first has run is ignored.
  if (leaving_) return;
  leaving_ = true;
  // Put at the front, ahead of any answer already waiting. The state is copied when this runs, not
  // when it is queued, so it includes whatever the referee did after announcing the step.
  answers_.push_front([this] {
    leaving_ = false;
    expected_ = logic_->getState();
    expectedModel_ = model_->getDataString();
    leaveAndComeBack();
  });
}

void Table::onCardPlayed(const PlayVO& play) {
  // The hand view's patterns are rebuilt even while restoring, as pickPlay() needs them. The tally
  // below is not touched then, since it already holds these cards.
  roundMax_ = RuleCardPattern::getPatternFormatted(play.getCardIDs());
  lastPlay_ = RuleCardPattern::getPatternOrignal(play.getCardIDs());
  if (restoring_) return;
  add(played_, play.getCardIDs());
  if (play.getSeatID() != turn_.seat) {
    return fault(tally_.illegal, "seat " + std::to_string(play.getSeatID()) + " played out of turn");
  }
  if (const std::string wrong = checkPlay(play.getCardIDs(), turn_.held, turn_.toBeat); !wrong.empty()) {
    fault(tally_.illegal, "seat " + std::to_string(play.getSeatID()) + ": " + wrong);
  }
  // The turn is used up, so a second play by the same seat before its next turn is reported as out
  // of turn.
  turn_.seat = Unset;
}

void Table::onToken(const TokenVO& token) {
  if (token.getSeatID() != Player) return;
  asked_ = true;
  // Numbers the question, so that its answer can be recognised as out of date once a newer one is
  // asked.
  const int asked = ++tokens_;
  const auto answer = [this, asked](const char* event, engine::Value choice) {
    answerLater(asked, [event, choice] { dispatchEvent(event, choice); });
  };
  const auto yesOrNo = [] { return chance(2) ? Choice::Yes : Choice::No; };
  switch (token.getTokenType()) {
    case TokenType::Play: {
      // Copied, since the answer runs after this event is over.
      const std::vector<int> options = token.getOptList();
      return answerLater(asked, [this, options] { answerPlay(options); });
    }
    case TokenType::Revolt: return answer("SELECT_REVOLT", chance(10) ? RevoltState::Revolted : RevoltState::Stayed);
    case TokenType::Declare:
      return answer("SELECT_DECLARE", chance(2) ? DeclareState::Declared : DeclareState::Declined);
    case TokenType::Burn: return answer("SELECT_BURN", yesOrNo());
    case TokenType::BurnNot: return answer("SELECT_BURN_NOT", {});
    case TokenType::BuyValue4: return answer("SELECT_BUY_VALUE4", yesOrNo());
    case TokenType::WantDoor: return answer("SELECT_WANT_DOOR", yesOrNo());
    default: fault(tally_.broken, "a token of type " + std::to_string(token.getTokenType()));
  }
}

// An answer to the player's latest question, once the deck switch that the player asked for has been made.
void Table::answerLater(int asked, std::function<void()> answer) {
  queue([this, asked, answer] {
    // With question 8 open, the answer to question 7 stops here.
    if (asked != tokens_) return;
    // Goes to the back of the queue, so that the pending parts of the switch run first.
    if (switching_) return answerLater(asked, answer);
    // Cleared before answering, because the answer may bring the next question at once and set it
    // again.
    asked_ = false;
    answer();
  });
}

void Table::answerPlay(const std::vector<int>& options) {
  std::vector<const char*> declines;
  if (offers(options, PlayOption::Pass)) declines.push_back("SELECT_PASS");
  if (offers(options, PlayOption::Give)) declines.push_back("SELECT_GIVE");

  const Cards cards = pickPlay();
  // Declines whenever no play was found, and otherwise one time in three, so that passing with a
  // playable hand is tried too.
  if (!declines.empty() && (cards.empty() || chance(3))) return dispatchEvent(pick(declines));
  if (cards.empty()) return abandonHand(tally_.stuck, "the player has to play and can play nothing");
  dispatchEvent("SELECT_PLAY", PlayVO::create(Unset, cards));
}

// What the hint button offers, and a few plays of the player's own that the hand view would let through.
Cards Table::pickPlay() const {
  const Cards& hand = model_->getDeck(Player);
  const ValueCounts counts = RuleCardsPower::getCardCount(hand);
  const int point = model_->getPoint(Player);
  const bool pointNotOpened = point == PointState::Undecided || point == PointState::Natural;
  // Hints for leading start from the last play; hints for following need a pattern to beat.
  IntelliPlay::Hints plays = roundMax_.isClear()
                                 ? IntelliPlay::getPlayPromptCardId(hand, pointNotOpened, burning_, lastPlay_)
                                 : IntelliPlay::getBeatPromptCardId(hand, roundMax_, burning_, pointNotOpened);
  constexpr int OwnTries = 4;
  for (int i = 0; i < OwnTries && !hand.empty(); ++i) {
    // Drawing a card rather than a value favours the values held most. With three cards of the
    // value, the try is one, two or three of them.
    const int value = RuleCard::getCardValue(pick(hand));
    Cards own = filtered(hand, [value](int id) { return RuleCard::getCardValue(id) == value; });
    own.resize(between(1, static_cast<int>(own.size())));
    plays.push_back(std::move(own));
  }
  // Hints and own tries pass the same test, so a hint that is not playable is dropped as well. An
  // empty return means that no candidate was left.
  std::erase_if(plays, [&](const Cards& play) {
    return play.empty() || RuleCardsPlay::isPlayable(play, counts, roundMax_) != PlayCheck::Playable;
  });
  return plays.empty() ? Cards() : pick(plays);
}

void Table::onTributeBack(const QVTRIBUTE& debt) {
  asked_ = true;
  // A tribute counts as a question like any token, so it outdates the earlier ones.
  const int asked = ++tokens_;
  answerLater(asked, [this, debt] { answerTributeBack(debt); });
}

// The hand view lets the player choose exactly as many cards as are owed, none of them a tribute received.
void Table::answerTributeBack(QVTRIBUTE debt) {
  const Cards unmarked = filtered(model_->getDeck(Player), [](int id) { return !RuleCard::isTributeCard(id); });
  Cards wanted = RuleTribute::getTributeAccepted(model_->getSameCount(debt.seat_to), unmarked, debt.is_natural_point);
  // The unmarked cards are split into those the receiver takes and those it refuses, and each
  // group is shuffled on its own so that the accepted ones can be put first.
  Cards others = RuleTribute::getTributeRejected(model_->getSameCount(debt.seat_to), unmarked, debt.is_natural_point);
  engine::random::shuffle(wanted);
  engine::random::shuffle(others);
  // Now and then the player picks a card that the receiver will not take.
  if (chance(4) && !others.empty()) wanted.insert(wanted.begin(), others.front());
  // Refused cards fill up the end, in case too few are accepted. With 2 owed and 5 accepted, the
  // cut below leaves two of the accepted, or one behind a refused card when that was put in front.
  wanted.insert(wanted.end(), others.begin(), others.end());
  wanted.resize(std::min<size_t>(wanted.size(), debt.count));
  // The event carries a pointer to this local, which is valid only during the dispatch.
  const QVCARDMOVE move{Player, debt.seat_to, wanted, debt.count};
  dispatchEvent("SELECT_TRIBUTE_BACK", &move);
}

// The prop controller: the deck switch needs one in stock, and a hand that is not already the best.
void Table::answerPropUse(int prop) {
  propUsed_ = true;
  if (prop != offlineprop::DeckSwitch || model_->getProp(prop).count < 1) {
    switching_ = false;
  } else if (model_->isBestDeck()) {
    queue([this] {
      dispatchEvent("CLEAR_OFFLINE_PROP_BUTTON");
      switching_ = false;
    });
  } else {
    queue([this] {
      exchanged_ = false;
      dispatchEvent("SWITCH_DECK");
      // No deck was shown, so nothing else will end the wait.
      if (!exchanged_) switching_ = false;
    });
  }
}

void Table::onResult(const ResultVO& result) {
  const std::string settlement = describeSettlement(result);
  if (restoring_) {
    // The settlement of a hand that was left on it shows again as it was booked.
    if (settlement != settlement_) fault(tally_.broken, "the resumed settlement shows other scores");
  } else {
    if (!handOpen_) fault(tally_.broken, "a second result of a hand");
    if (const std::string wrong = checkResult(result); !wrong.empty()) fault(tally_.broken, wrong);
    handOpen_ = false;
    ++tally_.hands;
    settlement_ = settlement;
    // Leaving goes to the front and empties the queue, so the START_OVER queued below is dropped;
    // the resumed settlement queues its own.
    if (chance(ResumeOdds)) leaveLater();
  }
  queue([this] {
    chooseProps();
    dispatchEvent("START_OVER");
  });
}

void Table::checkCards() {
  // Qualified, because the member of the same name hides the function in the namespace.
  if (const std::string wrong = selfplay::checkCards(dealt_, model_->getDeck(), played_); !wrong.empty()) {
    fault(tally_.broken, wrong);
    // Once is enough for a hand.
    dealt_ = tally(model_->getDeck());
    // The baseline becomes what is held plus what was played, so the same mismatch is not reported
    // again at each turn.
    for (const auto& [value, count] : played_) dealt_[value] += count;
  }
}

void Table::checkSavedForm() {
  const OfflineGameState& state = logic_->getState();
  // Written out and read back in memory; the stored game is left alone.
  std::optional<OfflineGameState> read = OfflineGameState::parse(state.serialize(playType_, state.process), playType_);
  if (!read) return fault(tally_.broken, "the saved game does not read back");
  // The six-deck record leaves this field out, so it is filled in to keep it from counting as a
  // difference.
  if (playType_ == OfflinePlayType::SixDecks) read->has_open_pattern = state.has_open_pattern;
  if (*read != state) fault(tally_.broken, "the saved game reads back with other " + differences(state, *read));
}

void Table::leaveAndComeBack() {
  // What the player was about to tap goes with the table.
  answers_.clear();
  // The queued step that would have ended the switch has just been dropped.
  switching_ = false;
  retire();
  model_ = std::make_unique<OfflineModel>();
  model_->loadData();
  // Between the steps of a hand in play, the saved game is the whole of it; a turn is offered again when resumed.
  if (expected_->process != Phase::Play) {
    // A record that cannot be read becomes a default state, and goes through the same comparison.
    OfflineGameState stored = OfflineGameState::parse(util::ReaderWriter::LoadStringFromXML(saved::GameKey), playType_)
                                  .value_or(OfflineGameState());
    // The six-deck record holds no opening patterns: a resumed hand takes them from the model's natural points.
    if (playType_ == OfflinePlayType::SixDecks) stored.has_open_pattern = expected_->has_open_pattern;
    // A step that is still asking is stored as the one before it, so that the resumed hand asks again.
    stored.process = expected_->process;
    compareResumed(stored);
  }
  asked_ = false;
  // Makes any earlier question out of date, so that only what the resumed hand asks is answered.
  ++tokens_;
  logic_ = OfflineLogic::create(playType_, {.model = model_.get()});
  // As the table does: a series that has ended is not resumed, and a new one begins.
  if (model_->isFinished()) {
    // The new series has nothing to be compared with, and a state left here would be held against
    // its first turn.
    expected_.reset();
    chooseProps();
    return logic_->start();
  }
  // Set before the hand goes on, so that events sent from within the call are already taken as
  // redrawing.
  restoring_ = true;
  logic_->continueGame();
}

void Table::compareResumed(const OfflineGameState& resumed) {
  // expected_ must hold a state. Taking it out makes each departure compared once, whether here
  // from onTurn() or from leaveAndComeBack().
  const OfflineGameState expected = *std::exchange(expected_, std::nullopt);
  const std::string left = "left at step " + std::to_string(expected.process) + ", ";
  if (resumed != expected) fault(tally_.broken, left + "the resumed hand has other " + differences(expected, resumed));
  if (comparable(model_->getDataString()) != comparable(expectedModel_))
    fault(tally_.broken, left + "the resumed hand has another model");
}

}  // namespace selfplay
