/*
 * Plays the caption and the pail side by side. The pail's flight leads to the falling water, that
 * to the burst, and the burst to fadeText(), each step started from the end of the one before.
 * Only the last step ends the effect, so a break in the chain would leave it on the table.
 */
#include "table/effects/AnimSolvedBurn.h"

#include <cmath>

#include "game/GameConfig.h"

using game::GameConfig;

void AnimSolvedBurn::runAnimation() {
  runWaterAction();
  runTextPair("txt/txt_solved_burn.png", "txt/txt_solved_card.png");
}

// The pail is tipped from the side that faces the table's middle.
void AnimSolvedBurn::runWaterAction() {
  const bool isLocal = aimsAtColumnOf(GameConfig::posLocalInGame);
  // The local player's column counts as left too, so the pail is mirrored there as well, but
  // stands 20 points off instead of 40.
  const bool isOnTheLeft = isLocal || aimsAtColumnOf(GameConfig::posRoles.back());
  const Vec2 target = to_ + win::point(isLocal ? 20 : isOnTheLeft ? 40 : -40, 30);

  Action* fly =
      act::spawn(act::moveTo(travelSeconds(6, target), target), act::scaleTo(travelSeconds(4, target), effectScale_));
  add(this, sheetSprite("anim/pail_1.png"))
      .at(from_)
      .scale(win::scaleFit)
      .flippedX(isOnTheLeft)
      .run(act::sequence(act::delay(delayFrames(10)), fly, frames("anim/pail", 9),
                         act::call([this] { runFlowerAction(); }), act::fadeOut(delayFrames(10))));
}

void AnimSolvedBurn::runFlowerAction() {
  EventWrapper::dispatchEvent("NTF_CLEAR_ALL_BURNANIM");
  addSplash({-8, 40}, {4, 26})->runAction(act::sequence(frames("anim/water_down", 30), act::call([this] {
                                                          runBurstAction();
                                                        })));
}

void AnimSolvedBurn::runBurstAction() {
  addSplash({-6, -10}, {2, -6})->runAction(act::sequence(frames("anim/ice_break", 12), fadeText()));
}

Sprite* AnimSolvedBurn::addSplash(Vec2 offset, Vec2 localOffset) {
  const bool isLocal = aimsAtColumnOf(GameConfig::posLocalInGame);
  const auto [x, y] = isLocal ? localOffset : offset;
  return add(this, make<Sprite>()).at(to_ + win::point(x, y)).scale(effectScale_).flippedX(isLocal);
}

// Compares x only, within half a point, so a target at any height in that column matches.
bool AnimSolvedBurn::aimsAtColumnOf(Vec2 place) const { return std::abs(to_.x - place.x) < 0.5f; }
