#include "controllers/login/CommonErrorController.h"

#include <algorithm>
#include <utility>

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "records/Dialog.h"
#include "records/HallStart.h"
#include "util/CWorkQueue.h"

namespace {

using enum QVCOMMONERROR::Code;

struct KnownError {
  int code = 0;
  bool backToHall = false;
  const char* message = "";  // Unless the server gives a reason.
};

constexpr const char* PoorNetwork = "当前网络太差，请检查网络设置后重试\n（检查移动网络或Wi-Fi网络是否可用）";

constexpr KnownError KnownErrors[] = {
    {kNetworkFailure, false, PoorNetwork},
    {kNotLoggedIn, true, "客官，您当前的网络连接不稳定，请检查网络设置或重新登录试试吧！"},
    {kAccountFrozen, true, QVCOMMONERROR::kAccountFrozenText},
    {kConnectionLost, true, "您的游戏连接已断开，请尝试重新登录。"},
    {kServerUnreachable, false, PoorNetwork},
    {kDeviceFrozen, true, "因您存在严重违规行为，该设备被冻结无法继续游戏，如有疑问请联系客服。"},
    {kMobileBlacklisted, false, "该手机号已被加入黑名单，无法使用。"},
    {kEmailBlacklisted, false, "该邮箱已被加入黑名单，无法使用。"},
    {kSwitchAccount, true},
};

KnownError knownError(int code) {
  const auto found = std::ranges::find(KnownErrors, code, &KnownError::code);
  return found == std::end(KnownErrors) ? KnownError{} : *found;
}

void showDialog(const QVCOMMONDIALOG& dialog) { EventWrapper::dispatchEvent("NTF_SHOW_COMMON_DIALOG", &dialog); }

void onErrorMessage(const QVCOMMONERROR& error) {
  engine::log::info("CommonErrorController >>> [%d] %s", error.code, error.reason.c_str());
  if (error.code == kSwitchAccount) {
    showDialog({.title = "提 示",
                .content = error.reason,
                .greenButton = {"切换账号", "NTF_SELECTLOGIN_PANEL"},
                .blueButton = {"确 定"},
                .closeOnOutside = true});
  } else if (error.code == kNotLoggedIn) {
    showDialog({.title = "提 示",
                .content = "客官，您当前未登录，请登录后再试试吧！",
                .blueButton = {"确 定", "NTF_SELECTLOGIN_PANEL"},
                .hideClose = true});
  } else if (!error.reason.empty()) {
    screens::showCommonError(error.code, error.reason, error.contacturl);
  }
}

}  // namespace

CommonErrorController::CommonErrorController() : Controller("CommonErrorController") {
  handle({
      {"EVT_COMMON_ERROR", &CommonErrorController::onError},
      {"EVT_FROZEN_ERROR", &CommonErrorController::onFrozenError},
  });
}

void CommonErrorController::onError(QVCOMMONERROR error) {
  screens::hideWaiting();
  const KnownError known = knownError(error.code);
  if (error.reason.empty()) error.reason = known.message;

  if (known.backToHall) {
    screens::openHall(HallPage::Main, HallTip::None, true);
    pendingError_ = error;
    app->workQueue->PushItem(this, &CommonErrorController::onDelayError);
  } else {
    onErrorMessage(error);
  }
  if (error.code == kConnectionLost) dispatchEvent("EVT_CLEAR_LOGIN");
}

void CommonErrorController::onDelayError() {
  if (const auto error = std::exchange(pendingError_, std::nullopt)) onErrorMessage(*error);
}

void CommonErrorController::onFrozenError(const QVFREZENERROR& frozen) {
  screens::hideWaiting();
  screens::openHall(HallPage::Main, HallTip::None, true);
  pendingFrozen_ = frozen;
  app->workQueue->PushItem(this, &CommonErrorController::onDelayFrozen);
}

void CommonErrorController::onDelayFrozen() {
  if (const auto frozen = std::exchange(pendingFrozen_, std::nullopt)) screens::showFrozenError(*frozen);
}
