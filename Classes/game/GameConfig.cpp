/*
 * Fills the shared seat positions and card piles from the window's current size and scale factors,
 * so those must be set before initialize runs.
 */
#include "game/GameConfig.h"

#include "game/rules/cards/RuleShuffle.h"
#include "util/WindowUtil.h"

namespace game {
namespace {

// Six places around the window, from the margins that they keep to its edges.
PerSeat<engine::Vec2> aroundTable(float side, float bottom, float top) {
  const float middle = win::width() / 2;
  const float right = win::width() - side;
  const float lower = 337 * win::scaleY;
  const float upper = win::height() - 220 * win::scaleY;
  // Runs from the foot up the right side, over the top and down the left, in the order of the
  // screen seats.
  return {
      {{middle, bottom}, {right, lower}, {right, upper}, {middle, win::height() - top}, {side, upper}, {side, lower}}};
}

}  // namespace

void GameConfig::initialize() {
  initRolePositions();
  initPlays();
}

void GameConfig::initRolePositions() {
  posRoles = aroundTable(win::adaptX + 62 * win::scaleX, 108 * win::scaleY, 84 * win::scaleY);
  posSeatInPrivy = aroundTable(302 * win::scaleX, 258 * win::scaleY, 114 * win::scaleY);
  posLocalInGame = {win::adaptX + 60 * win::scaleX, 42 * win::scaleY};
}

// The order must match FourDecks = 0 and SixDecks = 1.
void GameConfig::initPlays() { cardPiles = {RuleShuffle::fourDecks(), RuleShuffle::sixDecks()}; }

}  // namespace game
