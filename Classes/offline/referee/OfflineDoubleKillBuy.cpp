// The 3s are bought first. Then each seat without a 4 chooses between buying one and giving up its point.

#include "Engine/core/Log.h"
#include "offline/referee/OfflineDoubleKill.h"

namespace {

constexpr const char* ThreesHeading = "买3";
constexpr const char* FoursHeading = "买4";
constexpr float ChoiceSeconds = 5;
const std::vector<int> ThreesBought{CardValue::Three};

}  // namespace

void OfflineDoubleKill::buyValue3() {
  announceBuy(Phase::BuyValue3, ThreesHeading);
  buyCards(ThreesBought, everySeat(true), game_.record_buy_3);
}

// Heading, values and seats have to match those of buyValue3(), for which this round is worked out
// ahead.
void OfflineDoubleKill::prepareBuy() { preparePurchases(ThreesHeading, ThreesBought, everySeat(true)); }

void OfflineDoubleKill::afterBuy() {
  // Both purchases end here, and the phase tells them apart: after the 3s come the 4s, after the
  // 4s the tributes.
  if (game_.process == Phase::BuyValue3) return buyValue4(true);
  tribute();
}

void OfflineDoubleKill::buyValue4(bool withSave) {
  if (withSave) save();
  game_.process = Phase::BuyValue4;
  engine::log::info("流程4: 买牌");
  // A resumed game may have some of the answers already.
  if (withSave) restoreBuyValue4();
  listenForPlayer("OPT_BUY_VALUE4", Phase::BuyValue4, [this](const OptionVO& answer) { onOptionBuyValue4(answer); });
  // A computer's event counts as a refusal; one that stays silent buys.
  listenForComputer("AI_BUY_VALUE4", Phase::BuyValue4, [this](int seat) { refuseFour(seat); });

  // Nobody has a choice to make, so the pause alone leads on to buyValue4End().
  if (std::ranges::none_of(AllSeats, [this](int seat) { return lacksFour(seat); })) return addDelay(PauseSeconds);
  const bool playerLacks = lacksFour(Player);
  showWaitingStep(Phase::BuyValue4, playerLacks);
  // The player chooses before the others. A seat with a natural point has no choice: it buys.
  if (playerLacks && game_.has_open_pattern[Player]) return gamers_[Player]->optBuyValue4(ChoiceSeconds);
  // Reached when the player has nothing to choose. Otherwise the computers are asked once his
  // answer arrives.
  askComputersToBuy();
  // Computers' answers do not move the step on, so the timer does: 5 seconds if the player lacks
  // no 4, 2 if he must buy one because of a natural point.
  addDelay(playerLacks ? PauseSeconds : ChoiceSeconds);
}

bool OfflineDoubleKill::lacksFour(int seat) const {
  // A seat that refused has a failed point, which keeps it from being asked again when the step is
  // repeated or resumed.
  return model_.getSameCount(seat)[CardValue::Four] == 0 && model_.getPoint(seat) != PointState::Failed;
}

void OfflineDoubleKill::askComputersToBuy() {
  for (int seat : seatsAfter(Player)) {
    if (lacksFour(seat) && game_.has_open_pattern[seat]) gamers_[seat]->optBuyValue4(AnswerSeconds);
  }
}

void OfflineDoubleKill::onOptionBuyValue4(const OptionVO& answer) {
  // Only a refusal changes anything: a seat whose is_buy_value4 stays set takes part in the
  // purchase.
  if (answer.getChoice() == Choice::No) refuseFour(answer.getSeatID());
  askComputersToBuy();
  addDelay(PauseSeconds);
}

void OfflineDoubleKill::refuseFour(int seat) {
  game_.is_buy_value4[seat] = false;
  const std::string name = relativeSeatName(seat);
  addToRecord(game_.record_buy_4, getTributeList(QVTRIBUTELIST::Other, name + "不买4，认点贡"));
  updatePoint(seat, PointState::Failed);
  barFromDeclaring(seat);
  // Each refusal is stored within the step, so a resumed game enters it again and asks only the
  // seats that are left.
  saveLastProcess();
}

void OfflineDoubleKill::buyValue4End() {
  removeEventListener("OPT_BUY_VALUE4");
  removeEventListener("AI_BUY_VALUE4");
  buyCards({CardValue::Four}, game_.is_buy_value4, game_.record_buy_4);
}

void OfflineDoubleKill::restoreBuy() {
  showRecord(ThreesHeading, game_.record_buy_3);
  // If the game was saved at the 3s, buyValue4(true) will show the 4s itself on resuming, and
  // doing it here would show them twice.
  if (game_.process != Phase::BuyValue3) restoreBuyValue4();
}

void OfflineDoubleKill::restoreBuyValue4() {
  showRecord(FoursHeading, game_.record_buy_4);
  for (int seat : AllSeats) {
    if (!game_.is_buy_value4[seat]) showPoint(seat);
  }
}
