/*
 * Sizes a bubble to its text and, on entering the scene, plays its whole life as one sequence that
 * ends by removing the node.
 */
#include "ui/widgets/CheckBoxPop.h"

#include <algorithm>

CheckBoxPop::CheckBoxPop(const std::string& text, bool mirrored) {
  constexpr float LeastTextWidth = 92;
  constexpr float TailWidth = 7;
  Label* hint = label(text, 26);
  NineSlice* bubble = nineSlice("bg/bg_pop_black.png");
  // The stretched column lies in the middle of the body, leaving out the tail: a picture 107 wide
  // stretches from 49 to 52.
  bubble->setInsets({(bubble->width() - TailWidth) / 2 - 1, bubble->height() / 2 - 1, 3, 3});

  setCascadesOpacity(true);
  setSize({std::max(LeastTextWidth, hint->width()) + 30 + TailWidth, bubble->height()});
  add(this, bubble).size(size()).centered().flippedX(mirrored);
  // Shifted away from the tail, to sit in the middle of the body.
  add(this, hint).centered(mirrored ? 3 : -3).color(palette::Figure);
}

void CheckBoxPop::onEnter() {
  Sprite::onEnter();
  const Vec2 rise(0, 12 * scale());
  place(this).opacity(0).at(position() - rise);
  runAction(act::sequence(act::spawn(act::fadeIn(0.2f), act::moveBy(0.2f, rise)), act::delay(3), act::fadeOut(0.1f),
                          act::removeSelf()));
}

void CheckBoxPop::onExit() {
  stopAllActions();
  Sprite::onExit();
}
