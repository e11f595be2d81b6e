// Burning (烧): a seat takes over a goki play that was not aimed at it, and must then run out its hand unbeaten. And
// stifling (闷), the other way in which a seat can fall.

#include "Engine/core/Log.h"
#include "game/rules/hand/RuleOut.h"
#include "game/rules/turn/RuleAlly.h"
#include "game/rules/turn/RuleCardsBurn.h"
#include "game/rules/values/RuleStatusVO.h"
#include "models/Lookup.h"
#include "offline/referee/OfflineLogic.h"

namespace {

constexpr int BurnChoiceSeconds = 3;

// Both ends are left out: first by the explicit test, last because its distance is not less than
// itself.
bool liesBetween(int seat, int first, int last) {
  return seat != first && seatDistance(first, seat) < seatDistance(first, last);
}

bool canBurn(const OfflineGameState& game, const OfflineModel& model, int seat) {
  return RuleCardsBurn::isBurnable(game.is_goki_mode, game.round_max, model.getSameCount(seat));
}

}  // namespace

// Covers both stages of a burn: chosen by beginBurn, and leading on after continueBurn.
bool OfflineLogic::isBurning(int seat) const {
  return game_.option[seat] == Option::ChosenToBurn || game_.option[seat] == Option::Burning;
}

void OfflineLogic::updateBurnables() {
  const int player = game_.played_id;
  // Cleared before the early return, so that a play which cannot be burned does not inherit the
  // seats found for an earlier one.
  game_.burn_selected_id.clear();
  if (!isGokiChallenge() || !game_.has_door[player] || !game_.is_operable[player]) return;

  // Rights are withdrawn from the second such play of the round on, and before the loop below,
  // which reads is_burnable. The first player is noted at the end of this method and then kept
  // until clearBurnable.
  if (game_.first_burned_in_round != Unset) withdrawBurnRights();
  for (int seat : AllSeats) {
    if (seat == player || seat == oppositeOf(player)) continue;
    if (!game_.stands(seat, Option::MayAct) || !game_.has_door[seat] || !game_.is_burnable[seat]) continue;
    if (canBurn(game_, model_, seat)) {
      engine::log::info("玩家%d可烧牌", seat);
      game_.burn_selected_id.push_back(seat);
    } else {
      engine::log::info("玩家%d不能烧牌", seat);
    }
  }
  if (game_.first_burned_in_round == Unset) game_.first_burned_in_round = player;
}

// A seat that the goki plays of this round have gone past may no longer burn, unless it asked to the last time.
void OfflineLogic::withdrawBurnRights() {
  const int first = game_.first_burned_in_round;
  const int player = game_.played_id;
  const bool cameRound = player == first;
  const bool burning = game_.be_burned_id != Unset;
  const char* reason = !cameRound ? "过顺序" : burning ? "循环后" : "循环无人烧牌后";

  for (int seat : AllSeats) {
    const bool exempt = burning && (seat == first || seat == game_.be_burned_id);
    // Once play has come back to the first seat, every seat has been passed over; while a burn
    // stands, the first seat and the burned one are exempt. Before that, only the seats strictly
    // between the first player and the present one lose the right.
    const bool passedOver = cameRound ? !exempt : liesBetween(seat, first, player);
    if (!game_.is_burnable[seat] || !passedOver) continue;
    // The wishes are those of the last choice. beginBurn wipes them when the burner was an
    // opponent of the seat it burned, so they outlive a burn between allies and let the other
    // applicants try again.
    if (game_.is_burn_wanted[seat] && seat != oppositeOf(player)) {
      engine::log::info("上把联邦烧牌, 玩家%d参与抢烧", seat);
    } else {
      engine::log::info("玩家%d%s不能再烧", seat, reason);
      game_.is_burnable[seat] = game_.is_burn_wanted[seat] = false;
    }
  }
}

void OfflineLogic::clearBurnable() {
  engine::log::info("clearBurnable");
  game_.first_burned_in_round = Unset;
  game_.is_burnable = everySeat(true);
  game_.is_burn_wanted = everySeat(false);
}

void OfflineLogic::burnSelectBegin(bool give) {
  game_.process = OfflinePhase::BurnChoice;
  // Answers append to this list and raise the counter, so both are reset before any seat is asked.
  game_.burn_selected.clear();
  game_.is_burn_wanted = everySeat(false);
  game_.cnt_burn_opted = 0;
  save();

  const std::vector<int>& asked = game_.burn_selected_id;
  for (int seat : asked) {
    if (canBurn(game_, model_, seat)) {
      gamers_[seat]->optBurn(BurnChoiceSeconds);
    } else {
      // A listed seat that cannot burn is still asked, in the form that can only be declined,
      // because its answer counts towards the total that ends the choice.
      gamers_[seat]->optBurnNot(BurnChoiceSeconds);
    }
  }

  const auto isOpponent = [this](int seat) { return !RuleAlly::isAlly(seat, game_.played_id); };
  engine::ValueMap values{{"give", give}, {"showtip", !give && std::ranges::any_of(asked, isOpponent)}};
  if (give) values["seats"] = engine::ValueList(asked.begin(), asked.end());
  // When give is set the list must hold at least one seat, since its first one is shown. Otherwise
  // the player is shown if asked, and no seat if not.
  const int shownAt = give ? asked.front() : contains(asked, Player) ? Player : Unset;
  onProcess(game_.process, BurnChoiceSeconds, shownAt, std::move(values));
}

void OfflineLogic::listenForBurn() {
  constexpr int Step = OfflinePhase::BurnChoice;
  listenForPlayer("OPT_BURN", Step, [this](const OptionVO& answer) {
    onBurnAnswer(answer.getSeatID(), answer.getChoice() == Choice::Yes);
  });
  listenForPlayer("OPT_BURN_NOT", Step, [this](const OptionVO& answer) {
    // The option is set before onBurnAnswer, which may end the whole choice and move the game on.
    game_.option[answer.getSeatID()] = Option::Passed;
    showDeclined(answer.getSeatID(), PlayOption::Pass);
    onBurnAnswer(answer.getSeatID(), false);
  });
  // A computer burns whenever it can, but never a partner.
  listenForComputer("AI_BURN", Step, [this](int seat) {
    const bool wanted = !RuleAlly::isAlly(seat, game_.played_id);
    if (!wanted) engine::log::info("onAIBurn >>> AI玩家%d不烧", seat);
    onBurnAnswer(seat, wanted);
  });
  listenForComputer("AI_BURN_NOT", Step, [this](int seat) {
    engine::log::info("onAIBurnNot >>> AI玩家%d不烧", seat);
    game_.option[seat] = Option::Passed;
    onBurnAnswer(seat, false);
  });
}

void OfflineLogic::onBurnAnswer(int seat, bool wanted) {
  dispatchEvent("SHOW_CLOCK_STOP", seat);
  if (wanted) {
    onBurn(seat);
  } else {
    selectNotBurn(seat);
  }
  // Yes and no count alike. With three seats asked, the first two answers only save, and the third
  // brings the counter to 3 and ends the choice.
  if (++game_.cnt_burn_opted == std::ssize(game_.burn_selected_id)) return burnSelectEnd();
  save();
}

void OfflineLogic::onBurn(int seat) {
  engine::log::info("玩家%d抢烧", seat);
  game_.burn_selected.push_back(seat);
  game_.is_burn_wanted[seat] = true;
}

void OfflineLogic::selectNotBurn(int seat) {
  engine::log::info("玩家%d不烧", seat);
  game_.is_burn_wanted[seat] = false;
  // Declining a play that was given way to is final for the round.
  const int opposite = oppositeOf(game_.played_id);
  if (game_.option[opposite] == Option::GaveWay && liesBetween(seat, opposite, game_.played_id)) {
    game_.is_burnable[seat] = false;
    showDeclined(seat, PlayOption::Pass);
  }
}

void OfflineLogic::burnSelectEnd() {
  dispatchEvent("SHOW_CLOCK_STOP");
  game_.process = Phase::Play;
  // The exchange hands over the applicants and empties the list in one step. If no burner comes
  // out of it, the turn passes on as after an ordinary play.
  const int burner = RuleCardsBurn::selectBurner(std::exchange(game_.burn_selected, {}), game_.played_id);
  game_.burn_selected_id.clear();
  if (burner == Unset) return passTurn(Unset, Unset);

  beginBurn(burner);
  save();
  updatePlayToken();
}

void OfflineLogic::beginBurn(int burner) {
  game_.current_id = game_.burn_id = burner;
  game_.option[burner] = Option::ChosenToBurn;
  // Counts burns in a chain, from 0. A first burn gives 0 and is shown as 1; if the burned seat
  // then burns in its turn, the flag becomes 1 and is shown as 2. This must come before
  // be_burned_id is overwritten below.
  game_.burn_flag = burner == game_.be_burned_id ? game_.burn_flag + 1 : 0;
  if (game_.be_burned_id != Unset) dispatchEvent("HIDE_BEBURN_ANIMATION", game_.be_burned_id);
  game_.be_burned_id = game_.played_id;
  if (!RuleAlly::isAlly(burner, game_.played_id)) game_.is_burn_wanted = everySeat(false);

  dispatchEvent("SHOW_BURN_SELECTED",
                RuleStatusVO::create(burner, game_.played_id, RuleStatusVO::Type::Burn, game_.burn_flag + 1));
  dispatchEvent("SHOW_BURNING_SELECTED", burner);
}

// The burner leads on its own standing play.
void OfflineLogic::continueBurn(int seat, const QVCARDPATTERN& pattern) {
  game_.option[seat] = Option::Burning;
  // A failed burn and an emptied hand both end the burn here. In any other case it stands and the
  // burner has to go on.
  if (RuleCardsBurn::isFailed(pattern, model_.getSameCount(seat))) {
    game_.is_burn_failed[seat] = true;
    updateLast(seat);
    endBurn();
  } else if (RuleOut::isOut(model_.getSameCount(seat))) {
    const int burned = game_.be_burned_id;
    // The model is told before endBurn, which wipes the burned seat and the flag.
    model_.setBurn(seat, burned, game_.burn_flag);
    updateStatusCount(seat, model_.getBurnCount(seat), StatusKind::Burns);
    updateStatusCount(burned, model_.getBeBurnCount(burned), StatusKind::Burned);
    endBurn();
  }
}

// The seat has beaten the standing play. A burner that does so takes the burn over; anyone else puts it out.
void OfflineLogic::breakBurns(int seat) {
  for (int other : seatsAfter(seat)) {
    if (!isBurning(other)) continue;
    game_.option[other] = Option::MayAct;
    // When the seat is itself burning, burn_id and be_burned_id already describe its own burn, and
    // endBurn would wipe that. Only the old burner's option is reset then.
    if (isBurning(seat)) continue;
    endBurn();
    showAnimMutual(seat, other, MutualAnim::BrokenBurn);
  }
  if (!isBurning(Player)) dispatchEvent("SHOW_BURN_CLEAR");
}

void OfflineLogic::endBurn() {
  if (game_.be_burned_id != Unset) dispatchEvent("HIDE_BEBURN_ANIMATION", game_.be_burned_id);
  // With be_burned_id unset no burner can equal it, so the next beginBurn starts the chain at 0
  // again.
  game_.burn_id = game_.be_burned_id = game_.burn_flag = Unset;
}

void OfflineLogic::updateStifle(int stifler, int stifled) {
  updateStatusCount(stifled, 1, StatusKind::Stifled);
  updateStatusCount(stifler, countStifles(stifler), StatusKind::Stifles);
  showAnimMutual(stifler, stifled, MutualAnim::Stifle);
}

// The tally is derived and not stored: it counts the entries that name this seat. The model must
// therefore hold a new stifle before updateStifle is called, or the number shown lags behind.
int OfflineLogic::countStifles(int stifler) const { return std::ranges::count(model_.getBeStifled(), stifler); }
