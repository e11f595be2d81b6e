/*
 * Animates a medallion that swells, travels and then removes the whole effect layer. The plain
 * badge swells for 0.5 s and shrinks towards to_ for 1 s; the stifle badge goes by way of the
 * screen centre and returns to from_.
 */
#include "table/effects/AnimBadges.h"

namespace {

constexpr float SmallScale = 0.3f;
constexpr float SwellSeconds = AnimBase::delayFrames(10);
constexpr float TravelSeconds = AnimBase::delayFrames(20);

}  // namespace

void AnimBadge::runAnimation() { addNewBadge()->runAction(act::sequence(swell(), shrinkAwayTo(to_))); }

Node* AnimBadge::addNewBadge() {
  return place(addBadge("anim/animtxt/anim_bg.png", picture_)).at(from_).scale(win::scaleFit * SmallScale).opacity(0);
}

Node* AnimBadge::addBadge(const char* background, const char* picture) {
  // Fades are run on the group, so it must pass its opacity down to both pictures.
  Node* badge = add(this, group()).cascading();
  add(badge, sprite(background));
  add(badge, sprite(picture));
  return badge;
}

Action* AnimBadge::swell() { return act::spawn(act::fadeIn(SwellSeconds), act::scaleTo(SwellSeconds, win::scaleFit)); }

Action* AnimBadge::shrinkAwayTo(Vec2 target) {
  return act::sequence(act::spawn(act::scaleTo(TravelSeconds, win::scaleFit * SmallScale),
                                  act::moveTo(TravelSeconds, target), act::fadeOut(TravelSeconds)),
                       thenDestory());
}

void AnimStifle::runAnimation() {
  // The spawn lasts as long as its longer part, 1 s, and the wait adds 0.5 s, so the badge turns
  // grey at 1.5 s and the effect ends at 2.5 s.
  addNewBadge()->runAction(act::sequence(act::spawn(swell(), act::moveTo(TravelSeconds, win::center())),
                                         act::after(delayFrames(10), [this] { gray(); })));
}

void AnimStifle::gray() {
  setGrayscale(true);
  // The coloured badge is replaced by a grey one at the same place and full size, so the change
  // shows no jump.
  removeAllChildren();
  place(addBadge("anim/animtxt/anim_bg_gray.png", "anim/animtxt/anim_stifle_gray.png"))
      .at(win::center())
      .scale(win::scaleFit)
      .run(shrinkAwayTo(from_));
}
