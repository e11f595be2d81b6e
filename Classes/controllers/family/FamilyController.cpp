#include "controllers/family/FamilyController.h"

#include <algorithm>
#include <functional>

#include "controllers/PlayerCard.h"
#include "models/session/RemoteModel.h"
#include "models/social/FamilyModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/Family.h"
#include "web/results/User.h"

using engine::Value;

namespace {

using enum FamilyOperation;

// Refusals after which the family is read again.
constexpr int JoinRefusedStale = 1882;
constexpr int MemberListRefusedStale = 1890;
constexpr int LogRefusedStale = 1951;

FamilyModel* family() { return app->familyModel; }

// The coins that a purchase of the family cost, taken off the player's.
void payCoins(int64_t coins) {
  app->userModel->updateMyCoinByDelete(app->userModel->getMyUserInfo().coin,
                                       static_cast<uint64_t>(std::max<int64_t>(coins, 0)));
}

// Stores a copy of my family with a change.
void changeMyFamily(const std::function<void(QVFAMILYINFO&)>& change) {
  QVFAMILYINFO mine = family()->getMyFamily();
  change(mine);
  family()->setMyFamily(mine);
}

// A user or member id comes as a 32-bit int and keeps its sign.
uint64_t idOf(const Value& value) { return static_cast<uint64_t>(static_cast<int64_t>(value.asInt())); }

}  // namespace

// Each request first makes sure that the player is logged in.
FamilyController::FamilyController() : BaseController("FamilyController") {
  handle({
      {"EVT_FAMILY",
       [this](const FamilyEvent& event) {
         if (isOnline()) onFamily(event);
       }},
      {"EVT_FAMILY_CREATE",
       [this](const QVFAMILYINFO& info) {
         if (isOnline()) doCreateFamily(info);
       }},
      {"EVT_FAMILY_MODIFY_INFO",
       [this](const QVFAMILYINFO& info) {
         if (isOnline()) doModifyFamilyInfo(info);
       }},
      {"EVT_FAMILY_LIST_PAGE",
       [this](int page) {
         if (isOnline()) doGetFamilyListInfo(page, false);
       }},
      {"EVT_FAMILY_SHOP_EXCHANGE",
       [this](const Value& purchase) {
         if (isOnline()) doFamilyExchangeProp(purchase["goods"].asString(), purchase["num"].asInt());
       }},
      // From prop id to the number given.
      {"EVT_FAMILY_COPPER_EXCHANGE",
       [this](const std::map<int, int>& counts) {
         if (isOnline()) doFamilyExchangeCopper(counts);
       }},
  });
}

// Routing

bool FamilyController::isOnline() {
  if (app->remoteModel->isOnline()) return true;
  dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  return false;
}

void FamilyController::onFamily(const FamilyEvent& event) {
  const Value& value = event.value;
  switch (event.code) {
    case Open:
    case Refresh: return doGetFamilyInfo(event.code);
    case Invite: return doFamilyInvite(idOf(value));
    case Join: return doJoinFamily(value.asInt());
    case BuyInvitations: return doBuyFamilyInvite(value.asInt());
    case MemberList: return doGetFamilyMemberList();
    case MemberCard: return doGetMemberInfo(idOf(value));
    case ScaleUp: return doScaleUpFamily();
    case Quit: return doQuitFamily();
    case Kick: return doKickFamily(idOf(value));
    case PlayerCard: return doGetPlayerInfo(idOf(value));
    case FamilyList: return doGetFamilyListInfo(1, true);
    case Log: return doGetFamilyLog();
    case Notice: return doModifyNotice(value.asString());
    case Dissolve: return doDissolveFamily(true);
    case Undissolve: return doDissolveFamily(false);
    case Transfer: return doFamilyTransfer(idOf(value));
    case Untransfer: return doFamilyUntransfer();
    case GrantManager:
    case RevokeManager: return doFamilyManager(event.code, idOf(value));
    case CopperRates: return doGetFamilyExchangeCfg();
    case Shop: return doGetFamilyExchangeShop();
    case RefreshWelfareSilently:
    case OpenWelfare:
    case RefreshWelfare: return doFamilyWelfareInfo(event.code, value.asInt());
    case TakeWelfare: return doFamilyWelfareReward();
    case SetWelfareCondition: return doFamilyWelfareCondition(value.asInt());
    // These come with their own events and records; other codes belong to the views' own dialogs.
    case Create:
    case Rename:
    case ExchangeForCopper:
    case BuyProp: return;
  }
}

void FamilyController::fetchFamily(Operation code) {
  const FamilyEvent fetch{.code = code};
  dispatchEvent("EVT_FAMILY", &fetch);
}

void FamilyController::onBegin() { dispatchEvent("NTF_FAMILY_BEGIN"); }

void FamilyController::onFinish(Operation code) { dispatchEvent("NTF_FAMILY_FINISH", static_cast<int>(code)); }

void FamilyController::onFailed(Operation code, const std::string& message) {
  const FamilyEvent failure{.code = code, .value = message};
  dispatchEvent("NTF_FAMILY_FAILED", &failure);
}

WebRequest::Hook FamilyController::refusedRefreshing(Operation code, int staleCode) {
  return [code, staleCode](const WebResult& result) {
    onFailed(code, result.reason);
    if (result.code == staleCode) fetchFamily(Refresh);
  };
}

WebRequest FamilyController::familyRequest(Operation code, const char* log, bool begins) {
  if (begins) onBegin();
  return request().overlay(false).logs(log).onRefusal(
      [code](const WebResult& result) { onFailed(code, result.reason); });
}

// The family, its members and its management

void FamilyController::doGetFamilyInfo(Operation code) {
  const auto stored = [code](const FamilyInfoResult& result) {
    FamilyModel* model = family();
    model->setInfo(result.total, result.hasfamily, result.myfamily, result, result.inviteinfo);
    model->setMyFamilyCopper(result.memberinfo.familycopper);
    model->setMyAuthority(result.memberinfo.authority);
    model->setFamilyExplainUrl(result.familyexplainurl);
    model->setFamilyJoinUrl(result.joinfamilyurl);
    onFinish(code);
  };
  // A refusal of the family page carries the server's code.
  const auto refused = [](const WebResult& result) { onFailed(static_cast<Operation>(result.code), result.reason); };
  app->webManager->doGetFamilyInfo(familyRequest(code, code == Open ? "FamilyController::onGetFamilyInfoComplete"
                                                                    : "FamilyController::onRefreshFamilyInfoComplete")
                                       .onRefusal(refused)
                                       .then(stored));
}

void FamilyController::doCreateFamily(const QVFAMILYINFO& created) {
  const auto founded = [](const FamilyCreateResult& result) {
    FamilyModel* model = family();
    model->setMyFamily(result.myfamily);
    model->setHasFamily(true);
    model->setFamilyCount(result.total);
    model->setMyFamilyCopper(result.memberinfo.familycopper);
    model->setMyAuthority(result.memberinfo.authority);
    payCoins(result.coins);
    onFinish(Create);
  };
  app->webManager->doCreateFamily(created.name, created.maxcnt, created.short_,
                                  familyRequest(Create, "FamilyController::onCreateFamilyComplte").then(founded));
}

void FamilyController::doFamilyInvite(uint64_t userId) {
  const auto invited = [](const FamilyInviteResult& result) {
    family()->setMyFamily(result.myfamily);
    onFinish(Invite);
  };
  app->webManager->doFamilyInvite(userId,
                                  familyRequest(Invite, "FamilyController::onFamilyInviteComplete").then(invited));
}

void FamilyController::doJoinFamily(int familyId) {
  const auto joined = [](const FamilyJoinResult& result) {
    family()->setMyFamily(result.myfamily);
    family()->setHasFamily(true);
    onFinish(Join);
  };
  app->webManager->doJoinFamily(familyId, familyRequest(Join, "FamilyController::onJoinFamilyComplete")
                                              .onRefusal(refusedRefreshing(Join, JoinRefusedStale))
                                              .then(joined));
}

void FamilyController::doBuyFamilyInvite(int count) {
  const auto bought = [](const FamilyBuyInviteResult& result) {
    family()->setMyFamily(result.myfamily);
    payCoins(result.coins);
    onFinish(BuyInvitations);
  };
  app->webManager->doBuyFamilyInvite(
      count, familyRequest(BuyInvitations, "FamilyController::onBuyFamilyInviteComplete").then(bought));
}

void FamilyController::doGetFamilyMemberList() {
  const auto listed = [](const FamilyMemberListResult& result) {
    family()->setMembers(result.members, result.time);
    onFinish(MemberList);
  };
  const auto refused = [](const WebResult& result) {
    if (result.code != MemberListRefusedStale) return onFailed(MemberList, result.reason);
    fetchFamily(Open);
    onFailed(MemberList, "");
  };
  app->webManager->doGetFamilyMemberList(
      familyRequest(MemberList, "FamilyController::onGetFamilyMemberListComplete").onRefusal(refused).then(listed));
}

void FamilyController::doModifyFamilyInfo(const QVFAMILYINFO& renamed) {
  const auto modified = [](const FamilyModifyInfoResult& result) {
    family()->setMyFamily(result.myfamily);
    app->userModel->updateMyCoin(static_cast<uint64_t>(std::max<int64_t>(result.balance, 0)));
    onFinish(Rename);
  };
  app->webManager->doModifyFamilyInfo(
      renamed, familyRequest(Rename, "FamilyController::onModifyFamilyInfoComplete").then(modified));
}

void FamilyController::doGetMemberInfo(uint64_t userId) {
  const auto described = [userId](const GetPlayerInfoResult& result) {
    family()->setCurrentUser({.userid = userId,
                              .nick = result.userinfo.nick,
                              .viptype = result.vipinfo.viptype,
                              .viplevel = result.vipinfo.viplevel,
                              .yearflag = result.vipinfo.yearflag});
    onFinish(MemberCard);
  };
  app->webManager->doGetPlayerInfo(
      userId, familyRequest(MemberCard, "FamilyController::onGetMemberInfoComplete").then(described));
}

void FamilyController::doScaleUpFamily() {
  const auto grown = [](const FamilyScaleUpResult& result) {
    changeMyFamily([&](QVFAMILYINFO& mine) {
      mine.maxcnt = result.maxcnt;
      mine.invite = result.invite;
    });
    payCoins(result.coins);
    onFinish(ScaleUp);
  };
  app->webManager->doScaleUpFamily(familyRequest(ScaleUp, "FamilyController::onScaleUpFamilyComplete").then(grown));
}

void FamilyController::doQuitFamily() {
  const auto left = [] {
    family()->setHasFamily(false);
    family()->setMyFamily({});
    onFinish(Quit);
    fetchFamily(Open);
  };
  app->webManager->doQuitFamily(familyRequest(Quit, "FamilyController::onQuitFamilyComplete").then(left));
}

void FamilyController::doKickFamily(uint64_t memberId) {
  family()->setKickMember(memberId);
  const auto kicked = [] {
    family()->kickMember();
    onFinish(Kick);
  };
  app->webManager->doKickFamily(memberId, familyRequest(Kick, "FamilyController::onKickFamilyComplete").then(kicked));
}

void FamilyController::doGetPlayerInfo(uint64_t userId) {
  const auto shown = [userId](const GetPlayerInfoResult& result) {
    const QVDETAILINFO card = makePlayerCard(userId, result);
    dispatchEvent("NTF_FAMILY_PLAYERINFO", &card);
    onFinish(PlayerCard);
  };
  app->webManager->doGetPlayerInfo(userId,
                                   familyRequest(PlayerCard, "FamilyController::onGetPlayerInfoComplete").then(shown));
}

void FamilyController::doGetFamilyListInfo(int page, bool listMode) {
  listMode_ = listMode;
  const auto listed = [this](const FamilyListInfoResult& result) {
    family()->setFamilyList(result);
    if (!listMode_) return dispatchEvent("NTF_FAMILY_LIST_PAGE");
    onFinish(FamilyList);
  };
  app->webManager->doGetFamilyListInfo(
      page, familyRequest(FamilyList, "FamilyController::onGetFamilyListInfoComplete").then(listed));
}

void FamilyController::doGetFamilyLog() {
  const auto listed = [](const FamilyLogResult& result) {
    family()->setFamilyLogs(result.records);
    onFinish(Log);
  };
  app->webManager->doGetFamilyLog(familyRequest(Log, "FamilyController::onGetFamilyLogComplete")
                                      .onRefusal(refusedRefreshing(Log, LogRefusedStale))
                                      .then(listed));
}

void FamilyController::doModifyNotice(const std::string& notice) {
  const auto modified = [](const FamilyNoticeResult& result) {
    changeMyFamily([&](QVFAMILYINFO& mine) { mine.notice = result.notice; });
    onFinish(Notice);
  };
  app->webManager->doModifyFamilyNotice(
      notice, familyRequest(Notice, "FamilyController::onModifyNoticeComplete").then(modified));
}

// Dissolving starts a countdown that the owner may take back.
void FamilyController::doDissolveFamily(bool dissolving) {
  const Operation code = dissolving ? Dissolve : Undissolve;
  const auto pending = [code](const FamilyPendingResult& result) {
    changeMyFamily([&](QVFAMILYINFO& mine) {
      mine.status = result.status;
      mine.timeleft = result.timeleft;
    });
    onFinish(code);
  };
  if (dissolving) {
    app->webManager->doDissolveFamily(familyRequest(code, "FamilyController::onDissolveFamilyComplete").then(pending));
  } else {
    app->webManager->doUndissolveFamily(
        familyRequest(code, "FamilyController::onUndissolveFamilyComplete").then(pending));
  }
}

void FamilyController::doFamilyTransfer(uint64_t userId) {
  const auto pending = [](const FamilyTransferResult& result) {
    changeMyFamily([&](QVFAMILYINFO& mine) {
      mine.status = result.status;
      mine.timeleft = result.timeleft;
      mine.nextownerid = result.nextownerid;
      mine.nextownernick = result.nextownernick;
    });
    onFinish(Transfer);
  };
  app->webManager->doFamilyTransfer(
      userId, familyRequest(Transfer, "FamilyController::onFamilyTransferComplete").then(pending));
}

void FamilyController::doFamilyUntransfer() {
  const auto withdrawn = [](const FamilyUntransferResult& result) {
    changeMyFamily([&](QVFAMILYINFO& mine) {
      mine.status = result.status;
      mine.timeleft = result.timeleft;
      mine.nextownerid = 0;
      mine.nextownernick.clear();
    });
    onFinish(Untransfer);
  };
  app->webManager->doFamilyUntransfer(
      familyRequest(Untransfer, "FamilyController::onFamilyUntransferComplete").then(withdrawn));
}

void FamilyController::doFamilyManager(Operation code, uint64_t memberId) {
  const auto changed = [this, code] {
    doGetFamilyMemberList();
    onFinish(code);
  };
  if (code == GrantManager) {
    app->webManager->doFamilyManagerGrant(
        memberId, familyRequest(code, "FamilyController::onFamilyManagerGrantComplete").then(changed));
  } else {
    app->webManager->doFamilyManagerRevoke(
        memberId, familyRequest(code, "FamilyController::onFamilyManagerRevokeComplete").then(changed));
  }
}
