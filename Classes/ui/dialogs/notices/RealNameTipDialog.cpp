/*
 * Holds back an action while offering real-name verification. Verifying sends its own event and
 * drops the held action; closing sends the action.
 */
#include "ui/dialogs/notices/RealNameTipDialog.h"

using enum LabelButtonStyle;

void RealNameTipDialog::initView() {
  initBox({672, 400}, wideScale());
  add(container, sprite("icon/dialog/11.png")).anchor(anchors::Top).atFraction(anchors::Top, 0, -25);
  add(container,
      label(
          "您的账号尚未实名认证，根据文化部《网络游戏管理暂行办法》要求，网络游戏用户需使用有效身份证件进行实名认证。",
          30))
      .wrap(580)
      .centered(0, -20);
  addButtons({{"实名认证", Green, [this] { onMenuCall(); }}});
  initMenu();
  initKey();
}

void RealNameTipDialog::onMenuCall() {
  playClick();
  dispatchEvent("NTF_REALNAME");
  removeFromParent();
}

// A call without a sender plays no click. Either way the action goes out only if it has a name.
void RealNameTipDialog::onClose(MenuItem* sender) {
  if (sender) playClick();
  if (!action_.name.empty()) dispatchEvent(action_.name, action_.values);
  removeFromParent();
}
