// Saving the game, and putting the table back as it was.

#include "Engine/core/Store.h"
#include "game/rules/values/RuleStatusVO.h"
#include "models/offline/MemoryCardData.h"
#include "models/offline/SavedForm.h"
#include "offline/referee/OfflineLogic.h"

using util::ReaderWriter;

namespace {

bool isBuying(int step) { return step == Phase::Buy || step == Phase::BuyValue3 || step == Phase::BuyValue4; }

}  // namespace

// Notes the current step as the one to resume from. saveLastProcess can later store newer state
// under that same step.
void OfflineLogic::save() {
  savedProcess_ = game_.process;
  saveLastProcess();
}

void OfflineLogic::saveLastProcess() {
  if (!setup_.saved) return;
  // The referee's state and the model's data go into one group, because a resumed game needs both
  // from the same moment.
  engine::store().writeTogether([this] {
    // The lambda holds copies of the state, play type and step, so later changes to game_ cannot
    // reach the text it makes.
    ReaderWriter::SaveMadeStringToXML(
        saved::GameKey,
        [game = game_, playType = variant_.playType, step = savedProcess_] { return game.serialize(playType, step); });
    model_.saveData();
  });
}

void OfflineLogic::continueGame() {
  const auto stored = OfflineGameState::parse(ReaderWriter::LoadStringFromXML(saved::GameKey), variant_.playType);
  // A missing or unreadable save leads to a new game instead of a resumed one.
  if (!stored) return start();
  game_ = *stored;
  savedProcess_ = game_.process;
  continueProcess();
}

void OfflineLogic::continueProcess() {
  isTribute_ = model_.isTribute();
  MemoryCardData::getInstance()->resetCards();
  configureRules();
  restoreGamer();
  // A finished hand goes straight to its result, without the waiting and the restoreProcess that
  // follow a normal deal.
  if (game_.is_end) return restoreResult();
  announceHand();
  restoreDeal();
}

void OfflineLogic::restoreDeal() {
  // The listener is in place before the animation starts, so its end cannot be missed.
  addEventListener("SHOW_DEAL_ANIM_FINISH", &OfflineLogic::restoreShowCards);
  showDealAnimation("SHOW_DEAL_ANIM");
  refreshCardCounter();
}

void OfflineLogic::restoreShowCards() {
  // Removed at once, so that the deal of the next hand does not run the restoring again.
  removeEventListener("SHOW_DEAL_ANIM_FINISH");
  showDecks();
  markNaturalPoints();
  restoreSteps();
  engine::scheduler().scheduleOnce(this, &OfflineLogic::restoreProcess, PauseSeconds);
}

// Redraws what the steps up to the saved one have left on the table.
void OfflineLogic::restoreSteps() {
  const int step = game_.process;
  if (step == Phase::Deal) return;
  restoreBuy();
  if (isBuying(step)) return checkDeckSwitch();

  // WantDoor is excluded by name, so at that step neither the declarations nor any play are
  // redrawn.
  const bool declared = step >= Phase::Declare && step != Phase::WantDoor;
  restoreTribute(step);
  if (step >= Phase::Revolt) restoreRevolt();
  if (step > Phase::Revolt) restoreWantDoor();
  if (declared) restoreDeclare();
  checkDeckSwitch();
  // At the Declare step itself no card has been played yet, so the play is left out.
  if (declared && step != Phase::Declare) restorePlay();
}

void OfflineLogic::restorePlay() {
  restorePoint();
  restoreStatuses();
  restoreRound();
  if (!game_.is_goki_mode) dispatchEvent("SHOW_GOKI_INVALID");
  for (int seat : AllSeats) showRemainCount(seat);
  listenForPlay();
  // A player who already has a place holds no turn any more and gets no deck to touch.
  if (!isRanked(Player)) dispatchEvent("SHOW_TOUCH_DECK");
}

void OfflineLogic::restoreStatuses() const {
  for (int seat : AllSeats) {
    if (model_.getBurn(seat) != Unset) updateStatusCount(seat, model_.getBurnCount(seat), StatusKind::Burns);
    updateStatusCount(seat, model_.getBeBurnCount(seat), StatusKind::Burned);
  }
  for (int seat : AllSeats) {
    if (model_.getBeStifled(seat) != Unset) updateStatusCount(seat, 1, StatusKind::Stifled);
    updateStatusCount(seat, countStifles(seat), StatusKind::Stifles);
  }
  for (int seat : AllSeats) {
    // A seat's place stands in one of the two tables, depending on whether it went out or fell;
    // the other holds Unset.
    for (int place : {game_.rank_out[seat], game_.rank_last[seat]}) {
      if (place != Unset) showRank(seat, place);
    }
  }
}

// The standing play is shown last, because the table takes the latest play for the one to beat.
void OfflineLogic::restoreRound() {
  const auto showCards = [this](int seat) {
    const Cards& cards = game_.record_option[seat].card_id;
    if (!cards.empty()) dispatchEvent("SHOW_CARD_PLAYED", PlayVO::create(seat, cards));
  };
  for (int seat : AllSeats) {
    if (seat == game_.played_id) continue;
    const int action = game_.record_option[seat].option_type;
    // Only these two actions have a sign of their own; any cards in the record are shown
    // separately.
    if (action == PlayOption::Pass || action == PlayOption::Give) showDeclined(seat, action);
    showCards(seat);
  }
  if (game_.played_id == Unset) return;

  showCards(game_.played_id);
  // The token is back with the seat whose play stands, or with the one set to lead, so there is
  // nothing to beat. During a burn choice the play to beat is kept.
  const bool leadsNext = game_.current_id == game_.played_id || game_.current_id == game_.first_id;
  if (leadsNext && game_.process != OfflinePhase::BurnChoice) dispatchEvent("CLEAR_ROUND_MAX");
  if (game_.burn_id != Unset && isBurning(game_.burn_id) && game_.be_burned_id != Unset) {
    dispatchEvent("SHOW_BURN_SELECTED",
                  RuleStatusVO::create(game_.burn_id, game_.be_burned_id, RuleStatusVO::Type::Burn, 0));
    dispatchEvent("SHOW_BURNING_SELECTED", game_.burn_id);
  }
}

void OfflineLogic::restoreProcess() {
  // A hand in play only needs its token updated; any other step is entered again through process.
  if (game_.process == Phase::Play) return updatePlayToken();
  process();
}
