/*
 * Draws one row of the switch-account list and turns touches on it into a login, a swipe or a
 * deletion. A touch is followed from began to ended; the content node slides between x = 0 and
 * OpenX, and where it is released decides whether it opens or shuts. The rows keep no pointers to
 * each other: each one broadcasts its moves, and the listeners set in onEnter keep listIdle_,
 * allShut_ and openRow_ alike in all rows. Deletion goes the same way, so the rows below close the
 * gap themselves.
 */
#include "features/account/switch/AccountCell.h"

#include <cmath>

#include "Engine/core/Clock.h"
#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/UserModel.h"
#include "records/Unset.h"
#include "ui/user/Avatar.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/Nickname.h"

namespace {

// Equal to the width of the delete button, so an open row uncovers exactly that button.
constexpr float OpenX = -100;  // Where the content stands while "删除" shows.
// Released left of this, a row goes on to open; at -40 or right of it, the row slides back.
constexpr float OpensBeyond = -40;
constexpr float TapReach = 50;  // Fit units that a finger may move and still tap.
constexpr int64_t PressMillis = 50;
constexpr float ShutSeconds = 0.3f;
constexpr float RemoveSeconds = 0.1f;
constexpr Size BarSize{640, 84};

// A drag that ends here makes the row open, or shut.
float slideSeconds(float dragged) { return std::abs(dragged) / (0.4f * AccountCell::CellSize.width); }

}  // namespace

AccountCell::AccountCell(QVACCOUNTINFO account, int index)
    : account_(std::move(account)), index_(index), openRow_(Unset) {
  setSize(CellSize);
  initView();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallows = true});
}

// Types 2 and 3 share a colour, and a type not listed here gets white.
Color AccountCell::getNickColor(const QVACCOUNTINFO& account) {
  switch (account.viptype) {
    case 1: return {255, 0, 180};
    case 2:
    case 3: return {255, 66, 0};
    default: return colors::White;
  }
}

void AccountCell::initView() {
  content_ = add(this, group(CellSize)).anchor(anchors::BottomLeft).cascading();
  background_ = add(content_, nineSlice("bg/bg_000000.png", BarSize)).anchor(anchors::BottomLeft).at(0, 2).opacity(63);
  highlight_ =
      add(content_, nineSlice("bg/bg_ffffff.png", BarSize)).anchor(anchors::BottomLeft).at(0, 2).opacity(51).hidden();

  const auto deleteLook = [](bool pressed) {
    NineSlice* look = nineSlice("bg/bg_ff3c30.png", {100, 84});
    add(look, label("删除", 26)).centered();
    return place(look).cascading().color(pressed ? palette::Pressed : colors::White).get();
  };
  // Placed just past the right edge, at x = 640. When the content stands at -100 the button covers
  // 540 to 640 of the row. It lies outside the content's own bounds, so onTouchBegan leaves
  // touches on it to the menu item.
  deleteButton_ = add(content_, menuItem(deleteLook(false), deleteLook(true), [this] { onMenuDel(); }))
                      .anchor(anchors::BottomLeft)
                      .at(CellSize.width, 2);
  // Stays disabled until the row is fully open, so a half-uncovered button cannot delete.
  deleteButton_->setEnabled(false);

  engine::Clipper* face =
      add(content_, make<engine::Clipper>(place(sprite("bg/head_default.png")).scale(0.65f))).at(60, 43);
  face->setAlphaThreshold(0);
  add(face, Avatar::create(account_.avatar, account_.avatarurl)).scale(0.35f);
  add(content_, sprite("bg/bg_role_circle.png")).at(60, 43).scale(0.65f);

  const Color nickColor = getNickColor(account_);
  Nickname* nick = add(content_, Nickname::create(account_.nick, Nickname::Colored, 26, nickColor, false))
                       .anchor(anchors::Left)
                       .at(120, 54);
  Label* id = add(content_, label(str_format("（%llu）", static_cast<unsigned long long>(account_.userid)), 26))
                  .anchor(anchors::Left)
                  .at(nick->x() + nick->width(), 54)
                  .color(nickColor);
  MemberNameplateNode* plate =
      add(content_, MemberNameplateNode::create()).anchor(anchors::Left).at(id->x() + id->width() + 5, 54);
  plate->updateNameplateFrame(account_.viptype, account_.viplevel, account_.yearflag, account_.maxviplevel);
  add(content_, label(str_format("账号：%s", account_.name.c_str()), 26)).anchor(anchors::Left).at(120, 20);

  if (account_.userid == app->userModel->getMyUserId()) {
    add(content_, sprite("icon/icon_cur_select.png")).anchor(anchors::Left).at(570, 35);
  }
}

void AccountCell::showPressed(bool pressed) {
  background_->setVisible(!pressed);
  highlight_->setVisible(pressed);
}

// Returns whether the row follows this touch. The start positions are stored first, because the
// later steps measure the drag from them. A touch is refused while any row has announced a move or
// this one is being animated.
bool AccountCell::onTouchBegan(const Touch& touch) {
  tapCandidate_ = true;
  moved_ = false;
  touchStart_ = toLocal(touch.location);
  contentStart_ = content_->position();
  if (!content_->contains(touch.location) || !listIdle_ || animating_) return false;

  playClick();
  if (!allShut_) {
    dispatchEvent("RESET_ROIGINAL_POS", openRow_);  // This touch only shuts the open row.
    return false;
  }
  pressTime_ = engine::clock::nowMillis();
  schedule(&AccountCell::checkPress, 1.f / 60);
  return true;
}

// A row shows as pressed only once it is held, so that a swipe does not flash it.
void AccountCell::checkPress() {
  // Waits until more than 50 ms have passed without a move, then shows the highlight once and
  // stops checking.
  if (moved_ || engine::clock::nowMillis() - pressTime_ <= PressMillis) return;
  showPressed(true);
  unschedule(&AccountCell::checkPress);
}

void AccountCell::onTouchMoved(const Touch& touch) {
  if (!content_->contains(touch.location)) return;
  moved_ = true;
  showPressed(false);
  const Vec2 finger = toLocal(touch.location);
  // The content follows the finger from where it stood at the start and is held between -100 and
  // 0. From 0, a finger going from 400 to 330 gives -70.
  const float x = std::clamp(contentStart_.x - (touchStart_.x - finger.x), OpenX, 0.f);
  content_->setPosition(x < 0 ? Vec2(x, content_->y()) : Vec2());
  // Once lost, the tap is not regained by moving the finger back.
  if (std::abs(finger.x - touchStart_.x) > TapReach * win::scaleFit) tapCandidate_ = false;
}

void AccountCell::onTouchEnded(const Touch& touch) {
  unschedule(&AccountCell::checkPress);
  showPressed(false);
  const Vec2 finger = toLocal(touch.location);
  const float dragged = finger.x - touchStart_.x;
  const float x = content_->x();
  // Example: released at -70 after a drag of 70, the row runs on to -100 in 70 / 256, about 0.27
  // seconds. Released at -30 it returns to 0.
  if (x > OpenX && x < OpensBeyond) {
    runMoveAction(slideSeconds(dragged), {OpenX, 0}, content_, MoveTo);
  } else if (x >= OpensBeyond && x < 0) {
    // Already at the stop, so there is no slide whose end would enable the button and announce the
    // open row; both are done here.
    runMoveAction(slideSeconds(dragged), {}, content_, MoveTo);
  } else if (x == OpenX) {
    deleteButton_->setEnabled(true);
    dispatchEvent("NON_ROIGINAL_POS", index_);
  }

  // A drag that leaves the row opening or open is not also a tap.
  const bool staysShut = x >= OpensBeyond;
  if (tapCandidate_ && staysShut && content_->contains(touch.location) &&
      std::abs(dragged) < TapReach * win::scaleFit) {
    dispatchEvent("EVT_COMMON_LOGIN", ValueMap{{"username", account_.name}, {"password", account_.password}});
  }
}

// Moves the content, or the whole row when a gap is closed. MOVE_BEGIN makes all rows refuse
// touches until MOVE_END. The button is disabled for the journey and enabled again only if the
// content ends at OpenX.
void AccountCell::runMoveAction(float duration, Vec2 target, Node* node, MoveType type) {
  deleteButton_->setEnabled(false);
  const int index = index_;
  node->runAction(act::sequence({
      act::call([this, index] {
        dispatchEvent("MOVE_BEGIN", index);
        animating_ = true;
      }),
      type == MoveTo ? act::moveTo(duration, target) : act::moveBy(duration, target),
      act::call([this, index] {
        dispatchEvent("MOVE_END", index);
        if (content_->x() == OpenX) {
          deleteButton_->setEnabled(true);
          dispatchEvent("NON_ROIGINAL_POS", index);
        }
        animating_ = false;
      }),
  }));
}

void AccountCell::onMenuDel() {
  playClick();
  // Must precede REMOVE_CELL, because the dialog reads the stored list again when that event
  // arrives.
  app->localStorageModel->removeRecordAccountInfo(account_.userid);
  animating_ = true;
  runAction(act::sequence({act::moveTo(RemoveSeconds, {-CellSize.width, y()}), act::call([this] {
                             dispatchEvent("REMOVE_CELL", index_);
                             // The row may be destroyed by its removal, so that comes last.
                             animating_ = false;
                             removeFromParent();
                           })}));
}

void AccountCell::onEnter() {
  Node::onEnter();
  addEventListener("MOVE_BEGIN", [this] { listIdle_ = false; });
  addEventListener("MOVE_END", [this] { listIdle_ = true; });
  addEventListener("NON_ROIGINAL_POS", [this](Event* event) {
    allShut_ = false;
    openRow_ = event->asInt();
  });
  // All rows note that the list is shut, but only the one named by the event slides back.
  addEventListener("RESET_ROIGINAL_POS", [this](Event* event) {
    allShut_ = true;
    if (event->asInt() == index_) runMoveAction(ShutSeconds, {}, content_, MoveTo);
  });
  // Row 0 is at the bottom, so the rows with a lower index move up by one height. If row 2 of 0 to
  // 3 goes, rows 0 and 1 rise by 86 and row 3 stays.
  addEventListener("REMOVE_CELL", [this](Event* event) {
    allShut_ = true;
    openRow_ = Unset;
    if (index_ < event->asInt()) runMoveAction(ShutSeconds, {0, CellSize.height}, this, MoveBy);
  });
}

void AccountCell::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Node::onExit();
}
