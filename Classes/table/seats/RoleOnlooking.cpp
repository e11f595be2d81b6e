/*
 * Draws people at a table outside the play of a hand: a cell for an onlooker and a head for a
 * waiting seat. Both constructors build empty children, and setUserVo later stores the user and
 * fills them through the shared drawUser. The user record supplies the id and the face, while
 * nick, family, badges and seat are looked up by that id in the models. A tap gathers the same
 * data into one detail record and sends it with an event.
 */
#include "table/seats/RoleOnlooking.h"

#include "app/Application.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "table/seats/HeadFrame.h"
#include "table/seats/Role.h"
#include "table/seats/RoleBadge.h"
#include "ui/user/Avatar.h"
#include "ui/user/UserShowPanel.h"

namespace {

constexpr float NameCut = 130;
constexpr Color MyRing = palette::Figure;
// The identity of a spectator at the table.
constexpr int SpectatorIdentity = 2;

UserShowPanel* emptyName(float cut) {
  UserShowPanel* name = UserShowPanel::create("", 0, 26, colors::White, true);
  name->setNickCutSize(cut);
  return name;
}

// Name, family, badges and face, as the table shows a user who is not playing.
void drawUser(const UserVO& user, UserShowPanel* name, RoleBadge* badge, HeadFrame* head) {
  const uint64_t id = user.getDisplayedInfo().id;
  const QVUSERSHOWINFO info = app->userShowInfoModel->findUserShowInfo(id);
  // The nick comes from the user model by id, not from the record that was passed in; only the id
  // and the face are read from the record.
  name->updateAll(app->userModel->getDisplayedInfo(id).nick, app->userShowInfoModel->getUserNickType(id),
                  app->userShowInfoModel->getUserNickColor(id));
  name->updateFamily(info.familyshort, info.familylevel, info.badgetype, info.authority == 1);
  badge->displayRoleBadge(info, 1);
  head->setFace(Avatar::create(user.getDisplayedInfo().avatar, user.getDisplayedInfo().avatarurl));
}

QVDETAILINFO detailOf(const UserVO& user) {
  const uint64_t id = user.getDisplayedInfo().id;
  return {user.getDisplayedInfo(), app->userShowInfoModel->findUserShowInfo(id), app->userModel->getSeatIdByUserId(id)};
}

}  // namespace

RoleOnlooking::RoleOnlooking() {
  name_ = add(this, emptyName(NameCut)).at(0, -70);
  head_ = add(this, make<HeadFrame>()).at(0, 10);
  badge_ = add(this, RoleBadge::create()).at(0, 10);
  viewerIcon_ = add(this, sprite("icon/icon_viewer.png")).at(-24, 57).scale(1.4f).hidden();
  ownerIcon_ = add(this, sprite("icon/icon_roomowner.png")).at(-55, 38).hidden();
}

// A null user is ignored, so the cell keeps showing the previous one. The pointer is stored before
// the redraw because updateView dereferences it unchecked.
void RoleOnlooking::setUserVo(UserVO* user) {
  if (!user) return;
  user_ = user;
  updateView();
}

void RoleOnlooking::setBgCircle(Color color) { head_->setRingColor(color); }
void RoleOnlooking::selectHighlight() { head_->setHighlighted(true); }
void RoleOnlooking::unselectHighlight() { head_->setHighlighted(false); }

void RoleOnlooking::touchCallFunc() const {
  if (!user_) return;
  // The detail is a local, so the pointer sent with the event is valid only until this method
  // returns; a listener that needs it longer has to copy it.
  const QVDETAILINFO detail = detailOf(*user_);
  dispatchEvent("SHOW_ONLOOKER_USERINFO", &detail);
}

void RoleOnlooking::updateView() {
  if (!app->gameModel->isOnlineGame()) return;
  const uint64_t id = user_->getDisplayedInfo().id;
  if (id == app->userModel->getMyUserId()) {
    setBgCircle(MyRing);
    // The local player's own info is refreshed before drawUser and the owner mark read it below.
    app->userShowInfoModel->updateMyUserShowInfo();
  }
  drawUser(*user_, name_, badge_, head_);
  viewerIcon_->setVisible(app->userModel->getUserIdentity(id) == SpectatorIdentity);
  ownerIcon_->setVisible(app->userShowInfoModel->findUserShowInfo(id).owner == 1);
}

RoleOnlyShow::RoleOnlyShow() {
  // It stands at the player's own seat, on the bar at the foot, where the table shows his name whole.
  name_ = add(this, emptyName(Role::LocalNameCut)).at(0, -80);
  head_ = add(this, make<HeadFrame>());
  badge_ = add(this, RoleBadge::create());
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch&) { head_->setHighlighted(false); }});
}

void RoleOnlyShow::setUserVo(UserVO* user) {
  if (!user) return;
  user_ = user;
  updateView();
}

void RoleOnlyShow::setBgCircle(Color color) { head_->setRingColor(color); }

void RoleOnlyShow::updateView() {
  if (!app->gameModel->isOnlineGame()) return;
  app->userShowInfoModel->updateMyUserShowInfo();
  drawUser(*user_, name_, badge_, head_);
}

// The pop-up is asked for when the finger goes down, not when it lifts. With a user set the touch
// is claimed even off the face, and its end clears the highlight either way.
bool RoleOnlyShow::onTouchBegan(const Touch& touch) {
  if (!user_) return false;
  if (head_->isOnFace(touch.location) && isShown()) {
    playClick();
    head_->setHighlighted(true);
    const QVDETAILINFO detail = detailOf(*user_);
    dispatchEvent("SHOW_GAME_USERINFO", &detail);
  }
  return true;
}
