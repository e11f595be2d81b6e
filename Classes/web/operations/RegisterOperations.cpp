#include "config/BuildConstants.h"
#include "web/operations/Command.h"
#include "web/results/Register.h"

using namespace CommonParser;

static void read(JsonView json, RegisterValidateResult& result) {
  json("authcode", result.authcode)("mobile", result.mobile);
}

static void read(JsonView json, QVREALNAME& identity) { identity = parseRealname(json); }

static void read(JsonView json, ExperienceInfoResult& result) {
  if (result.succeeded()) json("status", result.status)("lefttime", result.lefttime);
}

using RegisterVerifyCodeCommand = Command<"/mobile/register/verifycode">;
using RegisterValidateCommand = Command<"/mobile/register/verify", RegisterValidateResult>;
using RegisterCommitCommand = Command<"/mobile/register/commit">;
using GuestUpgradeVerifyCodeCommand = Command<"/guestupgrade/verifycode">;
using GuestUpgradeValidateCommand = Command<"/guestupgrade/verify", GuestUpgradeValidateResult>;
using GuestUpgradeCommitCommand = Command<"/guestupgrade/commit">;
using RealNameInfoCommand = Command<"/realname/info", RealNameInfoResult>;
using RealNameAuthCommand = Command<"/realname/auth", RealNameAuthResult>;
using ExperienceInfoCommand = Command<"/experience/info", ExperienceInfoResult>;
using ExperienceReportCommand = Command<"/experience/report", ExperienceReportResult>;

bool WebManager::doRegisterVerifyCode(std::string_view mobile, WebCallback<> done) {
  return get<RegisterVerifyCodeCommand>({{"mobile", mobile}, {"ver", LOGIC_VERSION}}, done);
}

bool WebManager::doRegisterValidate(std::string_view mobile, std::string_view password, std::string_view verifycode,
                                    WebCallback<RegisterValidateResult> done) {
  return post<RegisterValidateCommand>({{"mobile", mobile}, {"password", password}, {"verifycode", verifycode}}, done);
}

bool WebManager::doRegisterCommit(std::string_view mobile, std::string_view authcode, std::string_view name,
                                  std::string_view id, WebCallback<> done) {
  const WebVariables account{{"mobile", mobile}, {"authcode", authcode}, {"name", name}, {"id", id}};
  return post<RegisterCommitCommand>(appendEnviromentVariables(account), done);
}

bool WebManager::doGuestUpgradeVerifyCode(std::string_view mobile, WebCallback<> done) {
  return get<GuestUpgradeVerifyCodeCommand>({{"mobile", mobile}}, done);
}

bool WebManager::doGuestUpgradeValidate(std::string_view mobile, std::string_view password, std::string_view verifycode,
                                        WebCallback<GuestUpgradeValidateResult> done) {
  return post<GuestUpgradeValidateCommand>({{"mobile", mobile}, {"password", password}, {"verifycode", verifycode}},
                                           done);
}

bool WebManager::doGuestUpgradeCommit(std::string_view mobile, std::string_view authcode, std::string_view name,
                                      std::string_view id, WebCallback<> done) {
  return post<GuestUpgradeCommitCommand>({{"mobile", mobile}, {"authcode", authcode}, {"name", name}, {"id", id}},
                                         done);
}

bool WebManager::doGetRealNameInfo(WebCallback<RealNameInfoResult> done) { return get<RealNameInfoCommand>({}, done); }

bool WebManager::doAuthRealName(std::string_view id, std::string_view name, WebCallback<RealNameAuthResult> done) {
  return post<RealNameAuthCommand>({{"id", id}, {"name", name}}, done);
}

bool WebManager::doGetExperienceInfo(WebCallback<ExperienceInfoResult> done) {
  return get<ExperienceInfoCommand>({}, done);
}

bool WebManager::doExperienceReport(int exptime, WebCallback<ExperienceReportResult> done) {
  return post<ExperienceReportCommand>({{"exptime", exptime}}, done);
}
