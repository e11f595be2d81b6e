// The deck-switch prop: while the player is being asked something before the first play, he may take the strongest
// hand.

#include "Engine/core/Store.h"
#include "offline/referee/OfflineLogic.h"
#include "util/Format.h"

namespace {

// The middle test relies on the numeric order of the Phase constants: whatever lies between
// TributeBack and Play counts too. The other two phases lie outside that range and are named one
// by one.
bool asksThePlayer(int step) {
  return (step >= Phase::TributeBack && step <= Phase::Play) || step == Phase::BuyValue4 || step == Phase::WantDoor;
}

}  // namespace

void OfflineLogic::onOptionDeckSwitch(const OptionVO& answer) {
  if (answer.getChoice() == Choice::Yes) dispatchEvent("EVT_OFFLINE_PROP_USE", offlineprop::DeckSwitch);
  if (answer.getChoice() != Choice::No) return;
  gamers_[Player]->setDeckSwitchEnabled(false);
  // Declining at the Play step, with no card played yet, starts the turn again. At the earlier
  // steps it only takes the option away.
  if (game_.process == Phase::Play && !model_.isPlaying()) play();
}

void OfflineLogic::onSwitchDeck() {
  // The dialog that confirms the switch can outlast the hand in which it was offered.
  if (!asksThePlayer(game_.process) || model_.isPlaying() || model_.getDeckSwitched()) return;
  gamers_[Player]->setDeckSwitchEnabled(false);

  bool exchanged = false;
  // Hands, statuses and the saved step go into one write, so that a resumed game cannot find
  // exchanged hands beside the old statuses.
  engine::store().writeTogether([&] {
    exchanged = model_.switchDeck();
    if (!exchanged) return;
    exchangeStatuses(model_.getDeckSwitchFrom());
    // Not save(), which would resume after this step: its questions have to be put again for the
    // new hands.
    saveLastProcess();
  });
  if (!exchanged) return afterDeckSwitchEnd(false);

  // Heard before the animation is asked for, so that its end cannot be missed. Without an exchange
  // there is no animation, and the end is run directly above.
  addEventListener("SHOW_DEAL_ANIM_FINISH", [this] { afterDeckSwitchEnd(true); });
  showDealAnimation("SHOW_DECK_SWITCH");
  recordDeckSwitch();
}

void OfflineLogic::exchangeStatuses(int seat) {
  if (!variant_.naturalPoints) return;
  std::swap(game_.has_open_pattern[Player], game_.has_open_pattern[seat]);
  // Natural is the reverse of having an open pattern. If the player had one and seat 3 had none,
  // the swap makes the player natural and seat 3 not.
  for (int changed : {Player, seat}) model_.setNatural(changed, !game_.has_open_pattern[changed]);
}

void OfflineLogic::afterDeckSwitchEnd(bool exchanged) {
  removeEventListener("SHOW_DEAL_ANIM_FINISH");
  refreshCardCounter();
  dispatchEvent("NTF_CLEAR_PROMPT");
  if (exchanged) showExchangedStatuses(model_.getDeckSwitchFrom());
  showDecks();
  if (variant_.naturalPoints) {
    for (int seat : AllSeats) {
      updateStatusCount(seat, !game_.has_open_pattern[seat], StatusKind::NaturalPoint);
      tellActorsOfNaturalPoint(seat);
    }
  }
  repeatStep();
}

// The false skips the save at the head of a step. The phase is already the repeated one, so saving
// there would make a resumed game go past it.
void OfflineLogic::repeatStep() {
  switch (game_.process) {
    case Phase::TributeBack: return tributeBack(false);
    case Phase::Revolt: return revolt(false);
    case Phase::Declare: return declare(false);
    case Phase::Play: return play();
  }
}

void OfflineLogic::recordDeckSwitch() const {
  const std::string text = util::str_format("我和%s换牌", relativeSeatName(model_.getDeckSwitchFrom()));
  onTributeRecord(getTributeList(QVTRIBUTELIST::Other, text));
}

void OfflineLogic::checkDeckSwitch() const {
  const bool exchanged = model_.getDeckSwitched() && model_.getDeckSwitchFrom() > Player;
  if (exchanged && !model_.isPropSelected(offlineprop::GoodCards)) recordDeckSwitch();
}
