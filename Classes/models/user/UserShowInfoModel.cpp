/*
 * Keeps the badges by user id; single fields are read through shown(), which hands out a
 * reference.
 */
#include "models/user/UserShowInfoModel.h"

#include "app/Application.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/Member.h"

QVUSERSHOWINFO UserShowInfoModel::findUserShowInfo(uint64_t userId) const { return shown(userId); }

const QVUSERSHOWINFO& UserShowInfoModel::shown(uint64_t userId) const {
  // Static because the returned reference must outlive the call. All unknown users share it.
  static const QVUSERSHOWINFO None;
  const auto found = infos_.find(userId);
  return found == infos_.end() ? None : found->second;
}

void UserShowInfoModel::updateMyUserShowInfo() {
  const QVMEMBERINFO membership = app->memberModel->getMemberInfo();
  // Creates my entry if there is none. Only the three membership fields change; family and
  // nameplate stay.
  QVUSERSHOWINFO& mine = infos_[app->userModel->getMyUserId()];
  mine.viplevel = membership.viplevel;
  mine.viptype = membership.viptype;
  mine.yearflag = membership.yearflag;
}

bool UserShowInfoModel::getUserMemberValid(uint64_t userId) const {
  return MemberModel::isMemberType(getUserMemberType(userId));
}

engine::Color UserShowInfoModel::selectNickColor(const QVUSERSHOWINFO& info) {
  return MemberModel::getMemberNickColor(info.viptype);
}
