#include "controllers/login/LoginController.h"

#include <optional>

#include "Engine/core/Log.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "app/Screens.h"
#include "config/OnlineParams.h"
#include "config/Profile.h"
#include "models/rewards/PromotionModel.h"
#include "models/session/ExperienceModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/CompeteModel.h"
#include "models/table/RoomModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/CommonError.h"
#include "records/CommonTip.h"
#include "util/CWorkQueue.h"
#include "util/InputChecks.h"
#include "util/platform/TPLogin.h"
#include "web/WebManager.h"
#include "web/results/Login.h"
#include "web/results/Room.h"
#include "web/results/User.h"

using engine::Value, engine::ValueMap;

namespace {

constexpr int BadAccount = 1040;
constexpr int BadPassword = 1041;

const char* faultOfAccount(const std::string& account) {
  if (account.empty()) return "账号不能为空";
  if (HasSpecialChars(account)) return "账号不能包含空格或特殊字符";
  if (!IsNumberAndChars(account)) return "账号只能包含数字和字母";
  if (IsNumbers(account)) return IsValidMobile(account) ? nullptr : "手机号格式不正确";
  return IsInAlphabet(account.front()) ? nullptr : "账号必须以字母开头";
}

const char* faultOfPassword(const std::string& password) {
  if (password.empty()) return "密码不能为空";
  return HasSpecialChars(password) ? "密码不能包含空格或特殊字符" : nullptr;
}

bool validateLogin(const std::string& account, const std::string& password) {
  engine::log::info("LoginController >>> 客户端登录校验");
  const char* accountFault = faultOfAccount(account);
  const char* fault = accountFault ? accountFault : faultOfPassword(password);
  if (!fault) return true;
  EventWrapper::dispatchEvent("NTF_LOGIN_VALIDATE_FALIED",
                              ValueMap{{"code", accountFault ? BadAccount : BadPassword}, {"message", fault}});
  engine::log::info("LoginController >>> 客户端登录校验失败");
  return false;
}

void showLoginPanel() { EventWrapper::dispatchEvent("NTF_SELECTLOGIN_PANEL"); }

void pauseLogin(const char* explanation, engine::Payload payload = {}) {
  EventWrapper::dispatchEvent("NTF_LOGIN_PAUSE");
  EventWrapper::dispatchEvent(explanation, std::move(payload));
}

// Pauses the login, and tells the player why, when he may not play yet.
bool isLoginPaused() {
  const UserModel* user = app->userModel;
  if (app->experienceModel->isOpenEnable()) {
    if (!app->experienceModel->isEnded()) return false;
    pauseLogin("NTF_EXPMODE_PROCESSDIALOG");
  } else if (!user->isRealNameVerified()) {
    EventWrapper::dispatchEvent("NTF_LOGIN_PAUSE");
    user->notifyRealNameAuth({user->isRealNameRequiredOnLogin() ? "NTF_SELECTLOGIN_PANEL" : "EVT_LOGIN_CONTINUE"});
  } else if (user->isRealNameUnderAge()) {
    pauseLogin("NTF_SHOW_COMMON_TIP_DIALOG", kUnderAgeTip);
  } else {
    return false;
  }
  return true;
}

// What keeps a player of the customized edition out, by his account SDK's word on his identity.
std::optional<CommonTip> obstacleIn(const Value& answer) {
  if (answer["realnameverified"].asBool()) {
    if (answer["realnameunderage"].asBool()) return kUnderAgeTip;
  } else if (answer["realnamerequired"].asBool() || app->onlineParams->forceRealNameSdk()) {
    return kRealNameRequiredTip;
  }
  return std::nullopt;
}

void clearLogin() {
  app->remoteModel->setOnline(false);
  app->connectProxy->ForceClose();
  EventWrapper::dispatchEvent("NTF_CLOSE_GAME");
  EventWrapper::dispatchEvent("NTF_CLOSE_ATTACHED_GAME");
}

}  // namespace

LoginController::LoginController() : BaseController("LoginController") {
  handle({
      {"EVT_AUTO_LOGIN", &LoginController::doAutoLogin},
      {"EVT_COMMON_LOGIN", &LoginController::onCommonLogin},
      {"EVT_GUEST_LOGIN", &LoginController::onGuestLogin},
      {"EVT_WECHAT_LOGIN", &LoginController::doWeChatLogin},
      {"EVT_APPLE_LOGIN", &LoginController::doAppleLogin},
      {"EVT_CUSTOMIZED_LOGIN", &LoginController::doCustomizedLogin},
      {"EVT_CHECK_LOGIN", &LoginController::doCheckLogin},
      {"NTF_LOGIN_FINISH", &LoginController::onLoginFinish},
      {"EVT_LOGIN_CONTINUE", &LoginController::onResumeLogin},
      {"EVT_CLEAR_LOGIN", clearLogin},
  });
}

void LoginController::doAutoLogin() {
  engine::log::info("LoginController >>> 自动登录");
  if (loginInProgress_) return;
  if (!app->localStorageModel->getCheckPolicy()) {
    showLoginPanel();
  } else if (profile::isAccountEnabled()) {
    repeatRecordedLogin();
  } else if (profile::isCustomizedVersion()) {
    showLoginPanel();
    TPLogin::getInstance()->login(kCustomizedLogin);
  } else if (app->localStorageModel->hasRecordLogin()) {
    doRecordedCommonLogin();
  } else {
    doGuestLogin();
  }
}

// An outside account whose token is gone is asked again; TPLogin answers with the login event of its type.
void LoginController::repeatRecordedLogin() {
  const LocalStorageModel* storage = app->localStorageModel;
  switch (storage->getRecordLoginType()) {
    case kCommonLogin: return storage->hasRecordLogin() ? doRecordedCommonLogin() : showLoginPanel();
    case kWeChatLogin: {
      const std::string token = storage->getWeChatVerifyToken();
      return token.empty() ? TPLogin::getInstance()->login(kWeChatLogin) : doWeChatVerifyLogin(token);
    }
    case kAppleLogin: {
      const QVVERIFYTOKENINFO stored = storage->getLoginVerifyToken();
      const bool usable = !stored.token.empty() && stored.logintype == kAppleLogin;
      return usable ? doVerifyTokenLogin(stored) : TPLogin::getInstance()->login(kAppleLogin);
    }
    default: return showLoginPanel();
  }
}

void LoginController::doRecordedCommonLogin() {
  doCommonLogin(app->localStorageModel->getRecordUserName(), app->localStorageModel->getRecordPassword());
}

void LoginController::onCommonLogin(const Value& form) {
  if (!profile::isAccountEnabled()) return doAutoLogin();
  doCommonLogin(form["username"].asString(), form["password"].asString());
}

void LoginController::onGuestLogin() { profile::isAccountEnabled() ? doGuestLogin() : doAutoLogin(); }

void LoginController::doCommonLogin(const std::string& account, const std::string& password) {
  engine::log::info("LoginController >>> 正常登录[账号=%s，密码=******]", account.c_str());
  if (loginInProgress_ || !validateLogin(account, password)) return;
  startLogin({kCommonLogin, account, password},
             [&](auto done) { app->webManager->doCommonLogin(account, password, done); });
}

void LoginController::doGuestLogin() {
  engine::log::info("LoginController >>> 游客登录");
  startLogin({kGuestLogin}, [](auto done) { app->webManager->doGuestLogin(done); });
}

void LoginController::doWeChatLogin(const Value& answer) {
  engine::log::info("LoginController >>> 微信登录");
  startLogin({kWeChatLogin}, [&](auto done) {
    app->webManager->doWeChatLogin(answer["openid"].asString(), answer["refreshtoken"].asString(), done);
  });
}

void LoginController::doWeChatVerifyLogin(const std::string& token) {
  engine::log::info("LoginController >>> 微信验证登录");
  startLogin({kWeChatLogin}, [&](auto done) { app->webManager->doWeChatVerifyLogin(token, done); });
}

void LoginController::doAppleLogin(const Value& answer) {
  engine::log::info("LoginController >>> 苹果登录");
  startLogin({kAppleLogin}, [&](auto done) {
    app->webManager->doAppleLogin(answer["user"].asString(), answer["authorizationcode"].asString(),
                                  answer["identitytoken"].asString(), done);
  });
}

void LoginController::doVerifyTokenLogin(const QVVERIFYTOKENINFO& stored) {
  engine::log::info("LoginController >>> 快速登录");
  startLogin({static_cast<LoginType>(stored.logintype)},
             [&](auto done) { app->webManager->doVerifyTokenLogin(stored.userid, stored.token, done); });
}

void LoginController::doCustomizedLogin(const Value& answer) {
  engine::log::info("LoginController >>> Deveza登录");
  if (loginInProgress_) return;
  if (const auto tip = obstacleIn(answer)) return pauseLogin("NTF_SHOW_COMMON_TIP_DIALOG", *tip);

  const auto text = [&](const char* key) { return answer[key].asString(); };
  startLogin({kCustomizedLogin, "渠道H定制版账号"}, [&](auto done) {
    app->webManager->doHwLogin(text("appid"), text("cpid"), text("playerid"), text("playerlevel"), text("playerssign"),
                               text("ts"), text("openid"), text("openidsign"), text("accesstoken"), done);
  });
}

// The hall shows the overlay itself, from "NTF_LOGIN_BEGIN" to the end of the chain.
void LoginController::startLogin(const LoginAttempt& attempt, const Send& send) {
  if (loginInProgress_) return;
  const auto refused = [attempt](const WebResult& result) {
    dispatchEvent("NTF_LOGIN_FAILED", ValueMap{{"code", result.code},
                                               {"message", result.reason},
                                               {"username", attempt.account},
                                               {"password", attempt.password},
                                               {"logintype", attempt.type}});
  };
  app->webManager->reset();
  send(request()
           .overlay(false)
           .holding(loginInProgress_)
           .logs("LoginController >>> 登录完成")
           .onRefusal(refused)
           .then([this, attempt](const LoginResult& result) { onLoginComplete(attempt, result); }));
  dispatchEvent("NTF_LOGIN_BEGIN");
}

void LoginController::onLoginComplete(const LoginAttempt& attempt, const LoginResult& result) {
  app->connectProxy->CloseConnect();
  adoptLogin(attempt, result);
  isSigned_ = result.issigned;
  if (!isLoginPaused()) onContinueLogin();
}

void LoginController::onResumeLogin() {
  screens::showWaiting();
  onContinueLogin();
}

void LoginController::onContinueLogin() {
  const std::string report = app->promotionModel->getReportInfo();
  if (report.empty()) return doGetGameInfo();
  engine::log::info("LoginController >>> 上报推广信息");
  app->webManager->doPromotionReport(report, chainRequest("LoginController >>> 上报推广信息完成").then([this] {
    app->promotionModel->reset();
    doGetGameInfo();
  }));
}

void LoginController::doGetGameInfo() {
  engine::log::info("LoginController >>> 获取游戏信息");
  const auto store = [this](const GetGameInfoResult& result) {
    for (const QVGAMEINFO& info : result.users) app->userModel->updateGameInfo(info);
    doGetRoomInfo();
  };
  app->webManager->doGetGameInfo(app->userModel->getMyUserId(),
                                 chainRequest("LoginController >>> 获取游戏信息完成").then(store));
}

void LoginController::doGetRoomInfo() {
  engine::log::info("LoginController >>> 获取房间信息");
  const auto connect = [](const GetRoomInfoResult& result) {
    app->roomModel->setListRoomInfo(result.rooms);
    app->onlineModel->reset();
    app->connectProxy->DoConnect();
  };
  app->webManager->doGetRoomInfo(chainRequest("LoginController >>> 获取房间信息完成").then(connect));
}

WebRequest LoginController::chainRequest(const char* completionLog) {
  return request().overlay(false).logs(completionLog).onRefusal([](auto&) { dispatchEvent("NTF_LOGIN_ERROR"); });
}

// What each value means is the business of the controller that hears it; most read 0 as "silently".
void LoginController::onLoginFinish() {
  screens::clearRedBags();
  app->onlineModel->reset();
  app->onlineModel->createHornChannel();
  app->onlineModel->createMatchChannel();
  app->onlineModel->createSubscribeChannel();
  app->competeModel->reset();
  app->onlineModel->createCompeteChannel();
  app->localStorageModel->resetShield();
  app->localStorageModel->setPolicyVersion(app->onlineParams->getPolicyVersion());
  // The hall that hears of this login replaces itself at the end of the frame; the answers to these requests, and the
  // pop-ups they open, are for the hall that replaces it.
  app->workQueue->PushItem(this, &LoginController::requestAfterLogin);
}

void LoginController::requestAfterLogin() {
  dispatchEvent("EVT_GUESS_CARDS_CONFIG", 0);
  dispatchEvent("EVT_NAMEPLATE_INFO", 0);
  dispatchEvent("EVT_EXCLUSIVEGIFT_PRECHECK", 0);
  dispatchEvent("EVT_GET_CHARM_CONFIG", 0);
  app->propsDataModel->updatePropInfoActive();
  dispatchEvent("EVT_PROP_COST_CONFIG", 0);
  dispatchEvent("EVT_GET_MEMBER_CONFIG");
  if (!isSigned_) dispatchEvent("EVT_GET_SIGNINFO", 1);
  dispatchEvent("EVT_GET_SECRET_TASKS", 0);
  dispatchEvent("EVT_CHECK_DELIVER");
  dispatchEvent("EVT_OFFLINE_BUY_AGAIN");
  dispatchEvent("EVT_CHECK_FIRSTCHARGE", 0);
  dispatchEvent("NTF_GET_SHOP_INFO");
  dispatchEvent("EVT_GET_MOREGAME_INFO", 0);
  dispatchEvent("NTF_GET_ACTIVITY_INFO", 1);
  dispatchEvent("EVT_ATTACHED_GAME_CONFIG_SILENT", 1);
  dispatchEvent("EVT_GET_MEMBER_TRYOUT", 0);
  dispatchEvent("EVT_RETURN_ACTIVITY", 0);
  dispatchEvent("EVT_QUESTION_INFO", 0);
  dispatchEvent("EVT_EXPMODE_INFO");
  dispatchEvent("EVT_ADDRESS_CFG", 0);
}

void LoginController::doCheckLogin() {
  if (!app->remoteModel->isOnline()) return;
  app->webManager->doCheckLogin(request().silent().always(&LoginController::onCheckLoginComplete));
}

void LoginController::onCheckLoginComplete(const WebResult& result) {
  if (result.code != QVCOMMONERROR::kConnectionLost) return dispatchEvent("EVT_CHECK_SCHEMES");
  clearLogin();
  app->workQueue->PushItem(this, [] {
    const QVCOMMONERROR error{QVCOMMONERROR::kConnectionLost, "您的游戏连接已断开，请尝试重新登录。"};
    dispatchEvent("EVT_COMMON_ERROR", &error);
  });
}
