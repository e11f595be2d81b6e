// One computer may revolt and the hand goes on. Its opposite, left without a door, may then ask for it back (要头), and
// keeps it until it has taken three rounds with goki plays.

#include "Engine/core/Log.h"
#include "game/rules/hand/RuleRevolt.h"
#include "offline/referee/OfflineDoubleKill.h"

namespace {

constexpr int StepSeconds = 5;
constexpr int RoundsWithDoor = 3;

}  // namespace

void OfflineDoubleKill::revolt(bool withSave) {
  if (withSave) save();
  game_.process = Phase::Revolt;
  if (withSave) showHeading("革命");
  engine::log::info("流程6: 革命");
  listenForRevolt();
  listenForComputer("AI_REVOLT", Phase::Revolt, [this](int seat) { onAIRevolt(seat); });

  // After a deck switch the step runs again, and a seat must not revolt twice.
  const auto mayRevolt = [this](int seat) {
    // Excluding revolt_id matters because the seat's cards may still qualify after it has
    // revolted.
    return seat != game_.revolt_id && RuleRevolt::isRevoltable(model_.getSameCount(seat));
  };
  for (int seat : AllSeats) {
    showDeck(seat);
    if (mayRevolt(seat)) gamers_[seat]->optRevolt(AnswerSeconds);
  }
  showWaitingStep(Phase::Revolt, mayRevolt(Player));
  // A player who may revolt moves the step on by his answer. If he may not, the timer gives the
  // computers 5 seconds to answer.
  if (!mayRevolt(Player)) addDelay(StepSeconds);
}

void OfflineDoubleKill::onAIRevolt(int seat) {
  // The hand survives one revolt by a computer; a second one ends it.
  if (game_.revolt_id != Unset) return abandon();
  updateRevolted(seat);
  // Saved in the Revolt phase, so a resumed game runs revoltEnd() and finds revolt_id set.
  save();
}

void OfflineDoubleKill::updateRevolted(int seat) {
  game_.revolt_id = seat;
  barFromDeclaring(seat);
  // An opposite that refused a 4 has already failed its point, so the revolt does not open it.
  showRevolted(seat, game_.is_buy_value4[oppositeOf(seat)]);
}

void OfflineDoubleKill::revoltEnd() {
  removeEventListener("OPT_REVOLT");
  removeEventListener("AI_REVOLT");
  // Without a revolt nobody has lost a door, so that question is left out. wantDoor() relies on
  // this, since it needs a revolter to find the seat to ask.
  if (game_.revolt_id == Unset) return declare(true);
  wantDoor(true);
}

void OfflineDoubleKill::restoreRevolt() {
  OfflineLogic::restoreRevolt();
  if (game_.revolt_id != Unset) showRank(game_.revolt_id, RevoltPlace);
}

void OfflineDoubleKill::wantDoor(bool withSave) {
  if (withSave) save();
  game_.process = Phase::WantDoor;
  onProcess(Phase::WantDoor, StepSeconds, Player);
  engine::log::info("流程: 要头");
  if (withSave) showHeading("要头");
  listenForPlayer("OPT_WANT_DOOR", Phase::WantDoor, [this](const OptionVO& answer) {
    onWantDoor(answer.getSeatID(), answer.getChoice() == Choice::Yes);
  });
  listenForComputer("AI_WANT_DOOR", Phase::WantDoor, [this](int seat) { onWantDoor(seat, true); });

  const int asked = oppositeOf(game_.revolt_id);
  gamers_[asked]->optWantDoor(AnswerSeconds);
  if (asked == Player) return showWaitingStep(Phase::WantDoor, true);
  // A computer that wants the door says so within this pause. If it stays silent, process() ends
  // the step without a door.
  addDelay(PauseSeconds);
}

void OfflineDoubleKill::onWantDoor(int seat, bool wanted) {
  // A refusal leaves want_door_id unset, and showWantDoor() words its line by that.
  if (wanted) game_.want_door_id = seat;
  showWantDoor(seat);
  wantDoorEnd();
}

void OfflineDoubleKill::showWantDoor(int seat) const {
  const bool wanted = seat == game_.want_door_id;
  const std::string name = relativeSeatName(seat);
  onTributeRecord(getTributeList(QVTRIBUTELIST::Other, name + (wanted ? "要头" : "不要头")));
  if (wanted) updateStatusCount(seat, 1, StatusKind::WantsDoor);
}

void OfflineDoubleKill::wantDoorEnd() {
  removeEventListener("OPT_WANT_DOOR");
  removeEventListener("AI_WANT_DOOR");
  // A computer's answer arrives while the pause is still running. Left alone, that timer would
  // fire in the Declare phase and cut the declarations short.
  removeDelay();
  if (game_.want_door_id != Unset) game_.has_door[game_.want_door_id] = true;
  declare(true);
}

void OfflineDoubleKill::restoreWantDoor() {
  if (game_.revolt_id != Unset) showWantDoor(oppositeOf(game_.revolt_id));
}

// A round counts from the seat's first goki play in it, and is taken off again if another seat wins it.
void OfflineDoubleKill::updateWantDoorSet(PlayVO* play) {
  const bool wantsDoor = play->getSeatID() == game_.want_door_id;
  // The first goki play of a round raises both counters, say from 0 to 1, and the play carries 1.
  // A second one in the same round raises only the inner counter to 2, and the play carries 0.
  if (wantsDoor && game_.is_goki_pattern && ++game_.want_door_goki_in_round == 1) ++game_.count_want_door_set;
  play->setWantDoor(wantsDoor && game_.is_goki_mode,
                    game_.want_door_goki_in_round == 1 ? game_.count_want_door_set : 0);
}

void OfflineDoubleKill::closeRound() {
  OfflineLogic::closeRound();
  // While the current seat is burning, neither counter is touched.
  if (!isBurning(game_.current_id)) correctWantDoorSet();
}

void OfflineDoubleKill::correctWantDoorSet() {
  // By now current_id is the seat that takes the round. If the door seat had raised its count from
  // 1 to 2 and seat 4 takes the round, the count goes back to 1.
  const bool lostRound = game_.want_door_goki_in_round > 0 && game_.current_id != game_.want_door_id;
  int& rounds = game_.count_want_door_set;
  if (lostRound && rounds >= 1 && rounds <= RoundsWithDoor) --rounds;
  // Cleared for the next round, whose first goki play must bring it to 1 again.
  game_.want_door_goki_in_round = 0;
  updateDoor();
}

void OfflineDoubleKill::updateDoor() {
  if (game_.want_door_id == Unset) return;
  // The door stands at two counted rounds and goes with the third, or as soon as goki mode is
  // over.
  game_.has_door[game_.want_door_id] = game_.count_want_door_set < RoundsWithDoor && game_.is_goki_mode;
}
