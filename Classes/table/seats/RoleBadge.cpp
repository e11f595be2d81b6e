/*
 * Draws a member badge and a nameplate round a player's head, and a ring in a holder of its own.
 * displayRoleBadge() keeps a snapshot of the values it drew from and compares it with the next
 * record, so an unchanged record costs no rebuild. The methods that build, redraw or remove the
 * nodes drop that snapshot, which makes the next displayRoleBadge() build afresh. The ring is
 * guarded in the same way by the path of its picture.
 */
#include "table/seats/RoleBadge.h"

#include "app/Application.h"
#include "config/Nameplates.h"
#include "models/user/MemberModel.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/PersonalNameplate.h"

namespace {

// Side flips x alone: 1 gives (-30, -45) here and (35, 40) for the nameplate, -1 gives (30, -45)
// and (-35, 40).
Vec2 badgePlace(int side) { return {-30.0f * side, -45}; }
Vec2 nameplatePlace(int side) { return {35.0f * side, 40}; }

void drawBadge(MemberNameplateNode* badge, const QVUSERSHOWINFO& info) {
  badge->updateNameplateFrame(info.viptype, info.viplevel, info.yearflag, app->memberModel->getMaxShowLevel());
}

void drawNameplate(PersonalNameplate* nameplate, const QVUSERSHOWINFO& info) {
  if (info.nameplates.empty()) {
    nameplate->updateView(Unset, "");
  } else {
    nameplate->updateView(info.nameplates.front().id, info.nameplates.front().nameplateurl);
  }
}

}  // namespace

void RoleBadge::displayRoleBadge(const QVUSERSHOWINFO& info, int side) {
  const int plate = info.nameplates.empty() ? Unset : info.nameplates.front().id;
  const bool downloaded =
      !info.nameplates.empty() && PersonalNameplate::isDownloaded(plate, info.nameplates.front().nameplateurl);
  const Shown shown{info.viptype, info.viplevel, info.yearflag, app->memberModel->getMaxShowLevel(), plate, side};
  if (badge_ && nameplate_ && shown_ == shown && !downloaded) return;
  removeRoleBadge();
  addMemberBadge(info, side);
  addPersonalNameplate(info, side);
  // Stored last, since both add methods above reset it.
  shown_ = shown;
}

void RoleBadge::addMemberBadge(const QVUSERSHOWINFO& info, int side) {
  shown_.reset();
  badge_ = add(this, MemberNameplateNode::create()).anchor(anchors::Center).at(badgePlace(side));
  drawBadge(badge_.get(), info);
}

void RoleBadge::addPersonalNameplate(const QVUSERSHOWINFO& info, int side) {
  shown_.reset();
  nameplate_ = add(this, PersonalNameplate::create())
                   .anchor(anchors::Center)
                   .at(nameplatePlace(side))
                   .scale(0.77f)
                   .visible(!nameplateHidden_);
  drawNameplate(nameplate_.get(), info);
}

void RoleBadge::updateRoleBadge(const QVUSERSHOWINFO& info) {
  if (badge_) drawBadge(badge_.get(), info);
  if (nameplate_) drawNameplate(nameplate_.get(), info);
  shown_.reset();
}

void RoleBadge::updateBadgePos(int side) {
  if (badge_) badge_->setPosition(badgePlace(side));
  if (nameplate_) nameplate_->setPosition(nameplatePlace(side));
  // Keeps the snapshot in step with the move, so that a later displayRoleBadge() with the new side
  // finds nothing changed.
  if (shown_) shown_->side = side;
}

bool RoleBadge::showsNameplate() const { return nameplate_ && nameplate_->childCount() > 0; }

void RoleBadge::setNameplateHidden(bool hidden) {
  nameplateHidden_ = hidden;
  if (nameplate_) nameplate_->setVisible(!hidden);
}

void RoleBadge::removeRoleBadge() {
  removeAllChildren();
  badge_ = nullptr;
  nameplate_ = nullptr;
  shown_.reset();
}

RoleCircle* RoleCircle::create() {
  RoleCircle* circle = make<RoleCircle>();
  circle->holder_ = add(circle, make<Sprite>());
  return circle;
}

void RoleCircle::displayRoleCircle(const QVUSERSHOWINFO& info, int kind) {
  std::string picture = config::getMemberCircle(info.viptype, info.viplevel, kind);
  // An unset shown_ differs from an empty path: the first call for a player without a ring passes
  // through and stores "", and the next one returns here.
  if (shown_ == picture) return;
  removeRoleCircle();
  if (!picture.empty()) add(holder_, sprite(picture));
  shown_ = std::move(picture);
}

void RoleCircle::removeRoleCircle() {
  holder_->removeAllChildren();
  shown_.reset();
}
