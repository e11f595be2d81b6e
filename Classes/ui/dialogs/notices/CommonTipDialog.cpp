/*
 * Shows one of a fixed list of notices, chosen by id, with up to two buttons that may each send an
 * event before closing. The list's order must match the ids in the header.
 */
#include "ui/dialogs/notices/CommonTipDialog.h"

using enum LabelButtonStyle;

namespace {

struct COMMONDIALOGINFO {
  std::string text;
  QVBUTTONINFO firstButton;
  QVBUTTONINFO secondButton;
};

// Goes along as the payload of NTF_LOGIN_RELATED_DIALOG.
constexpr int GuestUpgradeDialog = 3;

// By id.
const COMMONDIALOGINFO Notices[] = {
    {"应相关政策要求，即日起关闭游客登录服务，请您选择其他登录方式进行游戏。", {}, {"我知道了"}},
    {"应相关政策要求，即日起游客账号将无法进行游戏，请您先升级账号或切换其他账号。",
     {"切换账号", "NTF_SELECTLOGIN_PANEL"},
     {"升级账号", "NTF_LOGIN_RELATED_DIALOG", GuestUpgradeDialog}},
    {"应相关政策要求，实名认证信息未满18周岁的玩家无法进行游戏，达到18周岁后可进行游戏。",
     {},
     {"我知道了", "NTF_SELECTLOGIN_PANEL"}},
    {"应相关政策要求，即日起未经过实名认证的玩家无法进行游戏，请重新登录进行实名认证。",
     {},
     {"我知道了", "NTF_SELECTLOGIN_PANEL"}},
};

}  // namespace

void CommonTipDialog::initView() {
  // An id outside the list gives an empty record, hence no text and no events. The callbacks below
  // copy it, as they run after this method has returned.
  const COMMONDIALOGINFO info = id_ >= 0 && id_ < std::ssize(Notices) ? Notices[id_] : COMMONDIALOGINFO();
  initBox({660, 420}, wideScale());
  initTitle("提 示", 67);
  add(container, fittedLabel(info.text)).centered();
  addButtons({{info.firstButton.text, Green, [=, this] { onMenuCall(info.firstButton); }},
              {info.secondButton.text, Blue, [=, this] { onMenuCall(info.secondButton); }}});
  initKey();
}

// The removal comes last, since `button` belongs to the callback that is running.
void CommonTipDialog::onMenuCall(const QVBUTTONINFO& button) {
  playClick();
  if (!button.event.empty()) dispatchEvent(button.event, button.payload);
  removeFromParent();
}
