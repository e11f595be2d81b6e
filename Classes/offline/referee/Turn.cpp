// The turn: one seat at a time gets the token, and plays, passes or gives way.

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Store.h"
#include "Engine/scene/Stage.h"
#include "game/rules/ai/AIRuleDefaultOption.h"
#include "game/rules/turn/RuleOptionAllowed.h"
#include "models/Lookup.h"
#include "models/offline/MemoryCardData.h"
#include "offline/referee/OfflineLogic.h"
#include "util/Format.h"

namespace {

constexpr int TurnSeconds = 10;
constexpr const char* PlayLayoutTimer = "layOutPlay";
// From here down, a seat shows how many cards it has left.
constexpr int FewCards = 10;

bool holdsFour(const OfflineModel& model, int seat) { return model.getSameCount(seat)[CardValue::Four] > 0; }

}  // namespace

void OfflineLogic::play() {
  refreshCardCounter();
  const int leader = std::ranges::find(game_.is_operable, true) - game_.is_operable.begin();
  game_.first_id = game_.current_id = isSeat(leader) ? leader : Player;
  game_.process = Phase::Play;
  listenForPlay();
  dispatchEvent("SHOW_TOUCH_REMAIN");
  save();
  updatePlayToken();
}

void OfflineLogic::listenForPlay() {
  const auto onTurn = [this](const char* event, auto act) {
    listenForPlayer(event, Phase::Play, [this, act](const OptionVO& answer) {
      if (answer.getSeatID() == game_.current_id) act(game_.current_id, answer.getPlay());
    });
  };
  onTurn("OPT_PLAY", [this](int seat, const PlayVO* play) { onPlay(seat, play ? play->getCardIDs() : Cards()); });
  onTurn("OPT_PASS", [this](int seat, const PlayVO*) { onPass(seat); });
  onTurn("OPT_GIVE", [this](int seat, const PlayVO*) { onGive(seat); });
  listenForComputer("AI_PLAY", Phase::Play, [this](int seat) { onAIPlay(seat); });
  addEventListener("CHANGE_SPEED", &OfflineLogic::onAISpeed);
  listenForBurn();
}

void OfflineLogic::updatePlayToken() {
  engine::log::info("updatePlayToken");
  if (game_.first_id == game_.current_id) game_.played_id = game_.first_id;
  const auto leaderHasLeft = [this] { return game_.played_id != Unset && !game_.is_operable[game_.played_id]; };
  if (leaderHasLeft() && game_.is_burn_failed[game_.played_id]) {
    // A failed burner's cards need not be beaten.
    game_.played_id = Unset;
    game_.round_max = RuleCardPattern::getPatternClear();
    clearTable();
  }

  PerSeat<bool> fours;
  for (int seat : AllSeats) fours[seat] = holdsFour(model_, seat);
  game_.option_enable = RuleOptionAllowed::getAllowedOpts(game_, fours);
  if (game_.first_id == Unset && leaderHasLeft()) game_.first_id = game_.current_id;

  onProcess(game_.process, TurnSeconds, game_.current_id);
  gamers_[game_.current_id]->optPlay(AnswerSeconds, game_.option_enable);
  if (game_.current_id != Player) layOutComputerPlay();
}

// While a computer thinks, its seat lays out the play that it will make in a frame that draws nothing, so that the
// frame that shows the play has only to put it on the table. A play that turns out otherwise is laid out as it comes.
// The seat is the one whose turn it is then: a turn that ends before such a frame hands the wait on to the next.
void OfflineLogic::layOutComputerPlay() {
  engine::scheduler().schedule(this, PlayLayoutTimer, 0, [this](float) {
    engine::scheduler().askForNextFrame();
    if (engine::stage().drawsThisFrame()) return;
    engine::scheduler().unschedule(this, PlayLayoutTimer);
    const int seat = game_.current_id;
    if (game_.process != Phase::Play || seat == Player || !isSeat(seat)) return;
    // Worked out with the chances that the move will take when it comes, and without its log lines.
    ComputerMove move;
    {
      const engine::random::LookAhead ahead;
      engine::log::HeldLines lines;
      lines.hold([&] { move = computerMove(seat); });
    }
    if (!move.give && !move.cards.empty()) dispatchEvent("PREPARE_CARD_PLAYED", PlayVO::create(seat, move.cards));
  });
}

void OfflineLogic::onAIPlay(int seat) {
  if (seat != game_.current_id) return;
  const bool leads = game_.played_id == Unset || game_.played_id == seat;
  const ComputerMove move = computerMove(seat);
  if (move.give) return onGive(seat);
  if (leads || !move.cards.empty()) return onPlay(seat, move.cards);
  onPass(seat);
}

OfflineLogic::ComputerMove OfflineLogic::computerMove(int seat) const {
  if (!isSeat(seat)) return {};
  if (variant_.computerGives && contains(game_.option_enable, PlayOption::Give)) return {.give = true};
  const Cards& hand = model_.getDeck(seat);
  if (game_.played_id == Unset || game_.played_id == seat) {
    Cards cards;
    if (seat == game_.burn_id) cards = AIRuleDefaultOption::playDefaultBurn(hand, model_.getSameCount(seat));
    // A burner that has run out of jokers still has to lead something.
    if (cards.empty()) cards = AIRuleDefaultOption::playDefault(seat, game_.round_max, hand, viewForComputer());
    return {.cards = cards};
  }
  const AIRuleDefaultOption::Move move =
      AIRuleDefaultOption::beatDefault(seat, game_.played_id, game_.round_max, hand, viewForComputer());
  if (move.give && contains(game_.option_enable, PlayOption::Give)) return {.give = true};
  if (!move.give && !move.cards.empty()) return {.cards = move.cards};
  return {};
}

AITable OfflineLogic::viewForComputer() const {
  AITable table{model_.getSameCount(), game_.is_operable, game_.option, model_.getPoint()};
  std::ranges::replace(table.points, PointState::Natural, PointState::Undecided);
  return table;
}

void OfflineLogic::onPlay(int seat, const Cards& cards) {
  model_.setPlaying(true);
  gamers_[Player]->setDeckSwitchEnabled(false);
  if (cards.empty()) return onEmptyPlay(seat);

  if (seat != Player) MemoryCardData::getInstance()->trackCurplayerCards(cards);
  dispatchEvent("SHOW_CLOCK_STOP", seat);
  game_.is_oppo_passed = false;
  model_.removeCards(seat, cards);
  showDeck(seat);
  if (seat == Player) dispatchEvent("SHOW_TOUCH_DECK");
  showRemainCount(seat);

  // The play may end the hand, and a result is booked together with the save that says so.
  engine::store().writeTogether([&] {
    applyPlay(PlayVO::create(seat, cards));
    if (game_.is_end) save();
  });
  if (game_.is_end) return;

  updateBurnables();
  if (game_.burn_selected_id.empty()) return passTurn(seat, PlayOption::Play);
  burnSelectBegin(false);
}

// Nothing sound can follow, so the game is called off at no cost to the player.
void OfflineLogic::onEmptyPlay(int seat) {
  dispatchEvent("SHOW_BIG_TIP", util::str_format("玩家%d出牌为空", seat));
  removeAllEventListeners();
  model_.setFinished(true);
  engine::store().writeTogether([this] {
    model_.restoreSelectedProps();
    save();
  });
  dispatchEvent("EVT_EXIT_OFFLINE");
}

void OfflineLogic::applyPlay(PlayVO* play) {
  updatePlayed(play->getSeatID(), RuleCardPattern::getPatternOrignal(play->getCardIDs()));
  showPlay(play);
}

void OfflineLogic::showPlay(PlayVO* play) {
  recordOption(play->getSeatID(), PlayOption::Play, play->getCardIDs());
  dispatchEvent("SHOW_CARD_PLAYED", play);
}

void OfflineLogic::showRemainCount(int seat) const {
  const int count = model_.getRemainCount(seat);
  if (count <= FewCards) dispatchEvent("SHOW_REMAINCARD_LESSTEN", engine::ValueMap{{"seat", seat}, {"count", count}});
}

void OfflineLogic::onPass(int seat) {
  showDeclined(seat, PlayOption::Pass);
  dispatchEvent("SHOW_CLOCK_STOP", seat);
  game_.option[seat] = Option::Passed;

  // A seat that gave way has to act after all, once the two seats behind it have passed.
  const int giver = std::ranges::find(game_.option, Option::GaveWay) - game_.option.begin();
  if (isSeat(giver) && game_.option[seatAfter(giver, 1)] == Option::Passed &&
      game_.option[seatAfter(giver, 2)] == Option::Passed) {
    game_.option[giver] = Option::MayAct;
  }
  if (oppositeOf(seat) == game_.played_id) game_.is_oppo_passed = true;
  passTurn(seat, PlayOption::Pass);
}

void OfflineLogic::onGive(int seat) {
  showDeclined(seat, PlayOption::Give);
  dispatchEvent("SHOW_CLOCK_STOP", seat);
  game_.option[seat] = Option::GaveWay;
  if (isGokiChallenge()) return onGiveGoki(seat);
  passTurn(seat, PlayOption::Give);
}

void OfflineLogic::onGiveGoki(int seat) {
  selectBurnersAfterGive(seat);
  if (game_.burn_selected_id.empty()) return passTurn(seat, PlayOption::Give);
  burnSelectBegin(true);
}

// The two seats behind the giver may take the goki play over by burning it, unless they still hold 4s; nobody may
// once the seat that made it has left the hand.
void OfflineLogic::selectBurnersAfterGive(int seat) {
  game_.burn_selected_id.clear();
  if (!isSeat(game_.played_id) || !game_.is_operable[game_.played_id]) return;
  for (int next : {seatAfter(seat, 1), seatAfter(seat, 2)}) {
    if (!game_.stands(next, Option::MayAct) || !game_.has_door[next] || !game_.is_burnable[next]) continue;
    if (holdsFour(model_, next)) {
      game_.option[next] = Option::Passed;
      showDeclined(next, PlayOption::Pass);
    } else {
      game_.burn_selected_id.push_back(next);
    }
  }
}

void OfflineLogic::passTurn(int seat, int action) {
  updateOrder(seat, action);
  save();
  updatePlayToken();
}

void OfflineLogic::showDeclined(int seat, int action) {
  recordOption(seat, action);
  dispatchEvent(action == PlayOption::Give ? "SHOW_CARD_GIVED" : "SHOW_CARD_PASSED", seat);
}

void OfflineLogic::recordOption(int seat, int action, Cards cards) {
  game_.record_option[seat] = {action, std::move(cards)};
}
