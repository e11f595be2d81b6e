/*
 * Makes a pass account in either of two flows, a new registration or a guest's upgrade, through
 * one set of handlers. The constructor binds the event names of one flow, and flow_ then picks the
 * matching web call in each step. The check stores the number and password, its reply passes the
 * returned number and authcode on to the identity dialog, and the commit's reply logs in with the
 * stored pair. The check must therefore come before the commit, whose form carries no password.
 */
#include "controllers/register/PassAccountController.h"

#include <utility>

#include "web/WebManager.h"
#include "web/results/Register.h"

using engine::Value, engine::ValueMap;

PassAccountController::PassAccountController(std::string name, Flow flow)
    : BaseController(std::move(name)), flow_(flow) {
  if (flow == Registration) {
    handle({
        {"EVT_REGISTER_VERIFYCODR", &PassAccountController::doVerifyCode},
        {"EVT_REGISTER_VERIFY", &PassAccountController::doValidate},
        {"EVT_REGISTER_COMMIT", &PassAccountController::doCommit},
    });
  } else {
    handle({
        {"EVT_GUESTUPGRADE_VERIFYCODR", &PassAccountController::doVerifyCode},
        {"EVT_GUESTUPGRADE_VERIFY", &PassAccountController::doValidate},
        {"EVT_GUESTUPGRADE_COMMIT", &PassAccountController::doCommit},
        // Sent when the upgrade dialog closes: the line that execute() logs is all it leaves.
        {"EVT_CHECK_GUEST_LOGIN", [] {}},
    });
  }
}

// The dialog counts down to the next code itself.
void PassAccountController::doVerifyCode(const std::string& telnum) {
  const auto done = request().then([] {});
  flow_ == Registration ? app->webManager->doRegisterVerifyCode(telnum, done)
                        : app->webManager->doGuestUpgradeVerifyCode(telnum, done);
}

void PassAccountController::doValidate(const Value& form) {
  account_ = form["telnum"].asString();
  password_ = form["password"].asString();
  const std::string code = form["code"].asString();
  const auto done = request().then(&PassAccountController::onValidated);
  flow_ == Registration ? app->webManager->doRegisterValidate(account_, password_, code, done)
                        : app->webManager->doGuestUpgradeValidate(account_, password_, code, done);
}

void PassAccountController::onValidated(const RegisterValidateResult& result) {
  // The number and authcode come from the reply, not from the form. The type is sent as its
  // number, 1 for a registration and 2 for an upgrade, so the values of Flow are part of this
  // event.
  dispatchEvent("NTF_ACCOUNT_RELANAME_DIALOG",
                ValueMap{{"telnum", result.mobile}, {"authcode", result.authcode}, {"type", flow_}});
}

void PassAccountController::doCommit(const Value& form) {
  const std::string telnum = form["telnum"].asString();
  const std::string authcode = form["authcode"].asString();
  const std::string name = form["username"].asString();
  const std::string id = form["userid"].asString();
  // A failed commit wipes the password too, so that neither outcome leaves it in memory.
  const auto done =
      request().onFailure([this](const WebResult&) { password_.clear(); }).then(&PassAccountController::onCommit);
  flow_ == Registration ? app->webManager->doRegisterCommit(telnum, authcode, name, id, done)
                        : app->webManager->doGuestUpgradeCommit(telnum, authcode, name, id, done);
}

void PassAccountController::onCommit() {
  // std::exchange moves the password into the event and empties the member in one step.
  dispatchEvent("EVT_COMMON_LOGIN", ValueMap{{"username", account_}, {"password", std::exchange(password_, {})}});
  if (flow_ == GuestUpgrade) dispatchEvent("NTF_GUEST_UPGRADE_FINISH");
}
