/*
 * Binds a phone or a mail box to the account and resets a forgotten password through either. The
 * base class builds the requests, reports their outcomes as dialog events and keeps the state of a
 * recovery; the two derived controllers map view events to web calls and texts. Recovery has an
 * order: doFindPWD() clears the old state, its reply stores the authorisation and opens the reset
 * dialog, and doResetPWD() sends that authorisation and keeps the name and password for onReset().
 * Binding and unbinding send the safety token from the account model instead.
 */
#include "controllers/account/BoundContactController.h"

#include <utility>

#include "Engine/core/Log.h"
#include "controllers/account/RememberedAccount.h"
#include "models/session/AccountModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/UserModel.h"
#include "records/Stored.h"
#include "records/Verification.h"
#include "util/InputChecks.h"
#include "web/WebManager.h"
#include "web/results/Account.h"

namespace {

constexpr const char* Masked = "******";

// Read afresh for each request, so the token that AccountController stored last is the one sent.
std::string safetyToken() { return app->accountModel->getSafetyToken(); }

}  // namespace

BoundContactController::BoundContactController(std::string name, const Events& events)
    : BaseController(std::move(name)), events_(events) {}

// The refusal's reason goes to the dialog in place of a toast. The failure hook runs after it, and
// for common errors too, so the countdown ends whichever way the request fails.
WebRequest BoundContactController::codeRequest(const char* logText) {
  return request()
      .overlay(false)
      .logs(logText)
      .onRefusal([this](const WebResult& result) { show(result.reason); })
      .onFailure([](const WebResult&) { dispatchEvent("NTF_VERIFYCODE_COUNTDOWN_END"); });
}

// Gives the dialog one text per failure: code 5 runs the refusal hook, which shows the reason, and
// the failure hook passes it over; code -1 is a common error that skips the refusal hook, so the
// failure hook shows the empty text.
WebRequest BoundContactController::answerRequest(const char* logText) {
  return request()
      .overlay(false)
      .logs(logText)
      .onRefusal([this](const WebResult& result) { show(result.reason); })
      .onFailure([this](const WebResult& result) {
        if (result.code < 0) show("");
      });
}

void BoundContactController::startRecovery() {
  authCode_ = 0;
  account_.clear();
  password_.clear();
}

void BoundContactController::onRecovered(int authcode) {
  dispatchEvent(events_.finish);
  authCode_ = authcode;
}

// The reply to a reset brings neither name nor password to onReset(), so both are kept before the
// request is sent.
void BoundContactController::keepReset(const std::string& account, const std::string& password) {
  account_ = account;
  password_ = password;
}

void BoundContactController::onReset() {
  LocalStorageModel* storage = app->localStorageModel;
  const std::string account = std::exchange(account_, {});
  const std::string password = std::exchange(password_, {});
  // Looked up by account name, where updateRememberedAccount() goes by the player's id. With no
  // match nothing is stored, yet the dialog still hears of the success.
  if (storage->hasAccountInfo(account)) {
    QVACCOUNTINFO remembered = storage->getAccountInfo(account);
    remembered.password = password;
    storage->saveRecordAccountInfo(remembered);
    if (storage->getCurLoginAccount().userid == remembered.userid) storage->setRecordLogin(remembered.name, password);
  }
  show("密码重置成功");
  dispatchEvent(events_.finish);
}

MobileController::MobileController()
    : BoundContactController("MobileController", {"NTF_MOBILE_BEGIN", "NTF_MOBILE_FAILED", "NTF_MOBILE_FINISH"}) {
  handle({
      {"EVT_MOBILE_BIND_VERIFYCODE", &MobileController::doBindVerifyCode},
      {"EVT_MOBILE_BIND", [this](const QVMOBILE& form) { doBind(form.telnum, form.verifycode); }},
      {"EVT_MOBILE_FINDPWD_VERIFYCODE", &MobileController::doFindPWDVerifyCode},
      {"EVT_MOBILE_FINDPWD", [this](const QVMOBILE& form) { doFindPWD(form.telnum, form.verifycode); }},
      {"EVT_MOBILE_RESETPWD", [this](const QVMOBILE& form) { doResetPWD(form.account, form.telnum, form.password); }},
  });
}

// No begin event here, unlike the other four requests of this class: asking for a binding code
// does not set the dialog waiting.
void MobileController::doBindVerifyCode(const std::string& telnum) {
  engine::log::info("MobileController::doMobileBindVerifyCode >>> telnum=%s", telnum.c_str());
  app->webManager->doGetMobileBindVerifyCode(
      telnum, safetyToken(),
      codeRequest("MobileController::doMobileBindVerifyCode >>> ").then([this] { show("获取绑定验证码成功"); }));
}

void MobileController::doBind(const std::string& telnum, const std::string& verifycode) {
  engine::log::info("MobileController::doMobileBindValidate >>> telnum=%s, verifycode=%s", telnum.c_str(), Masked);
  app->webManager->doBindMobile(
      telnum, verifycode, safetyToken(),
      answerRequest("MobileController::doMobileBindValidate >>> ").then(&MobileController::onBound));
  // begin() follows the call, so the reply is expected to arrive later; one handled inside the
  // call would show its text before the wait starts.
  begin();
}

void MobileController::onBound(const MobileBindValidateResult& result) {
  // The model takes the new number and time first, so a listener to NTF_UPDATE_BINDINFO can read
  // them.
  app->userModel->updateMyMobileNum(result.mobile);
  app->userModel->setChangeBindTime(result.time);
  dispatchEvent("NTF_UPDATE_BINDINFO");
  updateRememberedAccount([&](QVACCOUNTINFO& account) {
    // Only a name that is itself a phone number follows the new binding: a remembered "alice"
    // stays, while a remembered number becomes result.mobile. The password is left as it was.
    if (IsNumbers(account.name) && IsValidMobile(account.name)) account.name = result.mobile;
  });
  show("手机号绑定成功");
  dispatchEvent("NTF_MOBILE_FINISH");
}

void MobileController::doFindPWDVerifyCode(const std::string& telnum) {
  engine::log::info("MobileController::doMobileFindPWDVerifyCode >>> telnum=%s", telnum.c_str());
  app->webManager->doGetMobileFindPWDVerifyCode(
      telnum, codeRequest("MobileController::doMobileFindPWDVerifyCode >>> ").then([this] { show("获取验证码成功"); }));
  begin();
}

void MobileController::doFindPWD(const std::string& telnum, const std::string& verifycode) {
  engine::log::info("MobileController::doMobileFindPWD >>> telnum=%s, verifycode=%s", telnum.c_str(), Masked);
  // Must come before the request: run later, it could wipe the authorisation that the reply
  // stores.
  startRecovery();
  app->webManager->doMobileFindPWD(
      telnum, verifycode,
      answerRequest("MobileController::doMobileFindPWD >>> ").then([this](const MobileFindPWDResult& result) {
        onRecovered(result.authcode);
        // Account name and number come from the reply; the password and the code are left empty.
        // The form is a local passed by address, so a listener must copy what it keeps.
        const QVMOBILE form{result.user, result.telnum, "", ""};
        dispatchEvent("NTF_MOBILE_RESETPWD", &form);
      }));
  begin();
}

void MobileController::doResetPWD(const std::string& account, const std::string& telnum, const std::string& password) {
  engine::log::info("MobileController::doMobileResetPWD >>> telnum=%s, user=%s, passwd=%s, authcode=%s", telnum.c_str(),
                    account.c_str(), Masked, Masked);
  // The name is only kept for onReset(); the request itself sends the number, the authorisation
  // and the new password.
  keepReset(account, password);
  app->webManager->doMobileResetPWD(
      telnum, authCode(), password,
      answerRequest("MobileController::doMobileResetPWD >>> ").then([this] { onReset(); }));
  begin();
}

EmailBoxController::EmailBoxController()
    : BoundContactController("EmailBoxController",
                             {"NTF_EMAILBOX_BEGIN", "NTF_EMAILBOX_FAILED", "NTF_EMAILBOX_FINISH"}) {
  // EVT_EMAILBOX_MODIFY_PWD asks for a recovery code; the like-named EVT_EMAILBOX_MODIFYPWD, the
  // password change itself, belongs to AccountController.
  handle({
      {"EVT_EMAILBOX_FORGET_PWD", [this](const QVEMAILBOX& form) { doFindPWD(form.email, form.verifycode); }},
      {"EVT_EMAILBOX_RESET_PWD",
       [this](const QVEMAILBOX& form) { doResetPWD(form.account, form.email, form.password); }},
      {"EVT_EMAILBOX_BIND_VERIFYCODE", &EmailBoxController::doBindVerifyCode},
      {"EVT_EMAILBOX_BIND", [this](const QVEMAILBOX& form) { doBind(form.email, form.verifycode); }},
      {"EVT_EMAILBOX_UNBIND", &EmailBoxController::doUnbind},
      {"EVT_EMAILBOX_MODIFY_PWD", &EmailBoxController::doFindPWDVerifyCode},
  });
}

void EmailBoxController::doBindVerifyCode(const std::string& email) {
  engine::log::info("EmailBoxController::doEmailBoxBindVerifyCode >>> email=%s", email.c_str());
  app->webManager->doGetEmailBoxBindVerifyCode(
      email, safetyToken(),
      codeRequest("EmailBoxController::doEmailBoxBindVerifyCode >>> ").then([this] { show("获取验证码成功"); }));
}

void EmailBoxController::doBind(const std::string& email, const std::string& verifycode) {
  engine::log::info("EmailBoxController::doEmailBoxBindValidate >>> email=%s, verifycode=%s", email.c_str(), Masked);
  app->webManager->doBindEmailBox(email, verifycode, safetyToken(),
                                  answerRequest("EmailBoxController::doEmailBoxBindValidate >>> ")
                                      .then([this](const EmailBoxBindValidateResult& result) {
                                        app->userModel->updateMyEmail(result.email);
                                        app->userModel->setChangeMailTime(result.time);
                                        show("邮箱绑定成功");
                                        dispatchEvent("NTF_EMAILBOX_FINISH");
                                        dispatchEvent("NTF_UPDATE_BINDINFO");
                                      }));
  begin();
}

// Reached also from AccountController::runAction(), once its safety check lets the action run.
void EmailBoxController::doUnbind() {
  engine::log::info("EmailBoxController::doEmailBoxUnbind");
  app->webManager->doUnbindEmailBox(safetyToken(), answerRequest("EmailBoxController::doEmailBoxUnbind >>> ").then([] {
    // An empty address means that no mail box is bound: AccountController::chooseVerification()
    // tests for it.
    app->userModel->updateMyEmail("");
    toastRefusal("邮箱已解绑，账号安全星级下降");
    dispatchEvent("NTF_EMAILBOX_FINISH");
    dispatchEvent("NTF_UPDATE_BINDINFO");
  }));
  begin();
}

// Its dialog waits under the phone's begin event.
void EmailBoxController::doFindPWDVerifyCode(const std::string& email) {
  engine::log::info("EmailBoxController::doEmailBoxFindPWDVerifyCode >>> email=%s", email.c_str());
  // The outcome's text still goes to the mail box's own failure event.
  app->webManager->doGetEmailBoxFindPWDVerifyCode(
      email,
      codeRequest("EmailBoxController::doEmailBoxFindPWDVerifyCode >>> ").then([this] { show("获取验证码成功"); }));
  dispatchEvent("NTF_MOBILE_BEGIN");
}

void EmailBoxController::doFindPWD(const std::string& email, const std::string& verifycode) {
  engine::log::info("EmailBoxController::doEmailBoxFindPWD >>> email=%s, verifycode=%s", email.c_str(), Masked);
  startRecovery();
  app->webManager->doEmailBoxForgetPWD(
      email, verifycode,
      answerRequest("EmailBoxController::doEmailBoxFindPWD >>> ").then([this](const EmailBoxFindPWDResult& result) {
        // The authorisation is stored before the event that opens the reset dialog, as
        // doResetPWD() sends it.
        onRecovered(result.authcode);
        const QVEMAILBOX form{result.user, result.email, "", ""};
        dispatchEvent("NTF_EMAILBOX_RESETPWD", &form);
      }));
  begin();
}

void EmailBoxController::doResetPWD(const std::string& account, const std::string& email, const std::string& password) {
  engine::log::info("EmailBoxController::doEmailBoxResetPWD >>> email=%s, user=%s, passwd=%s, authcode=%s",
                    email.c_str(), account.c_str(), Masked, Masked);
  keepReset(account, password);
  // A reset does not clear the authorisation, so another try sends the same one until a new check
  // starts.
  app->webManager->doEmailBoxResetPWD(
      email, authCode(), password,
      answerRequest("EmailBoxController::doEmailBoxResetPWD >>> ").then([this] { onReset(); }));
  begin();
}
