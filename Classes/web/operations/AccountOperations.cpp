/*
 * Builds the requests that change an account behind a safety check and those that replace a
 * forgotten password. Each command type ties a path to the result that its reply fills; the read
 * overload for that result picks its fields out of the JSON, while a command without a result type
 * has just the common envelope. An operation names its values and hands them, with the callback,
 * to get or post. Nothing is kept here between calls, so the caller carries a verifytoken,
 * safetytoken or authcode from one reply into the next request.
 */
#include "config/BuildConstants.h"
#include "web/operations/Command.h"
#include "web/results/Account.h"

// Reads both tokens: the verifytoken is what the two safety verification requests send, the
// safetytoken what the requests that change the account send.
static void read(JsonView json, AccountPrecheckResult& result) {
  json("safetytoken", result.safetytoken)("verifytoken", result.verifytoken)("safetytype", result.safetytype);
  json("action", result.action);
}

static void read(JsonView json, AccountVerifyCodeResult& result) { json("verifycode", result.verifycode); }
static void read(JsonView json, AccountVerifyResult& result) { json("safetytoken", result.safetytoken); }
// Overloads go by result type, so the two e-mail code commands, for binding and for a lost
// password, share this one. A field added here is read for both.
static void read(JsonView json, EmailBoxVerifyCodeResult& result) { json("email", result.email); }
static void read(JsonView json, MobileVerifyCodeResult& result) { json("telnum", result.telnum); }

static void read(JsonView json, EmailBoxBindValidateResult& result) {
  json("email", result.email)("time", result.time);
}

// The authcode read here is the value that doEmailBoxResetPWD takes as an int.
static void read(JsonView json, EmailBoxFindPWDResult& result) {
  json("user", result.user)("authcode", result.authcode)("email", result.email);
}

static void read(JsonView json, MobileBindValidateResult& result) {
  json("mobile", result.mobile)("time", result.time);
}

// The lost-password replies and requests call the number telnum, while the binding ones call it
// mobile. The keys are not interchangeable.
static void read(JsonView json, MobileFindPWDResult& result) {
  json("user", result.user)("authcode", result.authcode)("telnum", result.telnum);
}

using AccountPrecheckCommand = Command<"/account/safety/precheck", AccountPrecheckResult>;
using AccountVerifyCodeCommand = Command<"/account/safety/verifycode", AccountVerifyCodeResult>;
using AccountVerifyCommand = Command<"/account/safety/verify", AccountVerifyResult>;
using AccountModifyPasswordCommand = Command<"/account/password/modify">;
using AccountSetupRefIdCommand = Command<"/account/refid/setup">;
using EmailBoxBindVerifyCodeCommand = Command<"/account/email/bind/verifycode", EmailBoxVerifyCodeResult>;
using EmailBoxBindValidateCommand = Command<"/account/email/bind", EmailBoxBindValidateResult>;
using EmailBoxUnbindValidateCommand = Command<"/account/email/unbind">;
using EmailBoxFindPWDVerifyCodeCommand = Command<"/emailbox/findpwd/verifycode/v2", EmailBoxVerifyCodeResult>;
using EmailBoxFindPWDCommand = Command<"/emailbox/findpwd/forgetpwd/v2", EmailBoxFindPWDResult>;
using EmailBoxResetPWDCommand = Command<"/emailbox/findpwd/resetpwd/v2">;
using MobileBindVerifyCodeCommand = Command<"/account/mobile/bind/verifycode">;
using MobileBindValidateCommand = Command<"/account/mobile/bind", MobileBindValidateResult>;
using MobileFindPWDVerifyCodeCommand = Command<"/mobile/findpwd/verifycode", MobileVerifyCodeResult>;
using MobileFindPWDCommand = Command<"/mobile/findpwd/forgetpwd", MobileFindPWDResult>;
using MobileResetPWDCommand = Command<"/mobile/findpwd/resetpwd">;

// The outer braces build the WebVariables and each inner pair is one field, so an action of 2 goes
// out as action=2.
bool WebManager::doAccountPrecheck(int action, WebCallback<AccountPrecheckResult> done) {
  return post<AccountPrecheckCommand>({{"action", action}}, done);
}

// Sent by get, so the values go into the query of the URL and the body stays empty.
bool WebManager::doAccountSafetyVerifyCode(int verifytype, std::string_view verifytoken,
                                           WebCallback<AccountVerifyCodeResult> done) {
  return get<AccountVerifyCodeCommand>({{"verifytype", verifytype}, {"verifytoken", verifytoken}}, done);
}

bool WebManager::doAccountSafetyVerify(std::string_view verifycode, std::string_view verifytoken,
                                       WebCallback<AccountVerifyResult> done) {
  return post<AccountVerifyCommand>({{"verifycode", verifycode}, {"verifytoken", verifytoken}}, done);
}

// The form has a single password field and none for an earlier password; the safetytoken goes with
// it instead.
bool WebManager::doAccountModifyPassword(std::string_view password, std::string_view safetytoken, WebCallback<> done) {
  return post<AccountModifyPasswordCommand>({{"password", password}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doAccountSetupRefId(std::string_view refid, std::string_view password, std::string_view safetytoken,
                                     WebCallback<> done) {
  return post<AccountSetupRefIdCommand>({{"refid", refid}, {"password", password}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doGetEmailBoxBindVerifyCode(std::string_view email, std::string_view safetytoken,
                                             WebCallback<EmailBoxVerifyCodeResult> done) {
  return get<EmailBoxBindVerifyCodeCommand>({{"email", email}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doBindEmailBox(std::string_view email, std::string_view verifycode, std::string_view safetytoken,
                                WebCallback<EmailBoxBindValidateResult> done) {
  return post<EmailBoxBindValidateCommand>({{"email", email}, {"verifycode", verifycode}, {"safetytoken", safetytoken}},
                                           done);
}

// Names no address: the safetytoken is the only value the caller supplies.
bool WebManager::doUnbindEmailBox(std::string_view safetytoken, WebCallback<> done) {
  return post<EmailBoxUnbindValidateCommand>({{"safetytoken", safetytoken}}, done);
}

// Differs from the code request for binding: it is a post, has the key emailbox instead of email,
// and carries the logic version in place of a safetytoken. In this source only the two
// lost-password code requests send ver.
bool WebManager::doGetEmailBoxFindPWDVerifyCode(std::string_view emailbox, WebCallback<EmailBoxVerifyCodeResult> done) {
  return post<EmailBoxFindPWDVerifyCodeCommand>({{"emailbox", emailbox}, {"ver", LOGIC_VERSION}}, done);
}

bool WebManager::doEmailBoxForgetPWD(std::string_view emailbox, std::string_view verifycode,
                                     WebCallback<EmailBoxFindPWDResult> done) {
  return post<EmailBoxFindPWDCommand>({{"emailbox", emailbox}, {"verifycode", verifycode}}, done);
}

bool WebManager::doEmailBoxResetPWD(std::string_view emailbox, int authcode, std::string_view newpwd,
                                    WebCallback<> done) {
  return post<EmailBoxResetPWDCommand>({{"emailbox", emailbox}, {"authcode", authcode}, {"newpwd", newpwd}}, done);
}

// Answers with the bare envelope, while the e-mail counterpart also returns the address.
bool WebManager::doGetMobileBindVerifyCode(std::string_view mobile, std::string_view safetytoken, WebCallback<> done) {
  return get<MobileBindVerifyCodeCommand>({{"mobile", mobile}, {"safetytoken", safetytoken}}, done);
}

bool WebManager::doBindMobile(std::string_view mobile, std::string_view verifycode, std::string_view safetytoken,
                              WebCallback<MobileBindValidateResult> done) {
  return post<MobileBindValidateCommand>({{"mobile", mobile}, {"verifycode", verifycode}, {"safetytoken", safetytoken}},
                                         done);
}

bool WebManager::doGetMobileFindPWDVerifyCode(std::string_view telnum, WebCallback<MobileVerifyCodeResult> done) {
  return post<MobileFindPWDVerifyCodeCommand>({{"telnum", telnum}, {"ver", LOGIC_VERSION}}, done);
}

bool WebManager::doMobileFindPWD(std::string_view telnum, std::string_view verifycode,
                                 WebCallback<MobileFindPWDResult> done) {
  return post<MobileFindPWDCommand>({{"telnum", telnum}, {"verifycode", verifycode}}, done);
}

// The list starts with newpwd although it is the last of the three values in the parameters. Each
// value is paired with its name, so the two orders need not agree.
bool WebManager::doMobileResetPWD(std::string_view telnum, int authcode, std::string_view newpwd, WebCallback<> done) {
  return post<MobileResetPWDCommand>({{"newpwd", newpwd}, {"telnum", telnum}, {"authcode", authcode}}, done);
}
