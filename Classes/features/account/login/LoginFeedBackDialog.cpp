/*
 * Shows one of a fixed set of login prompts, chosen by number. getDialogInfoByID() finds the
 * record in Prompts, initView() lays out what info_ holds, and MenuCall() turns a button into an
 * event by the same number. A new prompt therefore needs both a row in the table and a case in
 * MenuCall().
 */
#include "features/account/login/LoginFeedBackDialog.h"

#include <algorithm>

using enum LabelButtonStyle;

namespace {

constexpr int GuestUpgradeDialog = 3;
constexpr float LinePitch = 48;

// After the title come the left button, the right button, the lines and the note. A lone button
// has to be the right one, since initView() draws no left button by itself.
const LOGINFEEDBACKINFO Prompts[] = {
    {LoginFeedBackDialog::NotLoggedIn, "没有登录", "暂时不", "登录", {"您还没有登录，不能进入游戏！"}, ""},
    {LoginFeedBackDialog::LoginFailed, "登录失败", "取消", "再试一次", {"您没登录成功，点击再试一次"}, ""},
    {LoginFeedBackDialog::Disconnected,
     "温馨提示",
     "",
     "重新登录",
     {"您长时间离开游戏已断开连接，建议您退", "出后再次登录。"},
     ""},
    {LoginFeedBackDialog::LeaveGuest,
     "提醒",
     "确认",
     "返回",
     {"您确认删除本机游客账号游戏记录并切换", "新的账号登录？"},
     "确认将永久丢失目前游客账号游戏记录"},
    {LoginFeedBackDialog::UpgradeGuest,
     "温馨提示",
     "",
     "升级",
     {"您当前是游客身份，升级为正式账号可获", "得10000豆奖励!"},
     ""},
};

// Where the buttons and the lowest line stand, by whether there is a note and how many lines.
struct Placing {
  float buttonY;
  float lowestLineY;
};

Placing placingOf(const LOGINFEEDBACKINFO& info) {
  const bool several = info.lines.size() >= 2;
  // With a note the lines stand higher, to make room for it at 160.
  if (!info.note.empty()) return {70, several ? 226.f : 250.f};
  return several ? Placing{80, 202} : Placing{94, 218};
}

}  // namespace

LOGINFEEDBACKINFO LoginFeedBackDialog::getDialogInfoByID(int index) {
  const auto found = std::ranges::find(Prompts, index, &LOGINFEEDBACKINFO::index);
  // An unknown number gives a record with nothing but that number: no text and no buttons.
  return found == std::end(Prompts) ? LOGINFEEDBACKINFO{.index = index} : *found;
}

void LoginFeedBackDialog::initView() {
  constexpr float Middle = 330;
  initBox({660, 420}, wideScale());
  initTitle(info_.title, dialogSize.height - 353);

  const auto [buttonY, lowestY] = placingOf(info_);
  if (!info_.note.empty()) {
    add(container, label(info_.note, 24)).anchor(anchors::Left).at(75, 160).color(palette::Figure);
  }
  // A line wider than those above it is centred; a narrower one starts where the widest of them does.
  const int count = static_cast<int>(info_.lines.size());
  float widest = 0;
  for (int n = 0; n < count; ++n) {
    Label* line = label(info_.lines[n], 28);
    widest = std::max(widest, line->width());
    add(container, line).anchor(anchors::Left).at(Middle - widest / 2, lowestY + (count - 1 - n) * LinePitch);
  }

  const auto call = [this](ButtonTag tag) { return [this, tag] { MenuCall(tag); }; };
  // A pair leaves 40 between the buttons, from 310 to 350 around the middle at 330.
  if (!info_.rightButton.empty() && !info_.leftButton.empty()) {
    add(container, LabelButton::create(Green, info_.rightButton, 240, call(Right)))
        .anchor(anchors::Left)
        .at(350, buttonY);
    add(container, LabelButton::create(Blue, info_.leftButton, 240, call(Left)))
        .anchor(anchors::Right)
        .at(310, buttonY);
  } else if (!info_.rightButton.empty()) {
    add(container, LabelButton::create(Green, info_.rightButton, 240, call(Right))).at(Middle, buttonY);
  }
  initMenu();
  initKey();
}

void LoginFeedBackDialog::MenuCall(ButtonTag tag) {
  playClick();
  switch (info_.index) {
    case NotLoggedIn:
    case LoginFailed:
    case Disconnected:
      // The left button of these prompts just closes the dialog.
      if (tag == Right) dispatchEvent("EVT_AUTO_LOGIN");
      break;
    // Here the right button is the way back and the left one confirms, so Right must not be taken
    // for consent.
    case LeaveGuest: dispatchEvent(tag == Right ? "NTF_SHOW_SET" : "NTF_SELECTLOGIN_PANEL"); break;
    case UpgradeGuest: dispatchEvent("NTF_LOGIN_RELATED_DIALOG", GuestUpgradeDialog); break;
    // An unknown number sends nothing and leaves the dialog up.
    default: return;
  }
  removeFromParent();
}

// The cross and the back key.
void LoginFeedBackDialog::onClose(MenuItem* sender) {
  // The back key comes without a sender and makes no click sound.
  if (sender) playClick();
  dispatchEvent("SHOW_DIALOG_CLOSE");
  removeFromParent();
}
