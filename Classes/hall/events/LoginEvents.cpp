// The hall's answers on the road to the login.
#include <algorithm>

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "features/account/consent/PolicyDialogs.h"
#include "features/account/login/GuestLoginTipDialog.h"
#include "features/account/login/LoginDialog.h"
#include "features/account/login/LoginFeedBackDialog.h"
#include "features/account/login/LoginPanel.h"
#include "features/account/login/LoginSuccessDialog.h"
#include "features/account/register/PassAccountDialog.h"
#include "features/account/switch/SwitchAccountDialog.h"
#include "features/account/verify/ContactDialogs.h"
#include "hall/Home.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "ui/dialogs/notices/CommonTipDialog.h"
#include "ui/dialogs/notices/ErrorDialog.h"
#include "util/CWorkQueue.h"
#include "util/platform/PlatformFunction.h"

namespace {

// This code has two meanings for onLoginFailed: in a guest login it leads to a tip, in any other
// login it counts as a refused entry.
constexpr int NoSuchAccount = 1040;
constexpr int VersionTooOld = 1046;
// The account or the password was refused: the player may correct them.
constexpr int RefusedEntry[] = {NoSuchAccount, 1041, 1043, 1044, 1055};

// The values of "NTF_LOGIN_RELATED_DIALOG".
constexpr int PassAccountLogin = 1;
// The values jump from 3 to 6; createLoginRelatedDialog opens nothing for a number between them.
constexpr int Registration = 2;
constexpr int GuestUpgrade = 3;
constexpr int MailBoxBinding = 6;

}  // namespace

// Rows that end a login attempt hide the waiting sign before they show anything, since
// "NTF_LOGIN_BEGIN" put it up.
void Home::listenToLogin() {
  listen({
      {"NTF_LOGIN_BEGIN", onWaiting},
      {"NTF_LOGIN_PAUSE", hideWaiting},
      {"NTF_LOGIN_ERROR",
       [this] {
         hideWaiting();
         open(LoginFeedBackDialog::create(LoginFeedBackDialog::LoginFailed));
       }},
      {"NTF_LOGIN_FAILED", [this](const Value& failure) { onLoginFailed(failure); }},
      {"NTF_LOGIN_FINISH", [this] { onLoginFinish(); }},
      {"NTF_LOGIN_DIALOG",
       [this] {
         hideWaiting();
         // The empty text means that the dialog opens without a particular tip.
         showLoginDialog("");
       }},
      {"NTF_SHOW_LOGIN_SUCCEED", [this] { layers_.tipLayer->addChild(LoginSuccessDialog::create()); }},
      {LoginSuccessDialog::GoneEvent, [this] { onGreetingGone(); }},
      {"NTF_LOGIN_RELATED_DIALOG", [this](std::optional<int> which) { createLoginRelatedDialog(which); }},
      {"NTF_SHOW_SWITCH_ACCOUNT_DIALOG", [this](std::optional<int> which) { createLoginRelatedDialog(which); }},
      {"NTF_SHOW_FEEDBACK_DIALOG", [this](int index) { open(LoginFeedBackDialog::create(index)); }},
      {"NTF_SELECTLOGIN_PANEL", [this] { createLoginPanel(); }},
      {"NTF_GUESTLOGIN_TIP_DIALOG", [this] { open(GuestLoginTipDialog::create()); }},
      {"NTF_POLICY_DIALOG", [this] { open(PolicyDialog::create()); }},
      {"NTF_POLICY_UPDATE_DIALOG", [this] { open(PolicyUpdateDialog::create()); }},
      {"NTF_UPGRADE_PROMPT_DIALOG",
       [this](std::optional<std::string> text) {
         toast(text.value_or(""));
         open(UpgradeDialog::create());
       }},
      {"NTF_SHOW_COMMON_TIP_DIALOG", [this](int id) { open(CommonTipDialog::create(id)); }},
      {"EVT_COMMON_ERROR_DIALOG", [this](const std::string& text) { open(ErrorDialog::create(text)); }},
  });
}

// The greeting is recognised by its type among the children of tipLayer, and must also be running:
// one that is attached but not on the stage does not hold back other dialogs.
bool Home::isGreeting() const {
  return std::ranges::any_of(layers_.tipLayer->children(), [](Node* child) {
    return dynamic_cast<LoginSuccessDialog*>(child) != nullptr && child->isRunning();
  });
}

// Runs show at once, or keeps it until the greeting has gone. The flag beneath only matters for a
// kept entry, where it decides the order in onGreetingGone.
void Home::openAfterGreeting(std::function<void()> show, bool beneath) {
  // The queue is checked as well as the greeting, so that a late request cannot overtake those
  // that already wait.
  if (!isGreeting() && afterGreeting_.empty()) return show();
  afterGreeting_.emplace_back(beneath, std::move(show));
}

// Answers LoginSuccessDialog::GoneEvent by opening the kept dialogs one after another.
void Home::onGreetingGone() {
  // The queue is emptied before anything is shown: a show that calls openAfterGreeting again must
  // not find old entries or change the list during the loop.
  auto waiting = std::exchange(afterGreeting_, {});
  // Entries with beneath false come first, flagged ones after them, and each group keeps its order
  // of arrival. A sign-in board queued before an activity therefore opens after it.
  std::ranges::stable_partition(waiting, [](const auto& entry) { return !entry.first; });
  // A dialog fades in for 0.3 seconds; the next waits until it stands.
  constexpr float SettleSeconds = 0.35F;
  float at = 0;
  for (auto& [beneath, show] : waiting) {
    // With three entries the first opens now, the second after 0.35 seconds and the third after
    // 0.7.
    if (at == 0) {
      show();
    } else {
      runAction(act::after(at, std::move(show)));
    }
    at += SettleSeconds;
  }
}

// Sorts a failure into four outcomes: update prompt, guest tip, correction of the entry, or a
// return to the login panel. The first two return early and show no toast.
void Home::onLoginFailed(const Value& failure) {
  hideWaiting();
  const int code = failure["code"].asInt();
  if (code == VersionTooOld) return dispatchEvent("SHOW_UPDATE_PROMPT");
  if (code == NoSuchAccount && failure["logintype"].asInt() == kGuestLogin) {
    return dispatchEvent("NTF_SHOW_COMMON_TIP_DIALOG", 0);
  }

  // The login dialog that is open counts the refusals itself; otherwise the player gets his entry back to correct.
  const bool correctable = std::ranges::count(RefusedEntry, code) > 0;
  // Code 1041 with the login dialog open gives only the toast. The same code without it brings
  // back the panel and a dialog filled with the old entry. A code outside the list always brings
  // back the panel, with no dialog.
  if (!correctable || !app->localStorageModel->getShowLogin()) {
    createLoginPanel();
    // Old dialogs are cleared before the login dialog opens, so that the clearing cannot take the
    // new one with it.
    layers_.dialogLayer->removeAllChildren();
    if (correctable) open(LoginDialog::create(failure["username"].asString(), failure["password"].asString()));
  }
  toast(failure["message"].asString());
}

// The accounts that this device remembers, when there are any.
void Home::showLoginDialog(const std::string& tip) {
  // Both dialog types offer showTip but are handled by their own type, hence the generic
  // parameter. Capturing tip by reference is enough because the lambda runs before the function
  // returns.
  const auto show = [this, &tip](auto* dialog) {
    open(dialog);
    if (dialog) dialog->showTip(tip);
  };
  if (app->localStorageModel->hasRecordAccount()) return show(SwitchAccountDialog::create());
  show(LoginDialog::create("", ""));
}

void Home::createLoginRelatedDialog(std::optional<int> which) {
  // The two events that lead here may come without a value; that is logged and opens nothing.
  if (!which) return engine::log::info("Home::createLoginRelatedDialog Faild! data can't be null!");
  if (*which == PassAccountLogin) open(LoginDialog::create("", ""));
  if (*which == Registration) open(RegisterDialog::create());
  if (*which == GuestUpgrade) open(UpgradeDialog::create());
  if (*which == MailBoxBinding) {
    open(EmailBoxBindDialog::create("绑定邮箱", "绑定", app->userModel->getMyUserInfo().refid, "EVT_EMAILBOX_BIND"));
  }
}

// At most one panel.
void Home::createLoginPanel() {
  // The old panel is removed first, which keeps the number at one however often the event comes.
  layers_.loginLayer->removeAllChildren();
  layers_.loginLayer->addChild(LoginPanel::create());
}

void Home::onLoginFinish() {
  hideWaiting();
  // The scene is replaced before the follow-up work is queued, because the events of that work are
  // meant for the new hall.
  engine::stage().replaceScene(createScene(HallPage::Main, HallTip::None, true));
  app->workQueue->PushItem(this, &Home::delayShowLoginSucceed);
}

// Runs once the new hall is on the screen to answer.
void Home::delayShowLoginSucceed() {
  // The flag is set before the events go out, so that their listeners already see a finished
  // login.
  app->remoteModel->setIsLoginSuccess(true);
  // A link counts only with both a path and data; a path alone still gets the greeting.
  const bool openedByLink = !PlatformFunction::getSchemePath().empty() && !PlatformFunction::getSchemeData().empty();
  // The greeting is asked for before the other events, so that dialogs they cause can queue behind
  // it through openAfterGreeting.
  if (!openedByLink) dispatchEvent("NTF_SHOW_LOGIN_SUCCEED");
  dispatchEvent("EVT_CHECK_SCHEMES");
  dispatchEvent("NTF_DELAYLOGIN_MOREWELFARE");
  // The mail's periodic check began before the login, offline, and would first ask minutes from now.
  dispatchEvent("EVT_MAIL_UPDATE_COUNT");
}
