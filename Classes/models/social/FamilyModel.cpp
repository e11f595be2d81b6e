#include "models/social/FamilyModel.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <functional>
#include <utility>

#include "app/Application.h"
#include "models/Lookup.h"
#include "models/user/UserModel.h"
#include "util/TimeUtil.h"

namespace {

struct Recency {
  int withinDays;
  const char* text;
  int loginClass;
};

constexpr Recency Recencies[] = {
    {0, "当天", 1},     {3, "3天内", 2},    {7, "1周内", 2},   {30, "1个月内", 2},
    {90, "3个月内", 2}, {180, "半年内", 2}, {365, "1年内", 2}, {INT_MAX, "失联", -1},
};

uint64_t idOf(const QVFAMILYMEMBER& member) { return member.vip.userid; }

}  // namespace

void FamilyModel::setInfo(int familyCount, bool hasFamily, const QVFAMILYINFO& mine, const QVFAMILYCONFIG& config,
                          const std::vector<QVFAMILYINFO>& invitations) {
  state_.familyCount = familyCount;
  state_.hasFamily = hasFamily;
  state_.mine = mine;
  state_.config = config;
  std::ranges::stable_sort(state_.config.scale, {}, &QVFAMILYSCALE::cnt);
  state_.invitations = invitations;
  state_.invitationCount = static_cast<int>(invitations.size());
}

bool FamilyModel::isOwner() const { return app->userModel->getMyUserId() == state_.mine.owner; }

QVFAMILYSCALE FamilyModel::getNextScale() const {
  for (const QVFAMILYSCALE& step : state_.config.scale) {
    if (step.cnt > state_.mine.maxcnt) return step;
  }
  return {};
}

bool FamilyModel::isMaxMemember() const {
  return state_.config.scale.empty() || state_.mine.maxcnt >= state_.config.scale.back().cnt;
}

void FamilyModel::setMembers(const Members& members, const std::string& serverTime) {
  state_.members = members;
  serverTime_ = serverTime;
  if (members.empty()) return;

  updateLoginTimes();
  int count = 0;
  for (QVFAMILYMEMBER& member : state_.members) {
    member.rank = ++count;
    if (member.authority == Owner) state_.owner = member;
  }
  state_.mine.membercnt = count;
}

void FamilyModel::updateLoginTimes() {
  using util::TimeUtil;
  const std::tm today = TimeUtil::StrToTm(serverTime_);
  for (QVFAMILYMEMBER& member : state_.members) {
    const int days = TimeUtil::DaysDiff(today, TimeUtil::StrToTm(member.logintime));
    const Recency& recency = *std::ranges::lower_bound(Recencies, days, {}, &Recency::withinDays);
    member.logintime = recency.text;
    member.loginclass = recency.loginClass;
  }
}

FamilyModel::Members FamilyModel::membersBy(int QVFAMILYMEMBER::*points) const {
  Members members = state_.members;
  std::ranges::stable_sort(members, std::greater{}, points);
  return members;
}

QVCOMMONVIPINFO FamilyModel::getMemberInfo(uint64_t userId) const {
  const QVFAMILYMEMBER* member = findBy(state_.members, idOf, userId);
  return member ? member->vip : QVCOMMONVIPINFO{userId};
}

void FamilyModel::kickMember() {
  const auto member = std::ranges::find(state_.members, std::exchange(state_.kickTarget, 0), idOf);
  if (member == state_.members.end()) return;
  state_.members.erase(member);
  --state_.mine.membercnt;
}

std::vector<QVFAMILYSHOPITEM> FamilyModel::sortExhcangeConfig() const {
  enum Shelf { OnSale, SoldOut, Locked };
  auto items = state_.shopItems;
  std::ranges::stable_sort(items, {}, [this](const QVFAMILYSHOPITEM& item) {
    if (item.minfamilylevel > state_.mine.familylevel) return std::pair{Locked, item.minfamilylevel};
    return std::pair{item.leftnum >= 1 ? OnSale : SoldOut, 0};
  });
  return items;
}

void FamilyModel::setFamilyWelfareInfo(const QVFAMILYWELFARE& welfare) {
  state_.welfareType = welfare.type;
  if (welfare.type == ThisWeek || welfare.type == LastWeek) state_.welfare[welfare.type] = welfare;
}

QVFAMILYWELFARE FamilyModel::getFamilyWelfareInfo(int type) const { return valueOr(state_.welfare, type); }
