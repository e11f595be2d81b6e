/*
 * Shows a button with a count badge that wiggles while on stage and reports clicks as an event.
 * The count is read from the props model at creation, on entry and on two update events, and the
 * badge is resized to suit. Entering and leaving are a pair: one adds listeners and starts the
 * wiggle, the other undoes both.
 */
#include "features/horn/Horn.h"

#include "app/Application.h"
#include "models/table/PrivyModel.h"
#include "models/user/PropsDataModel.h"

namespace {

constexpr int PictureId = 1013;
constexpr float IconScale = 0.85F;

Node* look(bool pressed) {
  Sprite* icon = sprite(str_format("icon/shop/%d.png", PictureId));
  if (!icon) return nullptr;
  // The holder has the scaled size, so the menu item is as large as the drawn icon.
  Node* holder = group(icon->size() * IconScale);
  add(holder, icon).scale(IconScale).centered().color(pressed ? palette::Pressed : colors::White);
  return holder;
}

}  // namespace

bool Horn::init() {
  Menu* menu = add(this, menuAtOrigin());
  menu->setPosition({0, 0});
  add(menu, menuItem(look(false), look(true), [this] { onClick(); })).at(-10, -9);
  badge_ = add(this, nineSlice("bg/bg_people_num.png")).at(18, -36);
  if (badge_) badgeSize_ = badge_->size();
  count_ = add(this, label(str_format("%d", 0), 26)).at(18, -36);
  updateData();
  return true;
}

void Horn::updateData() {
  const long long count = app->propsDataModel->getPropDataFromPropId(PropId).num;
  count_->setText(str_format("%lld", count));
  if (!badge_) return;
  const float width = count_->size().width;
  // Compared with the original size, not the current one, so the badge can shrink again. A 40 wide
  // badge stays for text up to 30 and becomes 46 for text of 36.
  badge_->setSize(width > badgeSize_.width - 10 ? Size{width + 10, badgeSize_.height} : badgeSize_);
}

void Horn::onEnter() {
  Sprite::onEnter();
  addEventListener("NTF_UPDATE_HORN_COUNT", [this] { updateData(); });
  addEventListener("UPDATE_INT_EXP_PACKAGE", [this] { updateData(); });
  // Catches changes made while no listener was attached.
  updateData();
  shake();
}

void Horn::onExit() {
  // Stopped before the position is restored, since a wiggle cut short leaves the button off its
  // place.
  stopAllActions();
  // A button that never wiggled stays where it is.
  if (std::exchange(shaken_, false)) setPosition(home_);
  removeAllEventListeners();
  Sprite::onExit();
}

void Horn::shake() {
  if (!wiggle_) return;
  home_ = position();
  shaken_ = true;
  // The moves add up to zero: 5 right, three swings of 10 out and back, 5 left. That takes 0.7
  // seconds, followed by 10 of rest.
  runAction(
      act::forever(act::sequence(act::moveBy(0.05F, {5, 0}),
                                 act::repeat(act::sequence(act::moveBy(0.1F, {10, 0}), act::moveBy(0.1F, {-10, 0})), 3),
                                 act::moveBy(0.05F, {-5, 0}), act::delay(10))));
}

void Horn::onClick() {
  playClick();
  if (app->privyModel->getPrivyDissolve()) {
    // Cleared as the message is sent, so the next click goes through unless the flag is set again.
    app->privyModel->setPrivyDissolve(false);
    return dispatchEvent("SHOW_GAME_ERROR", std::string("游戏已经结束啦，请重新开始游戏吧！"));
  }
  dispatchEvent("HORN_CLICKED");
}
