/*
 * Shows the words for one second, then swaps in the multiplier, whose own sequence ends the effect
 * about two seconds after the start.
 */
#include "table/effects/AnimDoubleKill.h"

void AnimDoubleKill::runAnimation() {
  Node* stage = add(this, group()).at(win::width() / 2, 440 * win::scaleY).scale(win::scaleFit);
  add(stage, sprite("anim/anim_double_kill.png")).run(act::sequence(act::delay(1), act::hide()));
  add(stage, sprite("anim/text_x2.png"))
      .hidden()
      .run(act::sequence(act::delay(1), act::show(), act::scaleTo(0.1f, 1.5f), act::scaleTo(0.1f, 1), act::delay(0.8f),
                         thenDestory()));
}
