// Revolting (革命) and declaring (宣点), the last two questions before the first play.

#include "Engine/core/Log.h"
#include "game/rules/hand/RuleDeclare.h"
#include "game/rules/hand/RuleRevolt.h"
#include "offline/referee/OfflineLogic.h"

namespace {

constexpr int DeclareSeconds = 5;

}  // namespace

// Only the player may revolt here.
void OfflineLogic::revolt(bool withSave) {
  // Saved while the phase is still the previous one, so that a resumed game enters this step
  // afresh.
  if (withSave) save();
  game_.process = Phase::Revolt;
  showDecks();
  engine::log::info("流程6: 革命");
  // With nothing to ask, the chain goes straight on, without a listener or a pause.
  if (!RuleRevolt::isRevoltable(model_.getSameCount(Player))) return declare(true);

  showWaitingStep(Phase::Revolt, true);
  listenForRevolt();
  gamers_[Player]->optRevolt(AnswerSeconds);
}

void OfflineLogic::listenForRevolt() {
  listenForPlayer("OPT_REVOLT", Phase::Revolt, [this](const OptionVO& answer) {
    // A refusal only starts the pause, after which process() leads to revoltEnd(). A revolt is
    // marked first and then ends the hand.
    if (answer.getChoice() != RevoltState::Revolted) return addDelay(PauseSeconds);
    updateRevolted(answer.getSeatID());
    abandon();
  });
}

void OfflineLogic::updateRevolted(int seat) { showRevolted(seat, true); }

// The revolter leaves the play: he can no longer act, counts as passed and takes the fixed place.
// The opposite seat loses its door in exchange for an opened point, unless the caller says that
// its point must stay as it is.
void OfflineLogic::showRevolted(int seat, bool opensOpposite) {
  model_.setRevolt(seat, RevoltState::Revolted);
  dispatchEvent("SHOW_STATUS_REVOLTED", seat);
  game_.has_door[oppositeOf(seat)] = false;
  game_.is_operable[seat] = false;
  game_.option[seat] = Option::Passed;
  if (opensOpposite) updatePoint(oppositeOf(seat), PointState::Opened);
  game_.rank_out[seat] = RevoltPlace;
  showRank(seat, RevoltPlace);
}

void OfflineLogic::declare(bool withSave) {
  if (withSave) save();
  game_.process = Phase::Declare;
  listenForPlayer("OPT_DECLARE", Phase::Declare,
                  [this](const OptionVO& answer) { onDeclare(answer.getSeatID(), answer.getChoice()); });
  // Only the seat is read from a computer's event, and the answer is booked as a refusal, so no
  // computer declares here.
  listenForComputer("AI_DECLARE", Phase::Declare, [this](int seat) { onDeclare(seat, DeclareState::Declined); });
  // This has to come before the statuses are read below, since they decide who is asked and
  // whether the step waits for the player.
  prepareDeclare();

  if (model_.getDeclare(Player) == DeclareState::NotAsked) {
    showWaitingStep(Phase::Declare, true);
  } else {
    // No answer of the player's will move the step on in this case, so the timer has to.
    onProcess(Phase::Declare, DeclareSeconds, Player);
    addDelay(PauseSeconds);
  }
  for (int seat : AllSeats) {
    if (model_.getDeclare(seat) != DeclareState::NotAsked) continue;
    engine::log::info("玩家%d可宣点", seat);
    gamers_[seat]->optDeclare(AnswerSeconds);
  }
}

// The statuses are worked out anew from the revolts whenever the step runs, a repeat after a deck
// switch included.
void OfflineLogic::prepareDeclare() { model_.setDeclare(RuleDeclare::getDeclare(model_.getRevolt())); }

// A deck switch can bar a seat that was asked already; its answer then comes too late.
void OfflineLogic::onDeclare(int seat, int choice) {
  // This also drops a second answer from the same seat, because the first one has replaced
  // NotAsked.
  if (model_.getDeclare(seat) != DeclareState::NotAsked) return;
  model_.setDeclare(seat, choice);
  updateStatusCount(seat, 1, choice == DeclareState::Declared ? StatusKind::Declared : StatusKind::NotDeclared);
  // Computers' answers are only booked. The player's ends the step, and save() in this phase makes
  // a resumed game go on with the play.
  if (seat != Player) return;
  save();
  addDelay(PauseSeconds);
}

// A computer that has not answered by now is no longer heard, and its status stays NotAsked.
void OfflineLogic::declareEnd() {
  removeEventListener("OPT_DECLARE");
  removeEventListener("AI_DECLARE");
  play();
}

// Only the marks are shown again; doors, options and ranks are not set a second time.
void OfflineLogic::restoreRevolt() {
  for (int seat : AllSeats) {
    if (model_.getRevolt(seat) != RevoltState::Revolted) continue;
    dispatchEvent("SHOW_STATUS_REVOLTED", seat);
    const int opposite = oppositeOf(seat);
    if (model_.getPoint(opposite) == PointState::Opened) updateStatusCount(opposite, 1, StatusKind::PointOpened);
  }
}

void OfflineLogic::restoreDeclare() const {
  for (int seat : AllSeats) {
    if (model_.getDeclare(seat) == DeclareState::Declared) updateStatusCount(seat, 1, StatusKind::Declared);
  }
}
