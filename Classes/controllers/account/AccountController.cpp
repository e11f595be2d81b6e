/*
 * Puts a safety check before a change to the account. An action goes first to the server's
 * precheck, whose safety type either lets it run at once or asks for a code; runAction() then
 * opens the view of the change or passes the action on. The safety type, tokens, verify type and
 * action lie in the shared account model, where each step reads what an earlier one left, so the
 * order of the steps matters.
 */
#include "controllers/account/AccountController.h"

#include <utility>

#include "app/Screens.h"
#include "controllers/account/RememberedAccount.h"
#include "models/session/AccountModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/UserModel.h"
#include "records/Stored.h"
#include "records/Verification.h"
#include "web/WebManager.h"
#include "web/results/Account.h"

namespace {

constexpr float CheckSeconds = 2;  // The check's message stays this long before the request.
constexpr int AccountNameDialog = 6;

AccountModel* account() { return app->accountModel; }

}  // namespace

AccountController::AccountController() : BaseController("AccountController") {
  handle({
      {"EVT_ACCOUNT_PRECHECK", &AccountController::doPrecheck},
      {"EVT_ACCOUNT_VERIFYCODE", &AccountController::doVerifyCode},
      {"EVT_MOBILE_MODIFYPWD",
       [this](const QVMOBILE& form) { doModifyPassword(AccountModel::ByPhone, form.password); }},
      {"EVT_EMAILBOX_MODIFYPWD",
       [this](const QVEMAILBOX& form) { doModifyPassword(AccountModel::ByMail, form.password); }},
      {"EVT_ACCOUNT_VERIFYMOBILE", [this](const QVMOBILE& form) { doVerify(AccountModel::ByPhone, form.verifycode); }},
      {"EVT_ACCOUNT_VERIFYEMAIL", [this](const QVEMAILBOX& form) { doVerify(AccountModel::ByMail, form.verifycode); }},
      {"EVT_SELECT_VERIFYTYPE",
       [this](const QVVERIFYSELECTION& choice) {
         // startVerification() treats whatever is not the phone as the mail box, so other values
         // must be stopped here.
         if (choice.verifytype == AccountModel::ByPhone || choice.verifytype == AccountModel::ByMail)
           startVerification(choice.action, choice.verifytype, choice.target);
       }},
      {"EVT_ACCOUNT_SETUPREFID", &AccountController::doSetupRefId},
  });
}

void AccountController::doPrecheck(int action) {
  pendingAction_ = action;
  screens::showWaiting("正在进行账号安全检查", CheckSeconds, this, [this, action] {
    // The reset comes before the request, so that it cannot wipe what the reply stores.
    account()->reset();
    app->webManager->doAccountPrecheck(action, request().then(&AccountController::onPrechecked));
  });
}

void AccountController::onPrechecked(const AccountPrecheckResult& result) {
  // The model is filled first, because runAction() reads the safety type and the later requests
  // send the tokens. A type that is neither of the two below starts nothing.
  account()->setSafetyType(result.safetytype);
  account()->setSafetyToken(result.safetytoken);
  account()->setVerifyToken(result.verifytoken);
  if (result.safetytype == AccountModel::RunsDirectly) runAction(pendingAction_);
  if (result.safetytype == AccountModel::NeedsCode) chooseVerification(pendingAction_);
}

// Goes by which contacts are bound: with both, the player picks and the choice comes back as
// EVT_SELECT_VERIFYTYPE; with one, that one is used; with none, only a toast is shown.
void AccountController::chooseVerification(int action) {
  const QVUSERINFO me = app->userModel->getMyUserInfo();
  if (!me.mobile.empty() && !me.email.empty()) {
    dispatchEvent("NTF_SELECT_VERIFYTYPE", action);
  } else if (!me.mobile.empty()) {
    startVerification(action, AccountModel::ByPhone, me.mobile);
  } else if (!me.email.empty()) {
    startVerification(action, AccountModel::ByMail, me.email);
  } else {
    toastRefusal("无法验证身份，请联系客服");
  }
}

void AccountController::startVerification(int action, int verifyType, const std::string& target) {
  // doVerify() resumes this action after the code, and doVerifyCode() reads the verify type, so
  // both are stored before the dialog hears the event.
  account()->setSafetyAction(action);
  account()->setVerifyType(verifyType);
  dispatchEvent(verifyType == AccountModel::ByPhone ? "NTF_ACCOUNT_VERIFYMOBILE" : "NTF_ACCOUNT_VERIFYEMAIL", target);
}

void AccountController::runAction(int action) {
  account()->setSafetyAction(action);
  switch (action) {
    case BindMobile: return dispatchEvent("NTF_MOBILE_BIND");
    case ModifyMobile: return dispatchEvent("NTF_MOBILE_MODIFY");
    case SetupRefId: return dispatchEvent("NTF_LOGIN_RELATED_DIALOG", AccountNameDialog);
    // EmailBoxController listens for this event and sends the request itself.
    case UnbindEmailBox: return dispatchEvent("EVT_EMAILBOX_UNBIND");
    case ModifyPassword:
      // Without a code no contact was chosen, so the phone's dialog serves; with one, the dialog
      // of the chosen contact opens. For action 5 and a code sent by mail, showPasswordChange()
      // gets 2.
      if (account()->getSafetyType() == AccountModel::RunsDirectly) return showPasswordChange(AccountModel::ByPhone);
      if (account()->getSafetyType() == AccountModel::NeedsCode) showPasswordChange(account()->getVerifyType());
      return;
    case ModifyUserName: return dispatchEvent("NTF_MODIFY_USERNAME");
    default: return;
  }
}

// The dialog shows the account name and the bound number or address.
void AccountController::showPasswordChange(int verifyType) {
  const QVUSERINFO me = app->userModel->getMyUserInfo();
  if (verifyType == AccountModel::ByPhone) {
    const QVMOBILE form{me.refid, me.mobile, "", ""};
    dispatchEvent("NTF_MOBILE_MODIFYPWD", &form);
  } else if (verifyType == AccountModel::ByMail) {
    const QVEMAILBOX form{me.refid, me.email, "", ""};
    dispatchEvent("NTF_EMAILBOX_MODIFYPWD", &form);
  }
}

void AccountController::doVerifyCode() {
  const int verifyType = account()->getVerifyType();
  // The type is captured when the request starts, so the toast names the channel asked for even if
  // the model changes meanwhile.
  app->webManager->doAccountSafetyVerifyCode(verifyType, account()->getVerifyToken(), request().then([verifyType] {
    if (verifyType == AccountModel::ByPhone) toastNotice("获取手机验证码成功");
    if (verifyType == AccountModel::ByMail) toastNotice("获取邮箱验证码成功");
  }));
}

void AccountController::doVerify(int verifyType, const std::string& code) {
  app->webManager->doAccountSafetyVerify(
      code, account()->getVerifyToken(), request().then([this, verifyType](const AccountVerifyResult& result) {
        dispatchEvent(verifyType == AccountModel::ByPhone ? "NTF_MOBILE_FINISH" : "NTF_EMAILBOX_FINISH");
        // The new safety token must be in the model before the action runs, since the request of
        // the change sends it.
        account()->setSafetyToken(result.safetytoken);
        runAction(account()->getSafetyAction());
      }));
}

void AccountController::doModifyPassword(int verifyType, const std::string& password) {
  // The success handler gets no password from the reply, so it waits here for
  // onPasswordModified(); a failure clears it.
  newPassword_ = password;
  app->webManager->doAccountModifyPassword(
      password, account()->getSafetyToken(),
      request().onFailure([this](const WebResult&) { newPassword_.clear(); }).then([this, verifyType] {
        onPasswordModified(verifyType);
      }));
}

// A remembered account takes the new password, and so does the remembered login when it is this account's.
void AccountController::onPasswordModified(int verifyType) {
  const std::string password = std::exchange(newPassword_, {});
  dispatchEvent(verifyType == AccountModel::ByPhone ? "NTF_MOBILE_FINISH" : "NTF_EMAILBOX_FINISH");
  updateRememberedAccount([&](QVACCOUNTINFO& account) { account.password = password; });
  toastNotice("密码修改成功");
}

void AccountController::doSetupRefId(const std::string& refId) {
  // The password comes from local storage, not from the view; success goes on to the automatic
  // login.
  app->webManager->doAccountSetupRefId(refId, app->localStorageModel->getRecordPassword(), account()->getSafetyToken(),
                                       request().then([] { dispatchEvent("EVT_AUTO_LOGIN"); }));
}
