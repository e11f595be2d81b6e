// The hall's answers to account safety, the identity checks and the real name: which notice opens which dialog.
#include "app/Screens.h"
#include "features/account/realname/RealNameBaseDialog.h"
#include "features/account/safety/AccountLayer.h"
#include "features/account/safety/UserNameDialogs.h"
#include "features/account/verify/ContactDialogs.h"
#include "features/account/verify/SelectVerifyTypeDialog.h"
#include "hall/Home.h"
#include "records/Verification.h"
#include "ui/dialogs/notices/RealNameTipDialog.h"
#include "ui/overlays/WaitingLayer.h"

namespace {

// The six texts of a validate dialog, as the hall passes them on.
struct ValidateTexts {
  // The braced lists below fill these fields by position, and all six are strings, so a changed
  // order would compile and silently swap texts and events.
  std::string title, confirmLabel, codeEvent, confirmEvent, hint, bound;
};

// "NTF_MOBILE_VERIFY" and "NTF_EMAIL_VERIFY" give them in another order: confirm event, code event, title, hint,
// confirm label, bound number or address.
std::optional<ValidateTexts> reordered(const Value& texts) {
  // Anything but a list of exactly six gives no value, and the listeners then open no dialog. This
  // also guards the fixed indices below.
  if (texts.type() != Value::Type::List || texts.asList().size() != 6) return std::nullopt;
  const ValueList& in = texts.asList();
  // A list a, b, c, d, e, f becomes title c, confirm label e, code event b, confirm event a, hint
  // d and bound f.
  return ValidateTexts{in[2].asString(), in[4].asString(), in[1].asString(),
                       in[0].asString(), in[3].asString(), in[5].asString()};
}

// Passes the fields in the order they are declared; emailDialog does the same, so one set of texts
// can serve either dialog.
MobileValidateDialog* mobileDialog(const ValidateTexts& texts) {
  return MobileValidateDialog::create(texts.title, texts.confirmLabel, texts.codeEvent, texts.confirmEvent, texts.hint,
                                      texts.bound);
}

EmailBoxValidateDialog* emailDialog(const ValidateTexts& texts) {
  return EmailBoxValidateDialog::create(texts.title, texts.confirmLabel, texts.codeEvent, texts.confirmEvent,
                                        texts.hint, texts.bound);
}

}  // namespace

// Registers one handler per notice. Most build a dialog and open it; they differ in the texts and
// in the events which the dialog is given to send on. Those event names decide what the dialog's
// buttons lead to, so two entries may share a dialog and still serve different steps.
void Home::listenToAccounts() {
  listen({
      {"NTF_SHOW_ACCOUNT_SAFE_DIALOG", [this] { open(AccountLayer::create()); }},
      {"NTF_MODIFY_USERNAME",
       [this] {
         // The waiting overlay is taken away first, so that it does not stay up along with the
         // dialog.
         hideWaiting();
         open(ModifyUserNameDialog::create());
       }},
      {"NTF_MODIFY_USERNAME_CONFIRM",
       [this](const std::string& name) { open(ModifyUserNameConfirmDialog::create(name)); }},
      {"NTF_REALNAME_TIP",
       [this](const QVEVENTINFO& next) { layers_.realNameLayer->addChild(RealNameTipDialog::create(next)); }},
      {"NTF_ACCOUNT_RELANAME_DIALOG",
       [this](const Value& step) {
         // The number, the code and the type come from the step before and are handed on, so the
         // sender must fill these three keys.
         open(AccountRealNameDialog::create(step["telnum"].asString(), step["authcode"].asString(),
                                            step["type"].asInt()));
       }},
      {"NTF_ACCOUNT_RELACLOSE_DIALOG", [this] { open(AccountRealCloseDialog::create()); }},
      {"NTF_SELECT_VERIFYTYPE", [this](int action) { open(SelectVerifyTypeDialog::create(action)); }},
      {"NTF_MOBILE_BIND",
       [this] {
         // Empty hint and bound: there is neither an extra instruction nor a number known
         // beforehand.
         open(mobileDialog({"绑定手机", "绑定", "EVT_MOBILE_BIND_VERIFYCODE", "EVT_MOBILE_BIND", "", ""}));
       }},
      {"NTF_MOBILE_MODIFY",
       [this] {
         // Uses the same two events as a first binding, because by now the old number has been
         // verified and what remains is to bind the new one. Only the title, the button and the
         // hint differ.
         open(mobileDialog({"更换手机", "更换", "EVT_MOBILE_BIND_VERIFYCODE", "EVT_MOBILE_BIND",
                            "验证成功，请输入新手机号并验证", ""}));
       }},
      {"NTF_MOBILE_FINDPWD",
       [this] {
         open(mobileDialog({"验证手机", "验证", "EVT_MOBILE_FINDPWD_VERIFYCODE", "EVT_MOBILE_FINDPWD",
                            "验证手机号后即可重置密码，请输入绑定的手机号", ""}));
       }},
      {"NTF_ACCOUNT_VERIFYMOBILE",
       [this](const std::string& mobile) {
         // The number comes with the notice and goes in as the bound one, unlike in the entries
         // above, which leave it empty.
         open(mobileDialog({"验证手机", "验证", "EVT_ACCOUNT_VERIFYCODE", "EVT_ACCOUNT_VERIFYMOBILE",
                            "验证手机号成功后可进行下一步操作", mobile}));
       }},
      {"NTF_MOBILE_VERIFY",
       [this](const Value& texts) {
         // The sender supplies all the texts and events itself, which lets other flows use the
         // dialog without an entry of their own here.
         if (const auto ordered = reordered(texts)) open(mobileDialog(*ordered));
       }},
      {"NTF_MOBILE_RESETPWD",
       [this](const QVMOBILE& form) {
         // The same dialog as for "NTF_MOBILE_MODIFYPWD", title and button included; only the
         // event sent on confirming tells a reset from a change.
         open(MobileResetPWDDialog::create("重置密码", "确定", "EVT_MOBILE_RESETPWD", form.account, form.telnum));
       }},
      {"NTF_MOBILE_MODIFYPWD",
       [this](const QVMOBILE& form) {
         open(MobileResetPWDDialog::create("重置密码", "确定", "EVT_MOBILE_MODIFYPWD", form.account, form.telnum));
       }},
      {"NTF_EMAILBOX_FINDPWD",
       [this] {
         open(emailDialog({"验证邮箱", "验证", "EVT_EMAILBOX_MODIFY_PWD", "EVT_EMAILBOX_FORGET_PWD",
                           "验证邮箱后即可重置密码，请输入绑定的邮箱", ""}));
       }},
      {"NTF_ACCOUNT_VERIFYEMAIL",
       [this](const std::string& email) {
         // Shares its code event with the mobile check above, while the confirm event is its own.
         // A handler of "EVT_ACCOUNT_VERIFYCODE" therefore serves both kinds.
         open(emailDialog({"验证邮箱", "验证", "EVT_ACCOUNT_VERIFYCODE", "EVT_ACCOUNT_VERIFYEMAIL",
                           "验证邮箱成功后可进行下一步操作", email}));
       }},
      {"NTF_EMAIL_VERIFY",
       [this](const Value& texts) {
         if (const auto ordered = reordered(texts)) open(emailDialog(*ordered));
       }},
      {"NTF_EMAILBOX_RESETPWD",
       [this](const QVEMAILBOX& form) {
         open(EmailBoxResetPWDDialog::create("重置密码", "确定", "EVT_EMAILBOX_RESET_PWD", form.account, form.email));
       }},
      {"NTF_EMAILBOX_MODIFYPWD",
       [this](const QVEMAILBOX& form) {
         // This event differs from the "EVT_EMAILBOX_MODIFY_PWD" used above only by an underscore.
         // They are two separate names and must not be merged.
         open(EmailBoxResetPWDDialog::create("重置密码", "确定", "EVT_EMAILBOX_MODIFYPWD", form.account, form.email));
       }},
  });
}

// Answered by whichever of the hall and a game in front of it is on the screen.
void Home::listenToAccountsInFront() {
  // These go into commonListeners_, apart from the listeners registered above, so that they can be
  // handled as a group. The dialogs are drawn by shared functions in screens, which are told the
  // layer to use; here it is the hall's own real-name or tip layer.
  listen(commonListeners_,
         {
             {"NTF_REALNAME",
              [this](Event* event) { screens::showRealName(layers_.realNameLayer, event->payload<QVEVENTINFO>()); }},
             {"NTF_EXPMODE_PROMPT", [this] { screens::showExperiencePrompt(layers_.tipLayer); }},
             {"NTF_EXPMODE_PROCESSDIALOG", [this] { screens::showExperienceProcess(layers_.tipLayer); }},
         });
}
