/*
 * Answers each membership event with a web request, stores the reply in the member model and then
 * announces it. The model is written before the events go out, so a listener that reads it sees
 * the new values. Some replies start another request: a claimed gift bag or try-out reward asks
 * for the try-out offer again, and a claimed experience reward asks for the member record.
 */
#include "controllers/member/MemberController.h"

#include <vector>

#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/Member.h"

using engine::ValueMap;

namespace {

// The one value that makes doGetMemberTryOut quiet; any other number counts as visible.
constexpr int Quiet = 0;

}  // namespace

MemberController::MemberController() : BaseController("MemberController") {
  handle({{"EVT_GET_MEMBER_INFO", &MemberController::doGetMemberInfo},
          {"EVT_GET_MEMBER_CONFIG", &MemberController::doGetMemberConfig},
          {"EVT_GET_MEMBER_AWARD_INFO", &MemberController::doGetMemberAwardInfo},
          {"EVT_GET_MEMBER_EXPERIENCE", &MemberController::doGetMemberExperience},
          {"EVT_GET_MEMBER_TRYOUT", &MemberController::doGetMemberTryOut},
          {"EVT_GET_MEMBER_TRYOUT_REWARD", &MemberController::doGetMemberTryOutReward}});
}

void MemberController::doGetMemberInfo() {
  dispatchEvent("EVT_GET_MEMBER_INFO_BEGIN");
  const auto stored = [](const MemberInfoResult& result) {
    app->memberModel->setMemberInfo(result.member);
    dispatchEvent("EVT_GET_MEMBER_INFO_FINISH");
    dispatchEvent("NTF_MY_INFO_UPDATE");
  };
  app->webManager->doGetMemberInfo(app->userModel->getMyUserId(), request()
                                                                      .silent()
                                                                      .onFailure([](const WebResult&) {
                                                                        // The result is dropped, so listeners learn that the
                                                                        // request failed but not why.
                                                                        dispatchEvent("EVT_GET_MEMBER_INFO_FAILURE");
                                                                      })
                                                                      .then(stored));
}

void MemberController::doGetMemberConfig() {
  dispatchEvent("EVT_GET_MEMBER_CONFIG_BEGAN");
  const auto stored = [](const MemberConfigResult& result) {
    app->memberModel->setMemberConfigInfo(result);
    // Marked available only after the configuration has been stored, so that nobody who checks the
    // flag finds the old one.
    app->memberModel->setMemberInfoAvailable(true);
    app->localStorageModel->setMaxMemberInfo(result.maxvipshowlevel);
    dispatchEvent("NTF_MY_INFO_UPDATE");
    dispatchEvent("EVT_GET_MEMBER_CONFIG_FINISH");
  };
  const auto refused = [](const WebResult& result) { dispatchEvent("EVT_GET_MEMBER_CONFIG_FAILURE", result.reason); };
  app->webManager->doGetMemberConfig(request().overlay(false).onRefusal(refused).then(stored));
}

void MemberController::doGetMemberAwardInfo() {
  dispatchEvent("NTF_GET_MEMBER_AWARD_BEGAN");
  // Captures this because a trial member's claim goes on to doGetMemberTryOut.
  const auto claimed = [this](const MemberAwardResult& result) {
    app->memberModel->setHaveAward(true);
    dispatchEvent("NTF_GET_MEMBER_AWARD_FINISH", ValueMap{{"code", 0}});
    if (app->memberModel->getMyMemberType() == MemberModel::TrialMember) doGetMemberTryOut(Quiet);
    std::vector<QVPROPNUM> totals;
    std::vector<QVPROPNUM> changes;
    // Each prop is split in two: with propnum 12 and changenum 5, the stock is set to 12 and the
    // reward event reports 5.
    for (const QVPROPCOSTINFO& prop : result.props) {
      totals.push_back({static_cast<int>(prop.propid), prop.propnum});
      changes.push_back({static_cast<int>(prop.propid), prop.changenum});
    }
    rewards::applyTotals(totals);
    // The event carries the address of a local vector, so a listener must copy what it wants to
    // keep.
    dispatchEvent("NTF_GET_REWARD", &changes);
  };
  const auto refused = [](const WebResult& result) {
    // Success and refusal end in the same event; the code tells them apart, and only a refusal
    // adds a message.
    dispatchEvent("NTF_GET_MEMBER_AWARD_FINISH", ValueMap{{"code", result.code}, {"message", result.reason}});
  };
  app->webManager->doGetMemberAwardInfo(request().overlay(false).onRefusal(refused).then(claimed));
}

void MemberController::doGetMemberExperience() {
  dispatchEvent("EVT_GET_MEMBER_EXPERIENCE_BEGAN");
  const auto claimed = [](const MemberExperienceResult& result) {
    app->memberModel->setMemberInfo(result.member);
    app->memberModel->setExperience(false);
    dispatchEvent("EVT_GET_MEMBER_EXPERIENCE_FINISH", 0);
    // This event comes back to doGetMemberInfo, so the record is fetched afresh even though the
    // reply has just supplied one.
    dispatchEvent("EVT_GET_MEMBER_INFO");
  };
  const auto refused = [](const WebResult& result) {
    toastRefusal(result.reason);
    dispatchEvent("EVT_GET_MEMBER_EXPERIENCE_FINISH", result.code);
  };
  app->webManager->doGetMemberExperience(request().overlay(false).onRefusal(refused).then(claimed));
}

void MemberController::doGetMemberTryOut(int visible) {
  const bool quiet = visible == Quiet;
  // Captured by value, since the reply may come after this method has returned.
  const auto stored = [quiet](const MemberTryOutResult& result) {
    app->memberModel->setMemberTryOut(result);
    app->memberModel->setShowTryOut(true);
    dispatchEvent("NTF_GET_MEMBER_TRYOUT_FINISH");
    if (!quiet) dispatchEvent("NTF_MEMBER_TRYOUT");
  };
  // A failure withdraws the offer but still sends the finish event, so whoever waits for the end
  // is not left waiting.
  const auto failed = [](const WebResult&) {
    app->memberModel->setShowTryOut(false);
    dispatchEvent("NTF_GET_MEMBER_TRYOUT_FINISH");
  };
  // A quiet request still hands a common error on.
  const auto ignored = [](const WebResult&) {};
  WebRequest tryOut = request();
  tryOut.overlay(!quiet).onFailure(failed);
  // Set only for a quiet request; a visible one keeps the usual handling of a refusal.
  if (quiet) tryOut.onRefusal(ignored);
  app->webManager->doGetMemberTryOut(tryOut.then(stored), quiet);
}

void MemberController::doGetMemberTryOutReward() {
  const auto claimed = [this](const MemberTryOutRewardResult& result) {
    // Beans and props are added by the amount given. Growth is not added here: its amount is
    // ignored and the member record is fetched again instead.
    for (const QVPROPNUM& present : result.presentlist) {
      if (present.propid == prop::Beans) {
        rewards::addBeans(present.num);
      } else if (present.propid == prop::MemberGrowth) {
        dispatchEvent("EVT_GET_MEMBER_INFO");
      } else {
        app->propsDataModel->increaseIntExpByItemID(present.propid, present.num);
      }
    }
    dispatchEvent("NTF_GET_TRYOUT_REWARD_FINISH", &result.presentlist);
    // Asks for the offer again now that its reward is taken, quietly so that it does not pop up
    // once more.
    doGetMemberTryOut(Quiet);
  };
  app->webManager->doGetMemberTryOutReward(request().then(claimed));
}
