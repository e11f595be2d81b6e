#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Family.h"
#include "records/Unset.h"
#include "records/User.h"

// My family with its members, shop and welfare, and the families that I could join.
class FamilyModel : public Model {
 public:
  FamilyModel() : Model("FamilyModel") {}

  using Members = std::vector<QVFAMILYMEMBER>;

  // The values of an authority, and of a welfare type.
  enum Authority { Owner = 1, Administrator = 2, Member = 3 };
  enum WelfareType { ThisWeek = 1, LastWeek = 2 };

  void reset() override { state_ = {}; }

  void setInfo(int familyCount, bool hasFamily, const QVFAMILYINFO& mine, const QVFAMILYCONFIG& config,
               const std::vector<QVFAMILYINFO>& invitations);
  int getFamilyCount() const { return state_.familyCount; }
  void setFamilyCount(int familyCount) { state_.familyCount = familyCount; }
  std::vector<QVFAMILYINFO> getInvites() const { return state_.invitations; }
  int getInviteCount() const { return state_.invitationCount; }
  void setInviteCount(int invitationCount) { state_.invitationCount = invitationCount; }
  QVFAMILYLIST getFamilyList() const { return state_.listPage; }
  void setFamilyList(const QVFAMILYLIST& listPage) { state_.listPage = listPage; }
  std::string getFamilyExplainUrl() const { return state_.explainUrl; }
  void setFamilyExplainUrl(const std::string& explainUrl) { state_.explainUrl = explainUrl; }
  std::string getFamilyJoinUrl() const { return state_.joinUrl; }
  void setFamilyJoinUrl(const std::string& joinUrl) { state_.joinUrl = joinUrl; }

  bool getHasFamily() const { return state_.hasFamily; }
  void setHasFamily(bool hasFamily) { state_.hasFamily = hasFamily; }
  QVFAMILYINFO getMyFamily() const { return state_.mine; }
  void setMyFamily(const QVFAMILYINFO& mine) { state_.mine = mine; }
  void updateMyFamilyLevel(int level) { state_.mine.familylevel = level; }
  int getMyAuthority() const { return state_.authority; }
  void setMyAuthority(int authority) { state_.authority = authority; }
  bool isOwner() const;
  std::vector<QVFAMILYLOG> getFamilyLogs() const { return state_.logs; }
  void setFamilyLogs(const std::vector<QVFAMILYLOG>& logs) { state_.logs = logs; }

  // Its sizes are in ascending order.
  QVFAMILYCONFIG getFamilyConfig() const { return state_.config; }
  // Zeros when my family cannot grow.
  QVFAMILYSCALE getNextScale() const;
  bool isMaxMemember() const;

  // Numbers the members, and words each one's `logintime` as its distance from the server's time.
  void setMembers(const Members& members, const std::string& serverTime);
  Members getMembers() const { return state_.members; }
  Members getMembersByHistoryPoint() const { return membersBy(&QVFAMILYMEMBER::userpoint); }
  Members getMembersByCurrPoint() const { return membersBy(&QVFAMILYMEMBER::currpointchg); }
  Members getMembersByLastPoint() const { return membersBy(&QVFAMILYMEMBER::lastpointchg); }
  QVCOMMONVIPINFO getMemberInfo(uint64_t userId) const;
  QVFAMILYMEMBER getOwnerInfo() const { return state_.owner; }
  std::string getCurrentTime() const { return serverTime_; }
  void setCurrentTime(const std::string& serverTime) { serverTime_ = serverTime; }
  // The member whose details were fetched last.
  QVCOMMONVIPINFO getCurrentUser() const { return state_.currentUser; }
  void setCurrentUser(const QVCOMMONVIPINFO& currentUser) { state_.currentUser = currentUser; }
  // The member chosen for removal, and his removal once the server has agreed.
  uint64_t getKickMember() const { return state_.kickTarget; }
  void setKickMember(uint64_t kickTarget) { state_.kickTarget = kickTarget; }
  void kickMember();

  int getMyFamilyCopper() const { return state_.copper; }
  void setMyFamilyCopper(int copper) { state_.copper = copper; }
  std::vector<QVFAMILYSHOPITEM> getFamilyShopItem() const { return state_.shopItems; }
  void setFamilyShopItem(const std::vector<QVFAMILYSHOPITEM>& shopItems) { state_.shopItems = shopItems; }
  // The shop's items in the order shown: on sale, sold out, then those that need a higher level.
  std::vector<QVFAMILYSHOPITEM> sortExhcangeConfig() const;
  std::vector<QVFAMILYEXCHANGE> getFamilyExchangeCfg() const { return state_.copperRates; }
  void setFamilyExchangeCfg(const std::vector<QVFAMILYEXCHANGE>& copperRates) { state_.copperRates = copperRates; }
  int getMinExchangeCopper() const { return state_.minExchangeCopper; }
  void setMinExchangeCopper(int minExchangeCopper) { state_.minExchangeCopper = minExchangeCopper; }

  // Storing a week's welfare makes that week the one shown.
  void setFamilyWelfareInfo(const QVFAMILYWELFARE& welfare);
  QVFAMILYWELFARE getFamilyWelfareInfo(int type) const;
  QVFAMILYWELFARE getFamilyWelfareInfo() const { return getFamilyWelfareInfo(state_.welfareType); }
  int getFamilyWelfareType() const { return state_.welfareType; }
  void setFamilyWelfareType(int welfareType) { state_.welfareType = welfareType; }

 private:
  void updateLoginTimes();
  Members membersBy(int QVFAMILYMEMBER::*points) const;

  struct State {
    int familyCount = 0;
    std::vector<QVFAMILYINFO> invitations;
    int invitationCount = 0;
    QVFAMILYLIST listPage;
    std::string explainUrl;
    std::string joinUrl;
    bool hasFamily = false;
    QVFAMILYINFO mine;
    int authority = 0;
    std::vector<QVFAMILYLOG> logs;
    QVFAMILYCONFIG config;
    Members members;
    QVFAMILYMEMBER owner;
    QVCOMMONVIPINFO currentUser;
    uint64_t kickTarget = 0;
    int copper = 0;
    std::vector<QVFAMILYSHOPITEM> shopItems;
    std::vector<QVFAMILYEXCHANGE> copperRates;
    int minExchangeCopper = Unset;
    int welfareType = ThisWeek;
    std::map<int, QVFAMILYWELFARE> welfare;
  } state_;
  std::string serverTime_;
};
