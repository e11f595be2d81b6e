/*
 * Shows the offer's remaining time in a dialog and on a button, each with its own one-second timer
 * that asks the model again instead of counting down itself. When less than a second is left, the
 * dialog removes itself, while the button hides and dispatches NTF_MAGICBEAN_STATUS_CHANGE. A tap
 * on the button only dispatches events, and the purchase starts from the dialog.
 */
#include "features/shop/offers/MagicBean.h"

#include "Engine/animation/Armature.h"
#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/shop/MagicBeanModel.h"
#include "models/table/GameModel.h"
#include "util/payment/Payment.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Size PanelSize{830, 460};
// The offer stands right of the heap of beans.
constexpr Vec2 Heap{190, 205};
constexpr float Offer = 564;
// The time left, a warm red that reads on the deep panel.
constexpr Color Clock{255, 96, 80};
constexpr Size ButtonSize{100, 100};

int secondsLeft() { return app->magicBeanModel->getMagicBeanTime(); }

}  // namespace

// Negative time is shown as zero: -3 gives "00:00", and 605 gives 605 / 60 = 10 and 605 % 60 = 5,
// so "10:05".
std::string MagicBeanDialog::clockText(int seconds) {
  const int left = std::max(seconds, 0);
  return str_format("%02d:%02d", left / 60, left % 60);
}

void MagicBeanDialog::initView() {
  info_ = app->magicBeanModel->getMagicBeanInfo();
  initBox(PanelSize, framing::fitScale(PanelSize, wideScale()));
  initTitle("魔法豆");
  add(container, sprite("pay/icon_magicbean_heap.png")).at(Heap);
  add(container, label("恭喜获得幸运资格", 32)).textColor(palette::Figure).at(Offer, 318);
  add(container, label(info_.description, 26)).wrap(400, engine::Align::Center).at(Offer, 268);
  // The bracketed sentence is split over two labels, so a tick rewrites only the part with the
  // time; the second label carries the closing bracket.
  countdown_ =
      add(container, label("(" + clockText(secondsLeft()), 26)).textColor(Clock).anchor(anchors::Left).at(456, 173);
  add(container, label(" 内购买有效)", 26))
      .textColor(Clock)
      .anchor(anchors::Left)
      .at(countdown_->bounds().right(), 173);
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::createClickedGrayButton("pay/magicbean_buy_button.png", [this] { onBuy(); }))
      .anchor(anchors::Bottom)
      .at(Offer, 63);
  initMenu();
  initKey();
  // Unscheduling first makes sure that no more than one timer of this callback runs.
  unschedule(&MagicBeanDialog::onUpdateMagicBeanTime);
  schedule(&MagicBeanDialog::onUpdateMagicBeanTime, 1.0f);
}

void MagicBeanDialog::onTouchEnded(const Touch& touch) {
  if (container->contains(touch.location)) return;
  playClick();
  removeFromParent();
}

void MagicBeanDialog::onUpdateMagicBeanTime() {
  const int left = secondsLeft();
  // The timer is stopped before the dialog goes, and the return keeps the label from being touched
  // after the removal.
  if (left < 1) {
    unschedule(&MagicBeanDialog::onUpdateMagicBeanTime);
    return removeFromParent();
  }
  countdown_->setText("(" + clockText(left));
}

void MagicBeanDialog::onBuy() {
  playClick();
  removeFromParent();
  // The payment uses nothing of the dialog, so it can start after the removal.
  Payment::getInstance()->pay(GOODS_BEANS_10);
}

bool MagicBeanButton::init() {
  setSize(ButtonSize);
  holder_ = add(this, group(ButtonSize));
  // Runs once for the normal face and once for the pressed one; each gets its own clock label,
  // stored in the matching field.
  const auto face = [this](bool pressed) {
    Node* node = place(group(ButtonSize)).cascading();
    add(node, engine::playingArmature("bh_ManyWelfare", "bh_MagicBeans", 0.5f))
        .anchor(anchors::Bottom)
        .at(ButtonSize.width / 2, 0);
    Label* clock = add(node, label("00:00", 18)).at(ButtonSize.width / 2, -6);
    (pressed ? pressedClock_ : normalClock_) = clock;
    if (pressed) setPressedLook(node, true);
    return node;
  };
  MenuItem* item = menuItem(face(false), face(true), [] {
    playClick();
    reportClick(app->gameModel->isInGame() ? "对局-魔法豆-点击" : "大厅-魔法豆-点击");
    dispatchEvent("SHOW_MAGICBEAN_DIALOG");
    dispatchEvent("NTF_WELFAREPANLE_HIDE");
  });
  place(item).anchor(anchors::Bottom).at(ButtonSize.width / 2, 0);
  add(holder_, menuAtOrigin({item}));
  return true;
}

// Both faces are written, or the clock would jump to an old time while the button is held down.
void MagicBeanButton::showTime(int seconds) {
  normalClock_->setText(MagicBeanDialog::clockText(seconds));
  pressedClock_->setText(MagicBeanDialog::clockText(seconds));
}

// Starts the countdown, which init() does not do. The time is written at once, because the timer's
// first tick comes a second later; with no time left nothing is changed.
void MagicBeanButton::updateView() {
  const int left = secondsLeft();
  if (left < 1) return;
  showTime(left);
  unschedule(&MagicBeanButton::onUpdateMagicBeanButton);
  schedule(&MagicBeanButton::onUpdateMagicBeanButton, 1.0f);
}

void MagicBeanButton::onUpdateMagicBeanButton() {
  const int left = secondsLeft();
  if (left > 0) return showTime(left);
  unschedule(&MagicBeanButton::onUpdateMagicBeanButton);
  setVisible(false);
  dispatchEvent("NTF_MAGICBEAN_STATUS_CHANGE");
}

// The timer ends with the exit, so after the button enters a scene again updateView() has to be
// called to restart the countdown.
void MagicBeanButton::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Sprite::onExit();
}
