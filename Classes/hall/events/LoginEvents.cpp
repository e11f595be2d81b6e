// The hall's answers on the road to the login.
#include <algorithm>

#include "app/Application.h"
#include "features/account/consent/PolicyDialogs.h"
#include "features/account/login/GuestLoginTipDialog.h"
#include "features/account/login/LoginPanel.h"
#include "hall/Home.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "ui/dialogs/notices/CommonTipDialog.h"
#include "ui/dialogs/notices/ErrorDialog.h"
#include "util/CWorkQueue.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr int NoSuchAccount = 1040;
constexpr int VersionTooOld = 1046;
// The account or the password was refused: the player may correct them.
constexpr int RefusedEntry[] = {NoSuchAccount, 1041, 1043, 1044, 1055};

}  // namespace

void Home::listenToLogin() {
  listen({
      {"NTF_LOGIN_BEGIN", onWaiting},
      {"NTF_LOGIN_PAUSE", hideWaiting},
      {"NTF_LOGIN_ERROR", hideWaiting},
      {"NTF_LOGIN_FAILED", [this](const Value& failure) { onLoginFailed(failure); }},
      {"NTF_LOGIN_FINISH", [this] { onLoginFinish(); }},
      {"NTF_LOGIN_DIALOG", hideWaiting},
      {"NTF_SELECTLOGIN_PANEL", [this] { createLoginPanel(); }},
      {"NTF_GUESTLOGIN_TIP_DIALOG", [this] { open(GuestLoginTipDialog::create()); }},
      {"NTF_POLICY_DIALOG", [this] { open(PolicyDialog::create()); }},
      {"NTF_POLICY_UPDATE_DIALOG", [this] { open(PolicyUpdateDialog::create()); }},
      {"NTF_UPGRADE_PROMPT_DIALOG", [](std::optional<std::string> text) { toast(text.value_or("")); }},
      {"NTF_SHOW_COMMON_TIP_DIALOG", [this](int id) { open(CommonTipDialog::create(id)); }},
      {"EVT_COMMON_ERROR_DIALOG", [this](const std::string& text) { open(ErrorDialog::create(text)); }},
  });
}

void Home::onLoginFailed(const Value& failure) {
  hideWaiting();
  const int code = failure["code"].asInt();
  if (code == VersionTooOld) return dispatchEvent("SHOW_UPDATE_PROMPT");
  if (code == NoSuchAccount && failure["logintype"].asInt() == kGuestLogin) {
    return dispatchEvent("NTF_SHOW_COMMON_TIP_DIALOG", 0);
  }

  const bool correctable = std::ranges::count(RefusedEntry, code) > 0;
  if (!correctable || !app->localStorageModel->getShowLogin()) {
    layers_.dialogLayer->removeAllChildren();
  }
  toast(failure["message"].asString());
}

// At most one panel.
void Home::createLoginPanel() {
  layers_.loginLayer->removeAllChildren();
  layers_.loginLayer->addChild(LoginPanel::create());
}

void Home::onLoginFinish() {
  hideWaiting();
  engine::stage().replaceScene(createScene(HallPage::Main, HallTip::None, true));
  app->workQueue->PushItem(this, &Home::delayShowLoginSucceed);
}

// Runs once the new hall is on the screen to answer.
void Home::delayShowLoginSucceed() {
  app->remoteModel->setIsLoginSuccess(true);
  const bool openedByLink = !PlatformFunction::getSchemePath().empty() && !PlatformFunction::getSchemeData().empty();
  if (!openedByLink) dispatchEvent("NTF_SHOW_LOGIN_SUCCEED");
  dispatchEvent("EVT_CHECK_SCHEMES");
  dispatchEvent("NTF_DELAYLOGIN_MOREWELFARE");
}
