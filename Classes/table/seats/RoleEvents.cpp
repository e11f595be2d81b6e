// The table events that a seat hears itself: who sits here, and what concerns that user or this seat number.
#include "Engine/core/Log.h"
#include "app/Application.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "table/cards/GuideCardPane.h"
#include "table/prompts/TipLayer.h"
#include "table/seats/HeadFrame.h"
#include "table/seats/Role.h"
#include "table/seats/RoleBadge.h"
#include "table/seats/RoleStatus.h"
#include "table/seats/SeatMarks.h"
#include "ui/user/UserShowPanel.h"
#include "util/MusicUtil.h"

namespace {

// The event holds the id as a signed 64-bit number; the cast gives back the unsigned form that
// role_ and matches() work with.
uint64_t userIdOf(const Event* event) { return static_cast<uint64_t>(event->asInt64()); }

// Some events carry only the low 32 bits of the user id, as an int.
bool isShortIdOf(const Event* event, uint64_t userId) {
  // An empty seat has user id 0, so without the first test an event carrying 0 would match each
  // empty seat. Both sides are cut to 32 bits: the id 4294967301, which is 2^32 + 5, matches an
  // event that carries 5.
  return userId != 0 && static_cast<uint32_t>(event->asInt()) == static_cast<uint32_t>(userId);
}

}  // namespace

// Each Role registers for itself and hears the events of the whole table, so a handler must first
// check that the user or the seat is its own. Those without such a check, such as "CLEAR_GROUP" or
// "SHOW_DEAL_ANIM", are meant for every seat at once.
void Role::listen() {
  addEventListener("SHOW_START", &Role::onStart);
  addEventListener("SHOW_ABANDON", &Role::onStart);
  addEventListener("SHOW_READY", [this](Event* event) {
    if (!headOnly_ && isShortIdOf(event, role_->getUserID())) showReady(true);
  });
  addEventListener("SHOW_USER", &Role::onShowUser);
  addEventListener("SHOW_ROLE", &Role::onShowRole);
  addEventListener("SHOW_TAKEOVER", [this](Event* event) {
    // The escape mark takes precedence over the takeover mark: this test keeps the second from
    // appearing beside the first, and "SHOW_ESCAPE_TAG" hides it. Hiding the escape mark does not
    // bring the takeover mark back; that takes another "SHOW_TAKEOVER".
    if (isShortIdOf(event, role_->getUserID()) && !escapeMark_->isVisible()) takeOverMark_->setVisible(true);
  });
  addEventListener("HIDE_TAKEOVER", [this](Event* event) {
    if (isShortIdOf(event, role_->getUserID())) takeOverMark_->setVisible(false);
  });
  addEventListener("SHOW_ESCAPE_TAG", [this](Event* event) {
    if (!matches(userIdOf(event))) return;
    escapeMark_->setVisible(true);
    takeOverMark_->setVisible(false);
  });
  addEventListener("HIDE_ESCAPE_TAG", [this](Event* event) {
    if (matches(userIdOf(event))) escapeMark_->setVisible(false);
  });
  addEventListener("NTF_PREPAY_LEAVE", [this](Event* event) {
    if (isShortIdOf(event, role_->getUserID())) leaveMark_->setVisible(true);
  });
  addEventListener("CLEAR_ROLE", [this](Event* event) {
    if (event->value()["seat"].asInt() == seat()) onClearRole();
  });
  addEventListener("SHOW_USER_LEAVE", [this](Event* event) {
    if (isShortIdOf(event, role_->getUserID())) onLeave(true);
  });
  addEventListener("SHOW_STAND_UP", [this](Event* event) {
    const UserVO* user = event->payload<UserVO>();
    if (user && matches(user->getDisplayedInfo().id)) onLeave(false);
  });
  addEventListener("CLEAR_GROUP", [this] { head_->setRingColor(colors::White); });
  addEventListener("CLEAR_MAX", [this] { maxHolder_->removeAllChildren(); });
  addEventListener("SHOW_GAME_MONEY", &Role::onGameMoney);
  addEventListener("SHOW_GAME_OVER", [this] { updateNick(); });
  addEventListener("SHOW_USER_SHOW", &Role::onUserShow);
  addEventListener("NTF_MY_INFO_UPDATE", &Role::onMyInfoUpdate);
  addEventListener("SHOW_DEAL_ANIM", [this] { dealFinished_ = false; });
  addEventListener("SHOW_DEAL_ANIM_FINISH", [this] {
    dealFinished_ = true;
    // A natural point that came up during the deal waits in naturalPointPending_ and is shown only
    // now. With nothing pending the mark is set to 0.
    marks_[RoleStatus::NaturalPoint]->updateData(naturalPointPending_ ? 1 : 0);
    refreshPoses(nullptr);
  });
  addEventListener("SHOW_BURN_ANIMATION", [this](Event* event) {
    const int from = event->value()["fromid"].asInt();
    const int to = event->value()["toid"].asInt();
    // One event serves two seats. With fromid 2 and toid 3, seat 2 starts its burn animation while
    // seat 3 drops the one it had.
    if (from != LocalSeat && from == seat()) displayBurnAnim();
    if (to != LocalSeat && to == seat()) removeBurnAnim();
  });
  // The handlers below run long after listen() has returned, so they must capture this lambda by
  // value and not by reference.
  const auto mySeat = [this](Event* event) { return event->asInt() != LocalSeat && event->asInt() == seat(); };
  addEventListener("HIDE_BURN_ANIMATION", [this, mySeat](Event* event) {
    if (mySeat(event)) removeBurnAnim();
  });
  addEventListener("HIDE_BEBURN_ANIMATION", [this, mySeat](Event* event) {
    if (mySeat(event)) removeBurnAnim();
  });
  addEventListener("SHOW_BEBURN_ANIMATION", [this, mySeat](Event* event) {
    if (mySeat(event)) displayBeburnAnim();
  });
  addEventListener("SHOW_BURNFAIL_ANIMATION", [this, mySeat](Event* event) {
    if (mySeat(event)) displayBurnFailAnim();
  });
  addEventListener("HIDE_BURNFAIL_ANIMATION", [this] { removeBurnFailAnim(); });
  addEventListener("NTF_CLEAR_ALL_BURNANIM", [this] { removeBurnAnim(); });
  // The warning of a play refused flashes over the middle of the table, where the counts of the plays just made may
  // stand under the upper seats' plays on a narrow window: they have had their moment, and give way to it.
  addEventListener("SHOW_PATTERN_UNDEFINED", [this] { clearCountsFrom(TipLayer::refusedPlayWarning()); });
}

void Role::onStart() {
  clearButOption();
  // A user already known is kept. One is looked up only for a taken seat without user data, and
  // before updateView() refreshes the seat.
  if (!user_ && role_->getUserID() != 0) {
    user_ = UserVO::create(app->userModel->getDisplayedInfo(role_->getUserID()));
  }
  updateView();
  readyMark_->setVisible(false);
  takeOverMark_->setVisible(false);
  escapeMark_->setVisible(false);
  clearHolders();
  guidePane_->clear();
  guidePane_->setVisible(false);
}

void Role::onShowUser(const UserVO& user) {
  if (matches(user.getDisplayedInfo().id)) {
    user_ = make<UserVO>(user.getDisplayedInfo());
    updateView();
  }
  // This runs whoever the event is about, not only for the user of this seat.
  checkGroup();
}

// There are three outcomes. The same user at this seat changes nothing, so a repeated event leaves
// the marks alone; a different user resets the seat; and this seat's user reported elsewhere
// empties it. If user 7 sits at seat 2 and the event names seat 4, seat 2 falls back to id 0 while
// seat 4 takes id 7.
void Role::onShowRole(const RoleVO& role) {
  engine::log::info("Role::onShowRole >>> [seat=%d,id=%llu]", role.getSeatID(),
                    static_cast<unsigned long long>(role.getUserID()));
  if (role.getSeatID() == seat()) {
    if (role.getUserID() == role_->getUserID()) {
      engine::log::info("Role::onShowRole >>> same user.");
      return;
    }
    randomColor_.reset();
    engine::log::info("Role::onShowRole >>> different user.");
    role_ = RoleVO::create(seat(), role.getUserID());
    // The old data belongs to the previous user. onShowUser() or onStart() can fill it in again
    // for the new one.
    user_ = nullptr;
    updateNick();
    clearButOption();
    leaveMark_->setVisible(false);
    readyMark_->setVisible(false);
    // An id of 0 means that nobody sits here now, so this same branch also empties a seat.
    emptyMark_->setVisible(role.getUserID() == 0);
    takeOverMark_->setVisible(false);
    escapeMark_->setVisible(false);
    clearHolders();
  } else if (matches(role.getUserID())) {
    // The user has moved to another seat.
    role_ = RoleVO::create(seat(), 0);
    user_ = nullptr;
    clearUser();
    emptyMark_->setVisible(true);
  }
}

// Chosen by seat number, not by user, so it works on a seat that is empty already. It resets more
// than onLeave() does: the holders, the remaining count and the highlight go too.
void Role::onClearRole() {
  user_ = nullptr;
  role_ = RoleVO::create(seat(), 0);
  clearButOption();
  clearUser();
  leaveMark_->setVisible(false);
  clearHolders();
  setHideRemain();
  emptyMark_->setVisible(true);
  head_->setHighlighted(false);
}

// What lies in the holders stays on the table. The flag is true for "SHOW_USER_LEAVE" and false
// for "SHOW_STAND_UP", which leaves the leave mark as it is.
void Role::onLeave(bool leaveMark) {
  user_ = nullptr;
  role_ = RoleVO::create(seat(), 0);
  clearUser();
  emptyMark_->setVisible(true);
  if (leaveMark) leaveMark_->setVisible(false);
}

void Role::onGameMoney(Event* event) {
  const Value& change = event->value();
  const int money = change["money"].asInt();
  if (money == 0) return;
  // The direction is told from the side of "fromid", so the other seat gets the opposite. For 20
  // from seat 1 to seat 3, if seat 1 gains, seat 3 is shown the same 20 as a loss.
  const bool gain = seatmarks::fromGains(change["type"].asInt());
  const int from = change["fromid"].asInt();
  const int to = change["toid"].asInt();
  if (from != LocalSeat && from == seat()) changeMoneyAnim(money, gain);
  if (to != LocalSeat && to == seat()) changeMoneyAnim(money, !gain);
}

void Role::onUserShow(const QVUSERSHOWINFO& shown) {
  const uint64_t id = shown.userid;
  if (!matches(id)) return;
  // With details switched off, only the user's own seat in a live game passes; in a replay no seat
  // does.
  if (!app->gameModel->isDetailEnabled() && (app->gameVideoModel->isVideoGame() || !isMine())) return;
  // The event only tells whose data to show; the data itself is read from the model.
  const QVUSERSHOWINFO info = app->userShowInfoModel->findUserShowInfo(id);
  memberCircle_->displayRoleCircle(info, 0);
  badge_->displayRoleBadge(info, side_);
  refreshPoses(nullptr);
  name_->updateType(app->userShowInfoModel->getUserNickType(id));
  name_->updateColor(app->userShowInfoModel->getUserNickColor(id));
  showFamily(info);
  updateNickPosition();
}

void Role::onMyInfoUpdate() {
  if (!isMine()) return;
  // The model has to be refreshed before the lookups below, which read from it.
  app->userShowInfoModel->updateMyUserShowInfo();
  const uint64_t id = role_->getUserID();
  const QVUSERSHOWINFO info = app->userShowInfoModel->findUserShowInfo(id);
  badge_->updateRoleBadge(info);
  name_->updateType(app->userShowInfoModel->getUserNickType(id));
  name_->updateColor(app->userShowInfoModel->getUserNickColor(id));
  showFamily(info);
  updateNickPosition();
}

// Returning true claims the touch. A known user with a seat opens the user details, a known user
// without one can only lead to the offline score, and an empty seat answers only someone who is
// watching.
bool Role::onTouchBegan(const Touch& touch) {
  if (!head_->isOnFace(touch.location) || !isShown() || !roleEnable_) return false;
  if (user_) {
    const uint64_t id = role_->getUserID();
    if (!isSeat(app->userModel->getSeatIdByUserId(id))) {
      if (app->gameModel->isOnlineGame() || app->gameVideoModel->isVideoGame() || seat() != LocalSeat) return false;
      playClick();
      head_->setHighlighted(true);
      dispatchEvent("SHOW_OFFLINE_SCORE");
      return true;
    }
    playClick();
    head_->setHighlighted(true);
    QVDETAILINFO detail;
    detail.displayed = app->userModel->getDisplayedInfo(id);
    detail.show = app->userShowInfoModel->findUserShowInfo(id);
    detail.seat = seat();
    // The pointer refers to a local variable, so a receiver must not keep it beyond this call.
    dispatchEvent("SHOW_GAME_USERINFO", &detail);
    return true;
  }
  if (!app->viewerModel->isWatching()) return false;
  playClick();
  head_->setHighlighted(true);
  // The text says that one cannot sit down while watching.
  toast("观战状态不能坐下哦", 300, 3);
  return true;
}
