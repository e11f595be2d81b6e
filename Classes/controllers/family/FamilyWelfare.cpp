// The family's welfare, its shop and the copper exchange: the part of the family controller that deals in rewards.
#include <algorithm>
#include <vector>

#include "controllers/family/FamilyController.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/social/FamilyModel.h"
#include "models/user/PropsDataModel.h"
#include "web/WebManager.h"
#include "web/results/FamilyWelfare.h"

namespace {

using enum FamilyOperation;

// Welfare refusals after which the family is read again, and the one after which the welfare is.
constexpr int NoLongerInFamily = 2640;
// After either of these two codes a refresh reads the family again, while opening the view only
// reports the failure.
constexpr int WelfareClosed = 2642;
constexpr int WelfareNotStarted = 2643;
// Has the same week's welfare requested once more, as RefreshWelfare.
constexpr int WelfareChanged = 2652;
// Refusals of the reward after which the family is read again; after other failures last week's
// welfare is.
constexpr int RewardRefusedStale[] = {2650, 2651, 2653};
constexpr int ShopRefusedStale = 2060;
constexpr int CopperRefusedStale = 2050;
// Refusal of a purchase that gets a notice of its own instead of NTF_FAMILY_FAILED.
constexpr int NotEnoughCopper = 2064;

// Values of rewardstatus. RewardReady comes from the server and lets last week's welfare open the
// view; RewardTaken is also written here, once a reward has been received.
constexpr int RewardReady = 1;
constexpr int RewardTaken = 2;

FamilyModel* family() { return app->familyModel; }

bool isStaleReward(int code) { return std::ranges::find(RewardRefusedStale, code) != std::end(RewardRefusedStale); }

}  // namespace

// Welfare

void FamilyController::doFamilyWelfareInfo(Operation code, int type) {
  // A silent refresh skips the beginning's notice, and its failure is dropped without a word. Its
  // success still updates the model and ends in onFinish.
  const bool silent = code == RefreshWelfareSilently;
  if (!silent) onBegin();
  app->webManager->doFamilyWelfareInfo(type, request()
                                                 .overlay(false)
                                                 .silent(silent)
                                                 .logs("FamilyController::onFamilyWelfareInfoComplete")
                                                 .always([this, code, type](const FamilyWelfareInfoResult& result) {
                                                   // This hook gets failed replies too, so
                                                   // onFamilyWelfareInfoComplete has to test
                                                   // succeeded() before it stores anything.
                                                   onFamilyWelfareInfoComplete(result, code, type);
                                                 }));
}

void FamilyController::onFamilyWelfareInfoComplete(const FamilyWelfareInfoResult& result, Operation code, int type) {
  if (!result.succeeded()) {
    if (code == RefreshWelfareSilently) return;
    // A common error is not announced through onFailed, but the codes below are still compared for
    // it.
    if (!isCommonError(result)) onFailed(code, result.reason);
    const bool closed = result.code == WelfareClosed || result.code == WelfareNotStarted;
    // With code 2642, RefreshWelfare reads the family again, whereas OpenWelfare stops after its
    // failure notice. Code 2640 reads the family again in both cases.
    if (result.code == NoLongerInFamily || (closed && code != OpenWelfare)) return fetchFamily(Refresh);
    if (result.code == WelfareChanged) doFamilyWelfareInfo(RefreshWelfare, type);
    return;
  }
  family()->setFamilyWelfareInfo(result);
  dispatchEvent("NTF_UPDATE_FAMILYWELFARE_STAUSE");
  if (code == OpenWelfare) {
    // Last week's welfare opens the view only while its reward waits; otherwise this week's is shown.
    const bool shown = type == FamilyModel::ThisWeek || result.rewardstatus == RewardReady;
    if (shown) {
      dispatchEvent("NTF_SHOW_FAMILYWELFARE");
    } else {
      // This asks at most once more: the second request is for this week, which makes shown true
      // whatever its reward status.
      doFamilyWelfareInfo(OpenWelfare, FamilyModel::ThisWeek);
    }
  }
  onFinish(code);
}

void FamilyController::doFamilyWelfareCondition(int points) {
  const auto set = [points] {
    // The points were accepted, so they are written into a copy of this week's record and stored
    // back, without another request for the welfare.
    QVFAMILYWELFARE welfare = family()->getFamilyWelfareInfo(FamilyModel::ThisWeek);
    welfare.condition.rewarduserpoint = points;
    family()->setFamilyWelfareInfo(welfare);
    onFinish(SetWelfareCondition);
  };
  app->webManager->doFamilyWelfareCondition(
      points, familyRequest(SetWelfareCondition, "FamilyController::onFamilyWelfareConditionComplete").then(set));
}

void FamilyController::doFamilyWelfareReward() {
  // The reward is booked and shown first, then last week's record is marked as taken before the
  // notice goes out, so that a view redrawing on it no longer sees a waiting reward. The closing
  // refresh replaces this local mark with the server's record.
  const auto taken = [this](const FamilyWelfareRewardResult& result) {
    updateProps(result.rewardlist);
    onShowReward(result.rewardlist);
    QVFAMILYWELFARE welfare = family()->getFamilyWelfareInfo(FamilyModel::LastWeek);
    welfare.rewardstatus = RewardTaken;
    family()->setFamilyWelfareInfo(welfare);
    dispatchEvent("NTF_UPDATE_FAMILYWELFARE_STAUSE");
    onFinish(TakeWelfare);
    doFamilyWelfareInfo(RefreshWelfare, FamilyModel::LastWeek);
  };
  // Whatever went wrong, the family or the welfare is read again.
  const auto failed = [this](const WebResult& result) {
    if (isStaleReward(result.code)) return fetchFamily(Refresh);
    doFamilyWelfareInfo(RefreshWelfare, FamilyModel::LastWeek);
  };
  app->webManager->doFamilyWelfareReward(
      familyRequest(TakeWelfare, "FamilyController::onFamilyWelfareRewardComplete").onFailure(failed).then(taken));
}

// The totals: beans and coins to the player, every other prop to the package.
void FamilyController::updateProps(std::span<const QVPROPITEMNUM> rewards) {
  // Each entry carries both the new total and the change. With 10 owned and 3 awarded, propnum is
  // 13 and is used here, while propchg is 3 and goes to onShowReward. Swapping them would set the
  // player's holding to 3.
  std::vector<QVPROPNUM> totals;
  for (const QVPROPITEMNUM& reward : rewards) totals.push_back({reward.propid, reward.propnum});
  rewards::applyTotals(totals);
}

// The changes, currencies included.
void FamilyController::onShowReward(std::span<const QVPROPITEMNUM> rewards) {
  std::vector<QVPROPNUM> changes;
  for (const QVPROPITEMNUM& reward : rewards) changes.push_back({reward.propid, reward.propchg});
  // Listeners get a pointer to a local vector, so they must read or copy it during the dispatch
  // and never keep the pointer.
  dispatchEvent("NTF_GET_REWARD", &changes);
}

// Shop and copper exchange

void FamilyController::doGetFamilyExchangeCfg() {
  // Rates and the least copper are both stored before onFinish, since views may read them as soon
  // as that notice arrives.
  const auto stored = [](const FamilyExchangeConfigResult& result) {
    family()->setFamilyExchangeCfg(result.exchangeconfig);
    family()->setMinExchangeCopper(result.minfamilycopper);
    onFinish(CopperRates);
  };
  app->webManager->doGetFamilyExchangeCfg(
      familyRequest(CopperRates, "FamilyController::onGetFamilyExchangeCfgComplete").then(stored));
}

void FamilyController::doGetFamilyExchangeShop() {
  const auto stored = [](const FamilyExchangeShopResult& result) {
    family()->setFamilyShopItem(result.items);
    family()->updateMyFamilyLevel(result.familylevel);
    family()->setMyFamilyCopper(result.familycopper);
    onFinish(Shop);
  };
  // The false leaves out the beginning's notice, as in the two exchanges below. The stale code
  // makes the refusal read the family again as well as report it.
  app->webManager->doGetFamilyExchangeShop(
      familyRequest(Shop, "FamilyController::onGetFamilyExchangeShopComplete", false)
          .onRefusal(refusedRefreshing(Shop, ShopRefusedStale))
          .then(stored));
}

void FamilyController::doFamilyExchangeCopper(const std::map<int, int>& counts) {
  const auto exchanged = [](const FamilyExchangeCopperResult& result) {
    // The reply says how many of each prop are left, so the package is set to these totals and
    // nothing is subtracted here.
    for (const auto& [propId, left] : result.leftnums) app->propsDataModel->updatePropInfo(propId, left, left, 0);
    family()->setMyFamilyCopper(result.familycopper);
    onFinish(ExchangeForCopper);
  };
  app->webManager->doFamilyExchangeCopper(
      counts, familyRequest(ExchangeForCopper, "FamilyController::onFamilyExchangeCopperComplete", false)
                  .onRefusal(refusedRefreshing(ExchangeForCopper, CopperRefusedStale))
                  .then(exchanged));
}

void FamilyController::doFamilyExchangeProp(const std::string& productId, int count) {
  // One reply brings the member's copper, the family's level and the shop's items, so the shop
  // needs no second request after a purchase. All three are stored before the notices.
  const auto bought = [](const FamilyExchangePropResult& result) {
    family()->setMyFamilyCopper(result.memberinfo.familycopper);
    family()->updateMyFamilyLevel(result.familylevel);
    family()->setFamilyShopItem(result.items);
    std::vector<QVPROPNUM> changes;
    for (const QVPROPITEMNUM& prop : result.props) {
      app->propsDataModel->updatePropInfo(prop.propid, prop.propnum, static_cast<int>(prop.propnum), 0);
      changes.push_back({prop.propid, prop.propchg});
    }
    dispatchEvent("NTF_GET_REWARD", &changes);
    onFinish(BuyProp);
  };
  // Too little copper ends in its own notice alone: neither onFinish nor onFailed runs for it.
  // Other refusals go through onFailed with the server's reason.
  const auto refused = [](const WebResult& result) {
    if (result.code == NotEnoughCopper) return dispatchEvent("NTF_FAMILY_COPPER_NOT_ENOUGH");
    onFailed(BuyProp, result.reason);
  };
  app->webManager->doFamilyExchangeProp(
      productId, count,
      familyRequest(BuyProp, "FamilyController::onFamilyExchangePropComplete", false).onRefusal(refused).then(bought));
}
