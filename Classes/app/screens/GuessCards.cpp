/*
 * Hands the one guess-cards panel from table to table and shows the award of a right guess.
 */
#include "app/Screens.h"
#include "features/guesscards/GuessCardAward.h"
#include "features/guesscards/GuessCardsLayer.h"

namespace screens {

engine::Node* takeGuessCardsLayer() {
  GuessCardsLayer* layer = GuessCardsLayer::getInstance();
  // Taken off its old table first, so that the new one can add it.
  layer->removeFromParent();
  return layer;
}

void clearGuessCards() { GuessCardsLayer::getInstance()->clearAll(); }

void showGuessCardAward(engine::Node* host, uint64_t amount, int mul, const std::string& name) {
  if (host) host->addChild(GuessCardAward::create(amount, mul, name, true));
}

}  // namespace screens
