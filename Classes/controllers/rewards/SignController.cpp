/*
 * Reads the sign-in calendar, signs in for today and re-signs a missed day, each as a web request
 * framed by begin, finish and failed events. Both ways of signing pass their reply through credit,
 * which stores it and adds the beans before the finish event goes out, so a listener reads the new
 * state.
 */
#include "controllers/rewards/SignController.h"

#include "Engine/core/Log.h"
#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/rewards/SignModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/SignIn.h"

namespace {

constexpr int QuietMode = 1;  // Read for the hall's prompt: a limited account is not shown the calendar.

}  // namespace

SignController::SignController() : BaseController("SignController") {
  handle({{"EVT_GET_SIGNINFO", &SignController::doGetSignInfo},
          {"EVT_SIGN", &SignController::doSign},
          {"EVT_RESIGN", &SignController::doResign}});
}

void SignController::doGetSignInfo(int mode) {
  engine::log::info("SignController >>> 获取签到信息");
  const auto stored = [mode](const SignInfoResult& result) {
    app->signModel->setSignDataInfo(result);
    // The reply is stored in either case; only the event is held back, when mode is 1 and the
    // reply has limit set. With another mode even a limited account is announced.
    if (mode != QuietMode || !result.limit) dispatchEvent("NTF_GET_SINGINGO_FINISH");
  };
  app->webManager->doGetSignInfo(request()
                                     .overlay(false)
                                     .logs("SignController >>> 获取签到信息")
                                     .refusalEvent("NTF_GET_SIGNINFO_FAILED")
                                     .then(stored));
  dispatchEvent("NTF_GET_SIGNINFO_BEGIN");
}

void SignController::doSign() {
  engine::log::info("SignController >>> 签到");
  const auto signed_ = [](const SignResult& result) {
    credit(result);
    app->propsDataModel->updatePropInfoActive();
    dispatchEvent("NTF_SIGN_FINISH");
    dispatchEvent("EVT_GET_MEMBER_CONFIG");
  };
  app->webManager->doSign(
      request().overlay(false).logs("SignController >>> 签到完成").refusalEvent("NTF_SIGN_FAILED").then(signed_));
  dispatchEvent("NTF_SIGN_BEGIN");
}

void SignController::doResign() {
  engine::log::info("SignController >>> 补签");
  dispatchEvent("NTF_RESIGN_BEGIN");
  const auto resigned = [](const ResignResult& result) {
    credit(result);
    // The card is taken off here, in the success callback, so a refused re-sign leaves the held
    // count as it was.
    app->propsDataModel->decreaseIntExpByItemID(prop::SignInCard);
    app->propsDataModel->updatePropInfoActive();
    dispatchEvent("NTF_RESIGN_FINISH");
  };
  app->webManager->doResign(
      request().overlay(false).logs("SignController >>> 补签完成").refusalEvent("NTF_RESIGN_FAILED").then(resigned));
}

void SignController::credit(const SignResult& result) {
  app->signModel->setSignBackInfo(result);
  app->signModel->setSignDataInfo(result);
  rewards::addBeans(result.money);
  // The entries of rewardlist are not applied one by one, so a list that holds something has the
  // player's info read again. The beans in money need no such read, as the line above has added
  // them.
  if (!result.rewardlist.empty()) app->userModel->refreshMyInfo();
}
