/*
 * Gathers the sender details of the player's own horn message from the user, member and family
 * models at the moment of the call.
 */
#include "config/MyHorn.h"

#include "app/Application.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"

QVHORNCOMMONINFO config::getMyHornCommonInfo() {
  QVHORNCOMMONINFO me;
  me.userid = app->userModel->getMyUserId();
  me.nick = app->userModel->getMyDisplayedInfo().nick;
  me.viptype = app->memberModel->getMyMemberType();
  me.viplevel = app->memberModel->getMyMemberLevel();
  me.yearflag = app->memberModel->getYearMemberStatus();

  const QVFAMILYINFO family = app->familyModel->getMyFamily();
  // The authority is asked of the family model separately; the other four fields come from the
  // family record.
  me.family = {.short_ = family.short_,
               .name = family.name,
               .familylevel = family.familylevel,
               .badgetype = family.badgetype,
               .authority = app->familyModel->getMyAuthority()};
  return me;
}
