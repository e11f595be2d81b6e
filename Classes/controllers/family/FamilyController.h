#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "controllers/BaseController.h"
#include "records/FamilyEvent.h"

struct FamilyWelfareInfoResult;
struct QVFAMILYINFO;
struct QVPROPITEMNUM;

// Every request of the family (家族) views: the player's family and the list of families, founding, joining, quitting,
// inviting, members and their cards, managers, handing the family over, dissolving, growing, renaming, the notice and
// the log (FamilyController.cpp); the welfare, the family shop and the copper exchange (FamilyWelfare.cpp).
//
// A view dispatches "EVT_FAMILY" with the operation and its argument. Each request is announced by "NTF_FAMILY_BEGIN"
// and ends in "NTF_FAMILY_FINISH" with its operation, or "NTF_FAMILY_FAILED" with the operation and the server's
// reason.
class FamilyController : public BaseController {
 public:
  FamilyController();

 private:
  using Operation = FamilyOperation;

  // Routing
  void onFamily(const FamilyEvent& event);
  // The views ask only while the game connection is logged in; otherwise they offer to log in.
  static bool isOnline();

  // Reads the family again, as the family page does when it opens or refreshes.
  static void fetchFamily(Operation code);
  static void onBegin();
  static void onFinish(Operation code);
  static void onFailed(Operation code, const std::string& message);
  // What a request of an operation shares: the beginning's notice, the log of the reply's code, and a refusal's notice
  // in place of a toast.
  WebRequest familyRequest(Operation code, const char* log, bool begins = true);
  // A refusal's notice, after which one code has the family read again.
  static WebRequest::Hook refusedRefreshing(Operation code, int staleCode);

  // The family, its members and its management
  void doGetFamilyInfo(Operation code);
  void doCreateFamily(const QVFAMILYINFO& family);
  void doFamilyInvite(uint64_t userId);
  void doJoinFamily(int familyId);
  void doBuyFamilyInvite(int count);
  void doGetFamilyMemberList();
  void doModifyFamilyInfo(const QVFAMILYINFO& family);
  void doGetMemberInfo(uint64_t userId);
  void doScaleUpFamily();
  void doQuitFamily();
  void doKickFamily(uint64_t memberId);
  void doGetPlayerInfo(uint64_t userId);
  void doGetFamilyListInfo(int page, bool listMode);
  void doGetFamilyLog();
  void doModifyNotice(const std::string& notice);
  void doDissolveFamily(bool dissolving);
  void doFamilyTransfer(uint64_t userId);
  void doFamilyUntransfer();
  void doFamilyManager(Operation code, uint64_t memberId);

  // Welfare, shop and copper exchange
  void doFamilyWelfareInfo(Operation code, int type);
  void onFamilyWelfareInfoComplete(const FamilyWelfareInfoResult& result, Operation code, int type);
  void doFamilyWelfareCondition(int points);
  void doFamilyWelfareReward();
  void doGetFamilyExchangeCfg();
  void doGetFamilyExchangeShop();
  void doFamilyExchangeCopper(const std::map<int, int>& counts);
  void doFamilyExchangeProp(const std::string& productId, int count);
  static void updateProps(std::span<const QVPROPITEMNUM> rewards);
  static void onShowReward(std::span<const QVPROPITEMNUM> rewards);

  // Whether the list of families was opened from the family page, or is being paged through.
  bool listMode_ = false;
};
