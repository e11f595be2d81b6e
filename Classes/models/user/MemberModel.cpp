/*
 * Works out what my membership brings by combining my own record with the configured level tables.
 * Growing points and my own privileges are looked up under a cap, made of the table's length and
 * the configured limit on shown levels. Storing a new member record also copies part of it into
 * the account remembered on this device, so the user, remote and storage models must exist by
 * then.
 */
#include "models/user/MemberModel.h"

#include <algorithm>
#include <limits>

#include "app/Application.h"
#include "models/Countdown.h"
#include "models/Lookup.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "records/Stored.h"
#include "util/TimeUtil.h"

namespace {

constexpr engine::Color YearMemberColor{255, 0, 180};
constexpr engine::Color MonthMemberColor{255, 66, 0};

// A bought month lasts 31 days, and a membership that runs this long counts as a year's.
constexpr int DaysPerMemberMonth = 31;
// One day less than twelve bought months, which make 372 days.
constexpr int DaysForYearMember = 371;

}  // namespace

engine::Color MemberModel::getMemberNickColor(int type, int) {
  if (!isMemberType(type)) return engine::colors::White;
  return type == YearMember ? YearMemberColor : MonthMemberColor;
}

engine::Color MemberModel::getMemberNickColor() const {
  return getMemberNickColor(getMyMemberValid() ? getMyMemberType() : NoMember);
}

void MemberModel::setMemberInfo(const QVMEMBERINFO& info) {
  state_.mine = info;

  LocalStorageModel* storage = app->localStorageModel;
  const uint64_t myUserId = app->userModel->getMyUserId();
  // For a guest or an account that is not remembered, only the record above is replaced; no
  // account entry is created.
  if (app->remoteModel->isGuestLogin() || !storage->hasAccountInfo(myUserId)) return;
  // The account is read, changed in three fields and written back whole, so its other fields
  // survive.
  QVACCOUNTINFO account = storage->getAccountInfo(myUserId);
  account.viptype = info.viptype;
  account.viplevel = info.viplevel;
  account.yearflag = info.yearflag;
  storage->saveRecordAccountInfo(account);
}

void MemberModel::setMyMemberLevel(int level) {
  // The upper limit is the size of the points table: until a config with points is set, only level
  // 0 is accepted.
  if (level >= 0 && level <= getGrowingPointBestLevel()) state_.mine.viplevel = level;
}

void MemberModel::setMyMemberGrowingPoint(int points) {
  if (points >= 0) state_.mine.vippoint = points;
}

int MemberModel::getMyMemberFaceLevel() const {
  if (!getIsMyMember() || !getMemberNickType()) return 0;
  // A trial member gets the same faces as a month member.
  return getMyMemberType() == YearMember ? 2 : 1;
}

int MemberModel::getMyDayGrowingPoint() const {
  if (!getMemberNickType()) return 0;
  return getMyMemberType() == YearMember ? getYearGrowingPoint() : getDayGrowingPoint();
}

int MemberModel::getNextLevelGrowing() const {
  // The highest level has none above it.
  const int level = getMyMemberLevel();
  // Without a level, the goal is level 2. The check against the largest int keeps level + 1 from
  // overflowing, and a level past the table reads the highest shown level's points.
  return getMemberGrowingPoint(!getIsMyMember() ? 2 : level < std::numeric_limits<int>::max() ? level + 1 : level);
}

// Points come from the server as they are: their differences are taken in 64 bits.
std::string MemberModel::getUpgradeOfDays() const {
  const int64_t missing = int64_t{getNextLevelGrowing()} - getMyMemberGrowingPoint();
  const int64_t dailyGain = getMyDayGrowingPoint();
  if (missing <= 0 || dailyGain <= 0) return "";
  // A started day counts as a whole one: 150 missing points at 40 a day give 3 with 30 left over,
  // so 4 days.
  return std::to_string(missing / dailyGain + (missing % dailyGain > 0 ? 1 : 0));
}

std::string MemberModel::getDegradeOfDays() const {
  if (!getIsMyMemberEnd() || getMyMemberLevel() <= 1 || getLessPoint() <= 0) return "";
  const int64_t spare = int64_t{getMyMemberGrowingPoint()} - getMemberGrowingPoint(getMyMemberLevel());
  // The level is lost on the day the points fall below its need, not when they equal it: 90 spare
  // points at 30 a day last 3 days, so the answer is 4.
  return spare >= 0 ? std::to_string(spare / getLessPoint() + 1) : "";
}

int MemberModel::getMonthToYear() const {
  using util::TimeUtil;
  const int daysLeft =
      TimeUtil::DaysDiff(TimeUtil::StrToTm(TimeUtil::GetYYYYMMDDStr()), TimeUtil::StrToTm(getEndDate()));
  // With 100 days left, 271 are missing, which takes 9 months of 31 days.
  return divideRoundingUp(DaysForYearMember - daysLeft, DaysPerMemberMonth);
}

int MemberModel::limitToShown(int bestLevel) const {
  return getMaxShowLevel() == 0 ? bestLevel : std::min(getMaxShowLevel(), bestLevel);
}

int MemberModel::getMemberGrowingPoint(int level) const {
  const int shownLevel = std::min(level, getMaxPointShowLevel());
  // Level 1 is at index 0. The cap never exceeds the table's size, so with three entries and no
  // limit, level 5 reads index 2; an empty table gives 0.
  return shownLevel < 1 ? 0 : state_.config.vippoint[shownLevel - 1];
}

QVMEMBERGIFTBAG MemberModel::getMemberGiftBagInfo(int level) const { return valueOr(state_.config.giftbags, level); }

int64_t MemberModel::findPropsNum(const std::vector<tagQVPROPINFO>& props, int propId) {
  return copyOf(findBy(props, &tagQVPROPINFO::id, static_cast<uint32_t>(propId))).num;
}

std::vector<QVPRIVILEGEINFO> MemberModel::getLevelPrivilegeInfo(int level) const {
  return valueOr(state_.config.privileges, level);
}

QVPRIVILEGEINFO MemberModel::getPrivilegeInfo(int level, int privilegeId) const {
  return findPrivilegeInfo(getLevelPrivilegeInfo(level), privilegeId);
}

QVPRIVILEGEINFO MemberModel::getMyPrivilegeInfo(int privilegeId) const {
  // My level is capped first, so a level above the shown ones still finds the privilege of the
  // highest shown level.
  return getPrivilegeInfo(std::min(getMyMemberLevel(), getMaxConfigShowLevel()), privilegeId);
}

QVPRIVILEGEINFO MemberModel::getBestPrivilegeInfo(int privilegeId) const {
  return getPrivilegeInfo(getMaxConfigShowLevel(), privilegeId);
}

QVPRIVILEGEINFO MemberModel::findPrivilegeInfo(const std::vector<QVPRIVILEGEINFO>& privileges, int privilegeId) {
  return copyOf(findBy(privileges, &QVPRIVILEGEINFO::privilegeid, privilegeId));
}
