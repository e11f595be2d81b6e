/*
 * Draws two entries to the deposit and turns presses into events. Both get the deposit and the
 * cost through updateView and leave the percentage and the bar's length to the mammon helpers.
 * MammonButton keeps two faces, normal and pressed, and refills both at each update; MammonResult
 * is one bar that handles its own touches. Neither changes a deposit itself: the model's flags
 * help decide which event goes out, and the listeners do the rest.
 */
#include "features/mammon/MammonButtons.h"

#include <algorithm>

#include "app/Application.h"
#include "features/mammon/MammonRun.h"
#include "hall/HallKit.h"
#include "models/games/MammonModel.h"
#include "models/table/RoomModel.h"
#include "records/Mammon.h"
#include "util/EffectUtil.h"

namespace {

constexpr Size ButtonSize{100, 100};
constexpr Color Pressed{166, 166, 166};
constexpr float ResultBar = 200;

}  // namespace

bool MammonButton::init() {
  setSize(ButtonSize);
  // Each face needs its own nodes, since a node has one parent; index 0 is the normal face, 1 the
  // pressed one.
  const auto look = [this](int k) {
    Node* face = group(ButtonSize);
    outlines_[k] = add(face, sprite("mammon/mammon_btn_bg_outline.png")).anchor(anchors::Bottom).at(50, 0).hidden();
    add(face, sprite("mammon/mammon_btn_bg.png")).anchor(anchors::Bottom).at(50, 0);
    holders_[k] = add(face, group());
    // Cascading carries the tint to what updateView adds later; 166 of 255 leaves about 65%
    // brightness.
    if (k == 1) place(face).cascading().color(Pressed);
    return face;
  };
  Node* normal = look(0);
  Node* pressed = look(1);
  button_ = menuItem(normal, pressed, [this] { onClick(); });
  add(this, menuAtOrigin({button_.get()}));
  place(button_).anchor(anchors::Bottom).at(50, 0);
  return true;
}

void MammonButton::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Node::onExit();
}

void MammonButton::updateView(int deposit, int cost) {
  for (int k = 0; k < 2; ++k) {
    holders_[k]->removeAllChildren();
    add(holders_[k], createBottomNode(deposit, cost)).at(50, 10);
    // Without the cost test, 0 of 0 would count as full and light the outline.
    if (outlines_[k]) outlines_[k]->setVisible(cost > 0 && deposit >= cost);
  }
}

Node* MammonButton::createBottomNode(int deposit, int cost) const {
  Node* part = place(group()).cascading().get();
  Node* child = nullptr;
  if (deposit > 0) {
    NineSlice* fill = nineSlice("mammon/mammon_btn_fg.png");
    if (fill) {
      fill->setSize({ButtonSize.width, fill->height()});
      add(fill, label(mammon::percentText(deposit, cost), 26)).centered().scale(0.625f).textColor(palette::Figure);
    }
    child = fill;
  } else {
    child = sprite("mammon/txt_mammon.png");
  }
  // The caller adds and places the result, so a missing picture yields an empty group rather than
  // null.
  if (!child) return part;
  part->setSize(child->size());
  add(part, child).centered(0, deposit > 0 ? 0 : 3);
  place(part).anchor(anchors::Center);
  return part;
}

void MammonButton::onClick() {
  playClick();
  reportClick("对局-拜财神-点击");
  if (app->mammonModel->getMammonHide()) {
    dispatchEvent("NTF_MAMMON_DIALOG_SHOW");
  } else {
    dispatchEvent("EVT_MAMMON_CONFIG");
  }
  dispatchEvent("NTF_WELFAREPANLE_SHOW");
}

bool MammonResult::init() {
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallows = true});
  NineSlice* base = add(this, nineSlice("mammon/mammon_progress_bottom.png")).anchor(0, 0).at(33, 7).cascading();
  if (base) {
    // The bar's full 200 plus 2 on either side.
    base->setSize({204, base->height()});
    // Measured on the plain picture; barWidth takes it as the bar's least length.
    if (Sprite* least = sprite("mammon/mammon_progress_fg.png")) leastBar_ = least->width();
    bar_ = add(base, nineSlice("mammon/mammon_progress_fg.png"));
    if (bar_) place(bar_).size(ResultBar, bar_->height()).anchor(0, 0.5f).at(2, 1 + base->height() / 2);
    prompt_ = add(base, sprite("mammon/mammon_progress_txt.png")).at(115, base->height() / 2);
  }
  icon_ = add(this, sprite("mammon/mammon_btn_bg.png")).anchor(0, 0).at(0, 0);
  setSize({237, icon_ ? icon_->height() : 100});
  setCascadesColor(true);
  setCascadesOpacity(true);
  return true;
}

void MammonResult::updateView(int deposit, int cost) {
  if (!bar_) return;
  bar_->removeAllChildren();
  Label* text = add(bar_, label("", 30)).at(115, bar_->height() / 2);
  if (deposit > 0) {
    bar_->setSize({mammon::barWidth(deposit, cost, leastBar_, ResultBar), bar_->height()});
    if (prompt_) prompt_->setVisible(false);
    text->setText(mammon::percentText(deposit, cost));
    text->setVisible(true);
  } else {
    // Nothing deposited: the full bar serves as the ground for the prompt.
    bar_->setSize({ResultBar, bar_->height()});
    if (prompt_) prompt_->setVisible(true);
    text->setVisible(false);
  }
}

void MammonResult::setEnable(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    ColorUtil::clear(this);
  } else {
    ColorUtil::gray(this);
  }
}

bool MammonResult::onTouchBegan(const Touch& touch) {
  // Every ancestor is asked, as a hidden parent hides this node without changing its own flag.
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  if (!enabled_) return false;
  if (bounds().contains(parent()->toLocal(touch.location))) setColor(Pressed);
  return true;
}

void MammonResult::onTouchEnded(const Touch& touch) {
  setColor(colors::White);
  // A finger that slides off before lifting cancels the press; the tint is already gone by then.
  if (!bounds().contains(parent()->toLocal(touch.location))) return;
  // The result screen may have been hidden while the finger was down.
  if (host_ && !host_->isVisible()) return;
  onClick();
}

void MammonResult::onClick() {
  playClick();
  reportClick("对局-结算界面-拜财神-点击");
  if (!enabled_) return dispatchEvent("NTF_MAMMON_DIALOG_SHOW");
  QVMAMMONDEPOSIT deposit{.roomid = app->roomModel->getCurrentRoomId(), .winmoney = win_};
  if (app->mammonModel->isShowMammonTipDialog()) {
    app->mammonModel->addMammonNum();
    // Points at a local, valid until this method returns; a receiver that keeps the deposit must
    // copy it.
    return dispatchEvent("NTF_MAMMON_TIP_DIALOG", &deposit);
  }
  dispatchEvent("EVT_MAMMON_DEPOSIT", &deposit);
}
