#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/core/Geometry.h"
#include "models/Model.h"
#include "records/DisplayedInfo.h"

// The badges of the users at the table. An unknown user has none.
class UserShowInfoModel : public Model {
 public:
  UserShowInfoModel() : Model("UserShowInfoModel") {}

  void reset() override { infos_.clear(); }

  void addUserShowInfo(uint64_t userId, const QVUSERSHOWINFO& info) { infos_[userId] = info; }
  void deleteUserShowInfo(uint64_t userId) { infos_.erase(userId); }
  QVUSERSHOWINFO findUserShowInfo(uint64_t userId) const;
  // Brings my own entry in line with my membership.
  void updateMyUserShowInfo();

  std::string getUserFamilyShort(uint64_t userId) const { return shown(userId).familyshort; }
  int getUserNameplate(uint64_t userId) const { return shown(userId).nameplate; }
  int getUserNickStyle(uint64_t userId) const { return shown(userId).nickstyle; }
  int getUserMemberLevel(uint64_t userId) const { return shown(userId).viplevel; }
  int getUserMemberType(uint64_t userId) const { return shown(userId).viptype; }
  int getUserYearMemberStatus(uint64_t userId) const { return shown(userId).yearflag; }
  bool getUserMemberValid(uint64_t userId) const;
  // Whether his nick is drawn in a member's colour.
  bool getUserNickType(uint64_t userId) const { return getUserMemberValid(userId); }
  engine::Color getUserNickColor(uint64_t userId) const { return selectNickColor(shown(userId)); }
  static engine::Color selectNickColor(const QVUSERSHOWINFO& info);

 private:
  // The entry itself, or an empty one: a seat's view reads several of its fields at each change, without a copy each.
  const QVUSERSHOWINFO& shown(uint64_t userId) const;

  std::map<uint64_t, QVUSERSHOWINFO> infos_;
};
