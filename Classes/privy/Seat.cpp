/*
 * Shows one lobby seat and keeps it in step with table events. SHOW_SEAT gives the seat a user id,
 * SHOW_USER then brings the matching user's name and face, and clearUserData returns it to the
 * free state. A touch opens the holder's details or asks to sit down. SHOW_SEAT_MOVE slides the
 * seat to its place relative to the local player, and updatePos then settles the marks and the
 * name. role_, user_ and place_ are the state that these steps share.
 */
#include "privy/Seat.h"

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "game/GameConfig.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "records/DisplayedInfo.h"
#include "records/Seat.h"
#include "records/Unset.h"
#include "table/seats/HeadFrame.h"
#include "table/seats/Role.h"
#include "table/seats/RoleBadge.h"
#include "ui/user/Avatar.h"
#include "ui/user/UserShowPanel.h"
#include "util/MusicUtil.h"

namespace {

constexpr float NickY = -90;
constexpr float NickCut = 130;
// Once the seats have turned, the player's own seat stands here, on the bar at the foot of the table.
constexpr int LocalPlace = 0;
constexpr float MoveSeconds = 0.5f;
constexpr float ReturnSeconds = 0.3f;
constexpr Color EvenRing{0, 96, 255};
constexpr Color OddRing{231, 0, 48};

bool spectating() { return app->viewerModel->getMyViewStatus() == ViewerModel::Watching; }

}  // namespace

Seat* Seat::create(RoleVO* role) { return role ? make<Seat>(role) : nullptr; }

Seat::Seat(RoleVO* role) : role_(role) { initView(); }

// The order matters: side_ is needed to place the marks, and seatView writes to emptyMark_ and
// mark_, so both must exist before it runs.
void Seat::initView() {
  side_ = getBadgePosSymbol();
  const auto side = static_cast<float>(side_);
  head_ = add(this, make<HeadFrame>());
  // The colour follows the seat number, not the place, so it stays the same when the seats turn.
  head_->setRingColor(role_->getSeatID() % 2 == 0 ? EvenRing : OddRing);
  emptyMark_ = add(head_->inside(), HeadFrame::wordMark("空座")).z(1).hidden();
  mark_ = add(this, make<Sprite>());
  seatView();
  nick_ = add(this, UserShowPanel::create("", 0, 26, colors::White, true)).at(0, NickY);
  nick_->setNickCutSize(NickCut);
  memberCircle_ = add(this, RoleCircle::create());
  badge_ = add(this, RoleBadge::create());
  ownerMark_ = add(this, sprite("icon/icon_roomowner.png")).at(-40 * side, 24).hidden();
  readyMark_ = add(this, sprite("status/sta_ready.png")).hidden();
  placeReadyMark();
}

void Seat::onEnter() {
  Sprite::onEnter();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch&) { onTouchEnded(); },
                   .cancelled = [this](const Touch&) { onTouchEnded(); }});
  addEventListener("SHOW_SEAT", &Seat::onShowSeat);
  addEventListener("SHOW_USER", &Seat::onShowUser);
  addEventListener("CLEAR_ROLE", [this](Event* event) {
    if (event->value()["seat"].asInt() == role_->getSeatID()) clearUserData();
  });
  addEventListener("SHOW_STAND_UP", &Seat::onShowStandUp);
  addEventListener("EVT_PRIVY_ENABLE_SITDOWN", [this](Event* event) {
    sitDownAllowed_ = event->value().asBool();
    mark_->setVisible(sitDownAllowed_);
    updateEmptyMark();
  });
  addEventListener("SHOW_READY", [this](Event* event) {
    if (isMine(event)) setReadyVisible(true);
  });
  for (const char* gone : {"SHOW_USER_LEAVE", "SHOW_USER_OFFLINE"}) {
    addEventListener(gone, [this](Event* event) {
      if (isMine(event)) clearUserData();
    });
  }
  addEventListener("SHOW_SEAT_MOVE", &Seat::onShowSeatMove);
  addEventListener("SHOW_PRIVY", &Seat::onShowPrivy);
  addEventListener("HIDE_PRIVY", [this] { active_ = false; });
  addEventListener("SHOW_GAME_OVER", [this] { setReadyVisible(false); });
  addEventListener<QVUSERSHOWINFO>("SHOW_USER_SHOW", [this](const QVUSERSHOWINFO& info) {
    // A free seat holds user id 0, so without the second test an event with id 0 would match it.
    if (info.userid == role_->getUserID() && role_->getUserID() != 0)
      showInfo(app->userShowInfoModel->findUserShowInfo(info.userid));
  });
  addEventListener("NTF_MY_INFO_UPDATE", [this] {
    // Only the local player's own seat goes on. Its show info is updated before it is looked up,
    // so that the name and badge are drawn from the new data.
    if (role_->getUserID() == 0 || role_->getUserID() != app->userModel->getMyUserId()) return;
    updatePos();
    app->userShowInfoModel->updateMyUserShowInfo();
    const QVUSERSHOWINFO info = app->userShowInfoModel->findUserShowInfo(role_->getUserID());
    showInfo(info);
    badge_->updateRoleBadge(info);
  });
}

void Seat::onExit() {
  removeAllEventListeners();
  removeAllListeners();
  unscheduleAll();
  Sprite::onExit();
}

// The 32 bits of a user id that the events carry.
bool Seat::isMine(Event* event) const {
  // Both sides are compared as int, since the event carries no more. The test for 0 keeps a free
  // seat from matching.
  return role_->getUserID() != 0 && event->asInt() == static_cast<int>(role_->getUserID());
}

int Seat::mySeat() const { return app->userModel->getMySeatId(); }

void Seat::setReadyVisible(bool visible) {
  readyMark_->setVisible(visible);
  if (visible) placeReadyMark();
}

// Level with the head, as at the table, so that it leaves a nameplate whole.
void Seat::placeReadyMark() { Role::placeReadyMark(*readyMark_, side_, readyMarkCorner_); }

// Adds the "坐下" mark without removing an earlier one, so a caller must empty mark_ first, as
// clearUserData and onShowPrivy do; otherwise the marks pile up.
void Seat::seatView() {
  updateEmptyMark();
  if (spectating()) return;
  add(mark_, HeadFrame::wordMark("坐下"));
  mark_->setVisible(sitDownAllowed_);
}

// A seat that nobody holds and that the player cannot take is marked as the table marks its empty seats, rather than
// left a bare grey head.
void Seat::updateEmptyMark() {
  if (emptyMark_) emptyMark_->setVisible(!user_ && role_->getUserID() == 0 && (spectating() || !sitDownAllowed_));
}

// True claims the touch. A moving seat is refused before anything else is considered, so nobody
// can sit down or open details while the seats turn.
bool Seat::onTouchBegan(const Touch& touch) {
  if (!isShown() || !head_->isOnFace(touch.location)) return false;
  if (moving_) {
    engine::log::info("Seat::onTouchBegan >>> is moving, can't sit down or exchange seat.");
    return false;
  }
  if (!active_) return false;
  playClick();
  if (user_) {
    add(mark_, sprite("bg/bg_select_head.png"));
    mark_->setVisible(true);
    const uint64_t user = user_->getDisplayedInfo().id;
    const QVDETAILINFO detail{.displayed = app->userModel->getDisplayedInfo(user),
                              .show = app->userShowInfoModel->findUserShowInfo(role_->getUserID()),
                              .seat = place_ != Unset ? place_ : role_->getSeatID()};
    dispatchEvent("SHOW_GAME_USERINFO", &detail);
    return true;
  }
  if (!sitDownAllowed_) return false;
  if (spectating()) {
    add(mark_, sprite("bg/bg_select_head.png"));
    mark_->setVisible(true);
    toast("观战状态不能坐下哦", 300 * win::scaleY, 3);
    return true;
  }
  dispatchEvent("EVT_PRIVY_SIT_DOWN", role_->getSeatID());
  return true;
}

void Seat::onTouchEnded() { mark_->removeAllChildren(); }

// First step of seating: only the id is known here, so it stands in for the nickname until
// onShowUser brings the real one.
void Seat::onShowSeat(const RoleVO& role) {
  if (role.getSeatID() != role_->getSeatID()) return;
  role_ = RoleVO::create(role.getSeatID(), role.getUserID());
  if (place_ == Unset) place_ = role.getSeatID();
  nick_->updateNick(std::to_string(role.getUserID()));
  updateNickPosition();
  updateEmptyMark();
}

void Seat::onShowUser(const UserVO& user) {
  // The id must already be in role_, so a SHOW_USER that comes before its SHOW_SEAT is ignored.
  if (role_->getUserID() == 0 || user.getDisplayedInfo().id != role_->getUserID()) return;
  user_ = UserVO::create(user.getDisplayedInfo());
  updateView();
}

// Needs user_ to be set, as it is dereferenced without a test.
void Seat::updateView() {
  mark_->removeAllChildren();
  updateEmptyMark();
  const QVDISPLAYEDINFO& shown = user_->getDisplayedInfo();
  const QVUSERSHOWINFO info = app->userShowInfoModel->findUserShowInfo(shown.id);
  nick_->updateAll(shown.nick, app->userShowInfoModel->getUserNickType(shown.id),
                   app->userShowInfoModel->getUserNickColor(shown.id));
  showInfo(info);
  head_->setFace(Avatar::create(shown.avatar, shown.avatarurl));
}

void Seat::showInfo(const QVUSERSHOWINFO& info) {
  const uint64_t user = role_->getUserID();
  nick_->updateType(app->userShowInfoModel->getUserNickType(user));
  nick_->updateColor(app->userShowInfoModel->getUserNickColor(user));
  nick_->updateFamily(info.familyshort, info.familylevel, info.badgetype, info.authority == 1, 0);
  // Comes after the type and family updates because the anchor depends on the width of the
  // finished nameplate.
  updateNickPosition();
  memberCircle_->displayRoleCircle(info, 0);
  badge_->displayRoleBadge(info, getBadgePosSymbol());
  ownerMark_->setVisible(info.owner == 1);
}

void Seat::clearUserData() {
  // The seat keeps its number and loses its user. This and the reset of user_ must precede
  // seatView, whose empty mark depends on both.
  role_ = RoleVO::create(role_->getSeatID(), 0);
  user_ = nullptr;
  head_->setFace(nullptr);
  nick_->updateAll("", 0, colors::White);
  updateNickPosition();
  memberCircle_->removeRoleCircle();
  badge_->removeRoleBadge();
  mark_->removeAllChildren();
  ownerMark_->setVisible(false);
  seatView();
  setReadyVisible(false);
}

void Seat::onShowStandUp(const UserVO& user) {
  const uint64_t stood = user.getDisplayedInfo().id;
  // When the local player stands up, every seat that has turned slides back, not just the
  // player's. It goes to the lobby position of place_, not of its seat number. The seat that was
  // left is then cleared below.
  if (moved_ && stood == app->userModel->getMyUserId()) {
    finishMove();
    moving_ = true;
    runAction(act::sequence(act::moveTo(ReturnSeconds, game::GameConfig::posSeatInPrivy[place_]),
                            act::call([this] { updatePos(); })));
  }
  if (stood == role_->getUserID() && stood != 0) clearUserData();
}

// Must run while place_ still holds the old target, so onShowSeatMove calls it before working out
// the new place. It leaves moving_ set; both callers start another move at once.
void Seat::finishMove() {
  if (!moving_) return;
  stopAllActions();
  if (isSeat(place_)) setPosition(game::GameConfig::posRoles[place_]);
}

void Seat::onShowSeatMove() {
  const int mine = mySeat();
  if (mine == Unset) return;
  finishMove();
  moved_ = true;
  // Counts places from the local player, who gets 0. With six seats and the player in seat 4, seat
  // 2 gets (2 - 4 + 6) % 6 = 4. Adding SeatCount keeps the remainder from being negative.
  place_ = (role_->getSeatID() - mine + SeatCount) % SeatCount;
  moving_ = true;
  runAction(
      act::sequence(act::moveTo(MoveSeconds, game::GameConfig::posRoles[place_]), act::call([this] { updatePos(); })));
}

void Seat::updatePos() {
  // Cleared before the early return, so that the seat takes touches again even when the player no
  // longer has a seat.
  moving_ = false;
  if (mySeat() == Unset) return;
  side_ = sideOf(place_);
  const auto side = static_cast<float>(side_);
  placeReadyMark();
  badge_->updateBadgePos(side_);
  ownerMark_->setPosition(user_ ? Vec2(-40 * side, 24) : Vec2(-40, 24));
  nick_->setNickCutSize(nickCut());
  updateNickPosition();
}

float Seat::nickCut() const { return moved_ && place_ == LocalPlace ? Role::LocalNameCut : NickCut; }

// A name wider than its cut grows away from the middle of the table at the side places. At place 1
// a width of 160 is anchored by its right edge at 60 and spans -100 to 60; places 4 and 5 mirror
// this. Other names are centred. Call it again after any change of text, cut or place.
void Seat::updateNickPosition() {
  const bool wide = nick_->width() > nickCut();
  if (wide && (place_ == 1 || place_ == 2)) {
    place(nick_).anchor(anchors::Right).at(60, NickY);
  } else if (wide && (place_ == 4 || place_ == 5)) {
    place(nick_).anchor(anchors::Left).at(-60, NickY);
  } else {
    place(nick_).anchor(anchors::Center).at(0, NickY);
  }
}

// Makes the seat touchable again after HIDE_PRIVY. A spectator's marks are removed, a held seat
// keeps its own, and a free one gets a fresh "坐下" mark.
void Seat::onShowPrivy() {
  active_ = true;
  updateEmptyMark();
  if (spectating()) return mark_->removeAllChildren();
  if (user_) return;
  mark_->removeAllChildren();
  seatView();
}
