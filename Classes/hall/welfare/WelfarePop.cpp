/*
 * Sizes a bubble to its message, then, once it enters the scene, lets it rise in, wait and remove
 * itself, so no call is needed to close it.
 */
#include "hall/welfare/WelfarePop.h"

#include "hall/HallKit.h"

bool WelfarePop::init() {
  const std::string picture = "bg/bg_pop_black.png";
  Label* text = label(text_, 26);
  const Size whole = pictureSize(picture);
  // A text 60 wide gives 92 + 37 = 129, and one 200 wide gives 237.
  const Size size{std::max(92.f, text->width()) + 37, whole.height};
  setSize(size);
  add(this, nineSlice(picture, size, {(whole.width - 7) / 2 - 1, whole.height / 2 - 1, 3, 3})).centered();
  add(this, text).color(palette::Figure).at(size.width / 2 - 3, size.height / 2);
  place(this).cascading();
  return true;
}

void WelfarePop::onEnter() {
  Sprite::onEnter();
  setOpacity(0);
  const float rise = 12 * scale();
  // Starting lower by the rise makes the move end where the creator placed it, so the position
  // must be set before this.
  setPosition(position() - Vec2{0, rise});
  runAction(act::sequence(act::spawn(act::fadeIn(0.2f), act::moveBy(0.2f, {0, rise})), act::delay(3),
                          act::fadeOut(0.1f), act::removeSelf()));
}
