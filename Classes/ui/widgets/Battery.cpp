/*
 * Shows the device's charge as a fill scaled to the level, which is a fraction of 1. One reading
 * sets the fill, the colour, the figure and the blinking together.
 */
#include "ui/widgets/Battery.h"

#include "util/platform/PlatformFunction.h"

namespace {

constexpr int LowPercent = 20;
constexpr int NearlyFlatPercent = 5;

}  // namespace

Battery::Battery() {
  setCascadesOpacity(true);
  const Size frame = add(this, sprite("bg/bg_battery_frame.png"))->size();
  // Held by its left end, 3 inside the frame, so that scaling shrinks it towards the left.
  fill_ = add(this, sprite("bg/bg_battery_full.png")).anchor(anchors::Left).at(3 - frame.width / 2, 0);
  percentLabel_ = add(this, label("", 20)).at(0, frame.height / 2 + 10);
  updateLevel();
}

void Battery::onEnter() {
  Sprite::onEnter();
  schedule(&Battery::updateLevel, 60);
}

void Battery::updateLevel() {
  const float level = PlatformFunction::getBatteryLevel();
  // Drops the fraction: 0.209 gives 20, which still counts as low.
  const int percent = static_cast<int>(level * 100);
  const bool isLow = percent <= LowPercent;
  place(fill_).scale(level, 1).color(isLow ? colors::Red : colors::White);
  percentLabel_->setText(str_format("%d%%", percent));
  percentLabel_->setVisible(isLow);
  enableAction(percent <= NearlyFlatPercent);
}

void Battery::enableAction(bool blink) {
  const bool isBlinking = actionCount() > 0;
  // Leaves a running blink alone, so that each reading does not restart it.
  if (blink == isBlinking) return;
  stopAllActions();
  // A blink stopped halfway would leave the battery faint.
  setOpacity(255);
  if (blink) runAction(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
}
