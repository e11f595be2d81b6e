/*
 * Runs the wait between two code requests. start() disables the button and schedules a tick each
 * second; the tick lowers countdown_ and redraws the label until end() stops the timer and enables
 * the button again. A press only runs the caller's callback, so the owner has to call start()
 * itself.
 */
#include "features/account/verify/CodeButton.h"

#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr const char* Idle = "获取验证码";
constexpr float Margin = 12;  // On each side of the text, inside the button.

}  // namespace

bool CodeButton::init() {
  button_ = add(this, LabelButton::createDisabledButton("button/btn_blue.png", onPress_)).get();
  if (!button_) return false;
  setSize(button_->size());
  setAnchor(anchors::Center);
  button_->setPosition(size().width / 2, size().height / 2);
  label_ = add(this, label(Idle, 24)).at(size().width / 2, size().height / 2 + 2).get();
  updateGetGodeLabel();
  return true;
}

void CodeButton::start() {
  button_->setEnabled(false);
  // The label is left alone here: the first tick shows 59, and the sixtieth reaches 0 and calls
  // end().
  countdown_ = WaitSeconds;
  schedule("countdown", 1.0f, [this](float) { onUpdateTimeBySecond(); });
}

void CodeButton::end() {
  unschedule("countdown");
  countdown_ = 0;
  updateGetGodeLabel();
  button_->setEnabled(true);
}

void CodeButton::onUpdateTimeBySecond() {
  --countdown_;
  updateGetGodeLabel();
  if (countdown_ <= 0) end();
}

// The countdown's text is longer than the button's own: it shrinks to stay on it.
void CodeButton::updateGetGodeLabel() {
  label_->setText(countdown_ < 1 ? Idle : str_format("重新获取(%ds)", countdown_));
  const float room = size().width - 2 * Margin;
  // On a button 200 wide the room is 176, so a text 220 wide is scaled by 0.8.
  label_->setScale(label_->width() > room ? room / label_->width() : 1.0f);
}

void CodeButton::onEnter() {
  Node::onEnter();
  if (!endsOnFailure_) return;
  addEventListener("NTF_VERIFYCODE_COUNTDOWN_END", [this] {
    WaitingLayer::sharedInstance()->hide();
    end();
  });
}

void CodeButton::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  countdown_ = 0;
  Node::onExit();
}
