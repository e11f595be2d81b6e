#include "controllers/account/UserController.h"

#include <cinttypes>

#include "Engine/core/Log.h"
#include "controllers/links/WebPage.h"
#include "models/user/NameplateModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/User.h"

namespace {

void storeProfiles(const GetUserInfoResult& result) {
  for (const QVUSERINFO& info : result.users) {
    // What others may see of me is less than the login told.
    if (info.id == app->userModel->getMyUserId()) {
      app->userModel->updateMyCoin(info.coin);
    } else {
      app->userModel->updateUserInfo(info);
    }
  }
}

void storeFigures(const GetGameInfoResult& result) {
  for (const QVGAMEINFO& info : result.users) app->userModel->updateGameInfo(info);
}

}  // namespace

UserController::UserController()
    : BaseController("UserController"),
      profiles_(this, "用户信息", std::bind_front(&UserController::doGetUserInfo, this)),
      figures_(this, "游戏信息", std::bind_front(&UserController::doGetGameInfo, this)) {
  handle({
      {"EVT_NEW_USER", [this](uint64_t userId) { queueUser("获取新用户信息", userId); }},
      {"EVT_UPDATE_USER", [this](uint64_t userId) { queueUser("更新游戏信息", userId); }},
      {"EVT_UPDATE_MY_COIN", [this] { profiles_.addUrgently(app->userModel->getMyUserId()); }},
      {"EVT_UPDATE_MY_GAMEINFO", [this] { figures_.addUrgently(app->userModel->getMyUserId()); }},
      {"EVT_CREDIT", &UserController::doGetCredit},
      {"EVT_NAMEPLATE_INFO", &UserController::doGetNameplateInfo},
      {"EVT_RECORD_GAMEINFO", &UserController::doGetGameRecord},
      {"EVT_ADDRESS_CFG", &UserController::doGetAddressCfg},
  });
}

void UserController::queueUser(const char* why, uint64_t userId) {
  engine::log::info("UserController >>> %s[userid=%" PRIu64 "]", why, userId);
  profiles_.add(userId);
  figures_.add(userId);
}

void UserController::doGetUserInfo(const std::vector<uint64_t>& userIds) {
  app->webManager->doGetUserInfo(userIds, request().silent().always([this](const GetUserInfoResult& result) {
    profiles_.onReply(result, [&] { storeProfiles(result); });
  }));
}

void UserController::doGetGameInfo(const std::vector<uint64_t>& userIds) {
  app->webManager->doGetGameInfo(userIds, request().silent().always([this](const GetGameInfoResult& result) {
    figures_.onReply(result, [&] { storeFigures(result); });
  }));
}

void UserController::doGetCredit(CreditPage page) {
  if (page == CreditPage::Config) {
    app->webManager->doGetCreditConfig(
        request().then([](const GetCreditConfigResult& config) { dispatchEvent("NTF_CREDIT_CONFIG", &config); }));
  } else if (page == CreditPage::Record) {
    app->webManager->doGetCreditRecord(
        request().then([](const QVCREDITRECORD& record) { dispatchEvent("NTF_CREDIT_RECORD", &record); }));
  }
}

void UserController::doGetNameplateInfo(bool visible) {
  const auto store = [](const GetNameplateInfoResult& result) {
    app->nameplateModel->setNameplateList(result.items);
    dispatchEvent("NTF_MY_INFO_UPDATE");
  };
  app->webManager->doGetNameplateInfo(request().overlay(visible).then(store), !visible);
}

void UserController::doGetGameRecord() {
  engine::log::info("UserController >>> 获取游戏信息");
  const auto show = [](const GetGameInfoResult& result) {
    storeFigures(result);
    dispatchEvent("NTF_RECORD_DIALOG");
  };
  const auto refused = [](const WebResult&) { dispatchEvent("NTF_LOGIN_ERROR"); };
  app->webManager->doGetGameInfo(app->userModel->getMyUserId(),
                                 request().logs("UserController >>> 获取游戏信息完成").onRefusal(refused).then(show));
}

void UserController::doGetAddressCfg(bool visible) {
  const std::string knownUrl = app->userModel->getAddressUrl();
  if (visible && !knownUrl.empty()) return links::showWebPage(knownUrl);

  engine::log::info("UserController >>> 获取地址信息");
  const auto store = [visible](const GetAddressResult& result) {
    app->userModel->setAddressUrl(result.url);
    if (visible && !result.url.empty()) links::showWebPage(result.url);
  };
  app->webManager->doGetAddressCfg(request().silent(!visible).logs("UserController >>> 获取地址信息").then(store));
}
