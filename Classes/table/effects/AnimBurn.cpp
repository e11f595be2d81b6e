/*
 * Sends a flame from one point to another while words tell of the burn, with a count from two
 * upwards. The flame's sequence starts the effect on the burnt side when it lands and fades the
 * text last.
 */
#include "table/effects/AnimBurn.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* FirstWord = "txt/txt_anim_burn.png";
constexpr const char* SecondWord = "txt/txt_anim_card.png";

// The turn that makes a picture which points down point this way.
float degreesFromDown(Vec2 direction) {
  // Down gives 0, left 90 and right -90, in clockwise degrees.
  return std::atan2(-direction.x, -direction.y) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void AnimBurn::runAnimation() {
  runFireAction();
  if (count_ < 2) return runTextPair(FirstWord, SecondWord);
  runCountAction();
}

void AnimBurn::runFireAction() {
  // With no way to fly there is no flame; only the text is timed.
  if (from_ == to_) {
    runAction(act::sequence(act::delay(1.5f), fadeText()));
    return;
  }
  Action* fly =
      act::sequence(act::rotateTo(0.01f, degreesFromDown(to_ - from_)), act::moveTo(travelSeconds(4, to_), to_));
  // The flame turns upright while it is faded out, so the turn isn't seen.
  Action* settle = act::sequence(act::fadeOut(0.1f), act::rotateTo(0.01f, 0), act::fadeIn(0.1f));
  add(this, make<Sprite>())
      .at(from_)
      .scale(win::scaleFit)
      .run(act::forever(frames("anim/fire", 8)))
      .run(act::sequence(act::delay(delayFrames(10)), fly, settle, act::call([this] { runBeburnAction(); }),
                         act::delay(0.5f), fadeText()));
}

// The two words and "×N", centred together.
void AnimBurn::runCountAction() {
  constexpr float WordWidth = 140;
  constexpr Size Glyph{60, 84};
  const std::string count = str_format(":%d", count_);
  const float countWidth = Glyph.width * count.size();
  // For a count of 12, ":12" is 180 wide and left is -230. The words centre on -160 and -20, the
  // number on 140, and the row ends at 230.
  const float left = -WordWidth - countWidth / 2;

  runTextAction(FirstWord, left + WordWidth * 0.5f);
  runTextAction(SecondWord, left + WordWidth * 1.5f);
  runPieceAction(
      [&]() -> Node* { return place(atlasLabel(count, "num/num_burn_card.png", Glyph)).anchor(anchors::Center); },
      left + WordWidth * 2 + countWidth / 2);
}
