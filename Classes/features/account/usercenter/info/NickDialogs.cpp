/*
 * Two dialogs around changing a nick: one confirms a paid change, the other sends the player to
 * log in to WeChat again. Both build the same frame in initView and report their outcome only
 * through events. The confirming dialog adds its text after the base is set up, since that text
 * needs the nick and the cost passed to init.
 */
#include "features/account/usercenter/info/NickDialogs.h"

#include "Engine/widget/RichText.h"
#include "util/platform/TPLogin.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{700, 496};

// Wrapped to a whole number of lines of `width`.
engine::RichText* wrapped(engine::RichText* text, float width, float lineGap) {
  // Must be read before wrapping, while the text is still one line. The first wrap, with no height
  // given, serves to count the lines; the second sets the full height, so three lines of 40 give
  // 120.
  const float lineHeight = text->height();
  text->wrap({width, 0}, lineGap);
  text->wrap({width, lineHeight * static_cast<float>(text->lineCount())}, lineGap);
  return text;
}

}  // namespace

bool ConfirmModifyDialog::init(const std::string& nick, int coin) {
  nick_ = nick;
  if (!BaseDialog::init()) return false;
  initCustomView(nick, coin);
  return true;
}

void ConfirmModifyDialog::initView() {
  initBox(DialogSize);
  initTitle("提示");
  initMenu();
  initKey();
}

void ConfirmModifyDialog::initCustomView(const std::string& nick, int coin) {
  const float w = dialogSize.width;
  auto* text = make<engine::RichText>();
  text->addText("将花费", colors::White, 32);
  text->addText(str_format("%d沐禾币", coin), palette::Figure, 32);
  text->addText("，把昵称修改为", colors::White, 32);
  text->addText(nick, palette::Figure, 32);
  text->addText("，是否确认修改？", colors::White, 32);
  wrapped(text, 505, 10);
  // Raising the centre by half the height keeps the lower edge at 252, so a long nick makes the
  // text grow upward, away from the buttons.
  add(container, text).at(w / 2, 252 + text->height() / 2);
  add(container, LabelButton::create(Blue, "暂不修改", 250, [this](MenuItem* sender) { onClose(sender); }))
      .anchor(anchors::Right)
      .at(w / 2 - 33, 82);
  add(container, LabelButton::create(Green, "立即修改", 250, [this] { onClickModify(); }))
      .anchor(anchors::Left)
      .at(w / 2 + 33, 82);
}

// Announces that the edit is given up before the base closes the dialog.
void ConfirmModifyDialog::onClose(MenuItem* sender) {
  dispatchEvent("NTF_MODIFY_GIVEUP");
  BaseDialog::onClose(sender);
}

void ConfirmModifyDialog::onClickModify() {
  playClick();
  dispatchEvent("EVT_MODIFY_NICK", nick_);
  // Removed directly and not through onClose, which would also send NTF_MODIFY_GIVEUP and cancel
  // the edit just confirmed. It comes last because the dialog may not outlive it.
  removeFromParent();
}

void WechatModifyDialog::initView() {
  initBox(DialogSize);
  initTitle("更新信息");
  initMenu();
  initKey();
  // This dialog takes no arguments, so its content can be built here together with the frame.
  initCustom();
}

void WechatModifyDialog::initCustom() {
  const float w = dialogSize.width;
  add(container, label("您需要重新登录以更新微信信息", 32)).at(w / 2, 320);
  auto* tip = make<engine::RichText>();
  tip->addText("小提示：同步微信信息可能存在延迟，若微信信息已变更，但游戏中更新失败，请稍后再试。", {99, 254, 88}, 24);
  wrapped(tip, 515, 5);
  add(container, tip).at(w / 2, 218);
  add(container, LabelButton::create(Green, "重新登录", 250, [this] { onLoginAgain(); })).at(w / 2, 95);
}

void WechatModifyDialog::onLoginAgain() {
  playClick();
  TPLogin::getInstance()->login(TPLogin::WeChat);
  dispatchEvent("NTF_USERCENYER_REMOVE");
  removeFromParent();
}
