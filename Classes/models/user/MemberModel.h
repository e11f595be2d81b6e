#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "models/Model.h"
#include "records/Member.h"
#include "records/Prop.h"

// My membership, the table of member levels, and what follows from the two.
class MemberModel : public Model {
 public:
  MemberModel() : Model("MemberModel") {}

  // The values of a member type.
  enum MemberType { NoMember = 0, YearMember = 1, MonthMember = 2, TrialMember = 3 };

  static bool isMemberType(int type) { return type >= YearMember && type <= TrialMember; }
  // Every level has the same colour.
  static engine::Color getMemberNickColor(int type, int level = 0);

  void reset() override { state_ = {}; }

  QVMEMBERINFO getMemberInfo() const { return state_.mine; }
  // Also refreshes my remembered account.
  void setMemberInfo(const QVMEMBERINFO& info);
  int getMyMemberLevel() const { return state_.mine.viplevel; }
  void setMyMemberLevel(int level);
  int getMyMemberGrowingPoint() const { return state_.mine.vippoint; }
  void setMyMemberGrowingPoint(int points);
  int getMyMemberType() const { return state_.mine.viptype; }
  int getYearMemberStatus() const { return state_.mine.yearflag; }
  std::string getEndDate() const { return state_.mine.vipendtime; }
  std::string getEndYearDate() const { return state_.mine.yearvipendtime; }
  int getMyPauseTime() const { return state_.mine.pausetime; }
  void updateMemberPauseTime(int pausetime) { state_.mine.pausetime = pausetime; }

  // A lapsed member is still a member, but no longer a valid one.
  bool getIsMyMember() const { return getMyMemberLevel() > 0; }
  bool getIsMyMemberEnd() const { return getMyMemberType() == NoMember; }
  bool getMyMemberValid() const { return getIsMyMember() && !getIsMyMemberEnd(); }
  bool getMemberNickType() const { return isMemberType(getMyMemberType()); }
  engine::Color getMemberNickColor() const;
  // Which built-in faces I may wear: 0 the common ones, 1 also a month member's, 2 also a year member's.
  int getMyMemberFaceLevel() const;
  int getMyDayGrowingPoint() const;
  int getNextLevelGrowing() const;
  // Days until I gain a level, or as a lapsed member lose one; empty when that will not happen.
  std::string getUpgradeOfDays() const;
  std::string getDegradeOfDays() const;
  // The months to buy that would make me a year member.
  int getMonthToYear() const;

  void setMemberConfigInfo(const QVMEMBERCONFIGINFO& config) { state_.config = config; }
  bool getMemberInfoAvailable() const { return state_.available; }
  void setMemberInfoAvailable(bool available) { state_.available = available; }
  bool getHaveAward() const { return state_.config.haveaward; }
  void setHaveAward(bool haveaward) { state_.config.haveaward = haveaward; }
  bool getIsFirstBuy() const { return state_.config.isfirstbuy; }
  void setIsFirstBuy(bool isfirstbuy) { state_.config.isfirstbuy = isfirstbuy; }
  bool getExperience() const { return state_.config.isweekexper; }
  void setExperience(bool isweekexper) { state_.config.isweekexper = isweekexper; }
  bool getInMemberDay() const { return state_.config.isindays; }
  bool getDiscountDay() const { return state_.config.isdiscday; }
  int getDayGrowingPoint() const { return state_.config.datepoint; }
  int getYearGrowingPoint() const { return state_.config.yearpoint; }
  int getLessPoint() const { return state_.config.lesspoint; }
  // 0 means no limit.
  int getMaxShowLevel() const { return state_.config.maxvipshowlevel; }

  int getMemberBestLevel() const { return static_cast<int>(state_.config.giftbags.size()); }
  int getGrowingPointBestLevel() const { return static_cast<int>(state_.config.vippoint.size()); }
  int getMaxConfigShowLevel() const { return limitToShown(getMemberBestLevel()); }
  int getMaxPointShowLevel() const { return limitToShown(getGrowingPointBestLevel()); }
  // The points that a level needs.
  int getMemberGrowingPoint(int level) const;

  QVMEMBERGIFTBAG getMemberGiftBagInfo(int level) const;
  int64_t getBagOfPropNum(int level, int propId) const {
    return findPropsNum(getMemberGiftBagInfo(level).props, propId);
  }
  static int64_t findPropsNum(const std::vector<tagQVPROPINFO>& props, int propId);

  std::vector<QVPRIVILEGEINFO> getLevelPrivilegeInfo(int level) const;
  QVPRIVILEGEINFO getPrivilegeInfo(int level, int privilegeId) const;
  QVPRIVILEGEINFO getMyPrivilegeInfo(int privilegeId) const;
  QVPRIVILEGEINFO getBestPrivilegeInfo(int privilegeId) const;
  static QVPRIVILEGEINFO findPrivilegeInfo(const std::vector<QVPRIVILEGEINFO>& privileges, int privilegeId);

  QVTRYOUTVIPINFO getMemberTryOut() const { return state_.tryOut; }
  void setMemberTryOut(const QVTRYOUTVIPINFO& tryOut) { state_.tryOut = tryOut; }
  bool getShowTryOut() const { return state_.showTryOut; }
  void setShowTryOut(bool showTryOut) { state_.showTryOut = showTryOut; }

 private:
  int limitToShown(int bestLevel) const;

  struct State {
    QVMEMBERINFO mine;
    QVMEMBERCONFIGINFO config;
    bool available = false;
    QVTRYOUTVIPINFO tryOut;
    bool showTryOut = false;
  } state_;
};
