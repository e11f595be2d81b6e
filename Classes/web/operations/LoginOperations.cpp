#include "config/Profile.h"
#include "config/Settings.h"
#include "web/operations/Command.h"
#include "web/results/Login.h"

using namespace CommonParser;

static void read(JsonView json, LoginResult& result) {
  json("session_key", result.session_key)("verifytoken", result.verifytoken)("authlevel", result.authlevel);
  json("isplay", result.isplay, isNonZero)("roomtype", result.roomtype)("issigned", result.issigned, isNonZero);
  json("userinfotime", result.userinfotime)("mobiletime", result.mobiletime)("emailboxtime", result.emailboxtime);
  json("userinfocost", result.userinfocost)("beinvitedmoney", result.beinvitedmoney);
  json("realnamelevel", result.realnamelevel);
  json("connsvrd", result.connsvrd, parseConnInfo)("vipinfo", result.vipinfo, parseMemberInfo);
  json("realnameinfo", result.realnameinfo, parseRealname)("myfamily", result.myfamily, parseFamilySummary);
  json["myfamily"]("owner", result.myfamily.owner);
  json("memberinfo", static_cast<FamilyStanding&>(result), parseFamilyMemberInfo);
  json["wxuserinfo"]("verifytoken", result.wxverifytoken);
  json["experienceinfo"]("status", result.experiencestatus)("lefttime", result.experiencelefttime);
  result.userinfo = parseUserInfo(json);
}

using CommonLoginCommand = Command<"/login/v2", LoginResult>;
using GuestLoginCommand = Command<"/guestlogin/v2", LoginResult>;
using WeChatLoginCommand = Command<"/wechat/login/app/refreshtoken", LoginResult>;
using WeChatVerifyLoginCommand = Command<"/wechat/login/app/verifytoken", LoginResult>;
using AppleLoginCommand = Command<"/apple/login", LoginResult>;
using HwLoginCommand = Command<"/deveza/login/v4", LoginResult>;
using VerifyTokenLoginCommand = Command<"/login/verifytoken", LoginResult>;
using CheckLoginCommand = Command<"/checklogin">;

bool WebManager::doCommonLogin(std::string_view user, std::string_view password, WebCallback<LoginResult> done) {
  return post<CommonLoginCommand>(appendEnviromentVariables({{"user", user}, {"password", password}}), done);
}

bool WebManager::doGuestLogin(WebCallback<LoginResult> done) {
  const WebVariables switches{{"ignorecreation", profile::isAccountEnabled()},
                              {"ignorerealname", !profile::isRealNameVersion()}};
  return post<GuestLoginCommand>(appendEnviromentVariables(switches), done);
}

bool WebManager::doWeChatLogin(std::string_view openid, std::string_view refreshtoken, WebCallback<LoginResult> done) {
  const WebVariables account{{"openid", openid}, {"refreshtoken", refreshtoken}, {"appid", settings::WX_APP_ID()}};
  return post<WeChatLoginCommand>(appendEnviromentVariables(account), done);
}

bool WebManager::doWeChatVerifyLogin(std::string_view verifytoken, WebCallback<LoginResult> done) {
  return post<WeChatVerifyLoginCommand>(appendEnviromentVariables({{"verifytoken", verifytoken}}), done);
}

bool WebManager::doAppleLogin(std::string_view user, std::string_view authorizationcode, std::string_view identitytoken,
                              WebCallback<LoginResult> done) {
  const WebVariables account{
      {"user", user}, {"authorizationcode", authorizationcode}, {"identitytoken", identitytoken}};
  return post<AppleLoginCommand>(appendEnviromentVariables(account), done);
}

bool WebManager::doHwLogin(std::string_view appid, std::string_view cpid, std::string_view playerid,
                           std::string_view playerlevel, std::string_view playerssign, std::string_view ts,
                           std::string_view openid, std::string_view openidsign, std::string_view accesstoken,
                           WebCallback<LoginResult> done) {
  const WebVariables account{{"appid", appid},
                             {"cpid", cpid},
                             {"playerid", playerid},
                             {"playerlevel", playerlevel},
                             {"playerssign", playerssign},
                             {"ts", ts},
                             {"openid", openid},
                             {"openidsign", openidsign},
                             {"accesstoken", accesstoken}};
  return post<HwLoginCommand>(appendEnviromentVariables(account), done);
}

bool WebManager::doVerifyTokenLogin(uint64_t userid, std::string_view verifytoken, WebCallback<LoginResult> done) {
  const WebVariables account{{"userid", userid}, {"verifytoken", verifytoken}};
  return post<VerifyTokenLoginCommand>(appendEnviromentVariables(account), done);
}

bool WebManager::doCheckLogin(WebCallback<> done) { return get<CheckLoginCommand>({}, done); }
