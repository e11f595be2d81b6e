/*
 * Keeps a menu button disabled while it ticks once a second on the scene; the last tick hides the
 * number and enables the button.
 */
#include "table/TickDownButton.h"

#include <algorithm>

TickDownButton* TickDownButton::create(const std::string& picture, MenuCallback callback, int seconds) {
  TickDownButton* button = make<TickDownButton>(picture, std::move(callback), seconds);
  return button->normalLook() && button->count_ ? button : nullptr;
}

TickDownButton::TickDownButton(const std::string& picture, MenuCallback callback, int seconds)
    : MenuItem(sprite(picture), place(sprite(picture)).color(palette::Pressed), place(sprite(picture)).gray(),
               std::move(callback)),
      secondsLeft_(std::max(seconds, 0)) {
  MenuItem::setEnabled(false);
  count_ = add(this, atlasLabel(std::to_string(secondsLeft_), "num/num_red_stroke.png", {16, 24}))
               .anchor(anchors::Center)
               .centered(60, 22)
               .gray();
}

void TickDownButton::onEnter() {
  MenuItem::onEnter();
  if (secondsLeft_ < 1) {
    tick();
  } else {
    schedule(&TickDownButton::tick, 1);
  }
}

void TickDownButton::onExit() {
  // The count stays, so a button put back on the scene goes on from the number it shows.
  unscheduleAll();
  MenuItem::onExit();
}

void TickDownButton::tick() {
  // From 3 the ticks show 2, then 1, and the third enables the button, after three full seconds.
  if (secondsLeft_ > 1) {
    count_->setText(std::to_string(--secondsLeft_));
    return;
  }
  unscheduleAll();
  count_->setVisible(false);
  setEnabled(true);
}
