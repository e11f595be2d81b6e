/*
 * Shows a count-down while a show event's seconds last and takes it down on a hide or start event.
 * The remaining time is derived from a start second and a length, so a repeated or late refresh
 * cannot make it drift. Nodes are built once in init and then only shown, hidden and reset.
 */
#include "table/prompts/PrepapeTip.h"

#include <algorithm>

#include "Engine/core/Clock.h"

namespace {

constexpr float PictureY = 150;
constexpr float SlideX = 300;
constexpr float SmallScale = 0.1f;
constexpr int PulseFewerThan = 10;

}  // namespace

bool PrepapeTip::init() {
  holder_ = add(this, group()).hidden();
  picture_ = add(holder_, sprite("txt/txt_prepapetip.png")).at(-SlideX, PictureY).scale(SmallScale).opacity(0);
  const float middle = holder_->size().width / 2;
  ring_ = add(holder_, engine::armature("anim_djs")).anchor(anchors::Center).at(middle, 45).scale(1.2f);
  digits_ = add(holder_, atlasLabel("0", "txt/txt_mulit_yellow.png", {56, 86}))
                .anchor(anchors::Center)
                .at(middle, 41)
                .scale(1.15f);
  return true;
}

void PrepapeTip::onEnter() {
  Sprite::onEnter();
  addEventListener("NTF_SHOW_PREPAPE_TIP", [this](Event* event) { onShow(event->asInt()); });
  addEventListener("NTF_HIDE_PREPAPE_TIP", &PrepapeTip::onHide);
  addEventListener("SHOW_START", &PrepapeTip::onHide);
}

void PrepapeTip::onExit() {
  if (digits_) digits_->stopAllActions();
  removeAllEventListeners();
  unscheduleAll();
  Sprite::onExit();
}

void PrepapeTip::setLeftTime(int seconds) {
  leftTime = seconds;
  startTime = engine::clock::nowSeconds();
}

int PrepapeTip::getCurLeftTime() const {
  // Started at second 100 with 15, it gives 11 at 104 and 0 from 115 on.
  return static_cast<int>(std::max<int64_t>(0, startTime + leftTime - engine::clock::nowSeconds()));
}

void PrepapeTip::onShow(int seconds) {
  if (seconds < 1) {
    onHide();
    return;
  }
  if (holder_->isVisible()) return;
  holder_->setVisible(true);
  ring_->play("animQuan2", engine::Armature::Loop::Forever);
  if (picture_) {
    picture_->stopAllActions();
    // Hiding may have stopped the last slide midway, so the picture goes back to its start first.
    place(picture_).scale(SmallScale).opacity(0).at(-SlideX, PictureY);
    picture_->runAction(act::sequence(
        act::spawn(act::moveTo(0.2f, {0, PictureY}), act::fadeIn(0.2f), act::scaleTo(0.2f, 1)), act::delay(1.1f),
        act::spawn(act::moveTo(0.2f, {SlideX, PictureY}), act::fadeOut(0.2f), act::scaleTo(0.2f, SmallScale))));
  }
  if (getCurLeftTime() < seconds) {
    setLeftTime(seconds);
    refresh();
    schedule(&PrepapeTip::refresh, 1);
  }
}

void PrepapeTip::refresh() {
  digits_->stopAllActions();
  const int left = getCurLeftTime();
  digits_->setText(str_format("%d", left));
  digits_->setScale(0);
  const float pulse = left < PulseFewerThan ? 1.15f : 1.05f;
  // One round takes 0.6 + 0.4 seconds, the interval of refresh, which restarts it with the new
  // number.
  digits_->runAction(act::forever(
      act::sequence(act::call([digits = digits_.get()] { place(digits).opacity(255).scale(1); }),
                    act::scaleTo(0.6f, pulse), act::spawn(act::scaleTo(0.4f, SmallScale), act::fadeTo(0.4f, 25)))));
}

void PrepapeTip::onHide() {
  if (holder_->isVisible()) {
    holder_->setVisible(false);
    if (picture_) picture_->stopAllActions();
    digits_->stopAllActions();
    ring_->stop();
  }
  // Cleared even when nothing is visible: with both at 0 the time left is 0, so the next show sets
  // its own seconds.
  leftTime = 0;
  startTime = 0;
  unschedule(&PrepapeTip::refresh);
}
