/*
 * Edits a working copy of the web host and writes it to the developer settings when a button is
 * pressed. The copy starts as the stored host, follows the edit box through updateEditBoxInput,
 * and is compared and stored in onMenuCall. The credit switch stands apart from this: it changes
 * its setting at the tap and needs neither button.
 */
#include "features/devserver/ChangeServerDialog.h"

#include "features/settings/OnOffSwitch.h"
#include "util/PromptText.h"
#include "web/Developer.h"

void ChangeServerDialog::initView() {
  initBox({702, 475}, wideScale());
  initTitle("切换服务器地址");
  initInput();
  initMenu();
  initKey();
  initCreditScore();
}

void ChangeServerDialog::initInput() {
  Node* input = add(container, group()).anchor(anchors::BottomLeft);
  // Seeding the copy with the stored host means that confirming without typing compares equal and
  // reports an unchanged address.
  editedHost_ = developer::getServerHost();
  add(input, createEditArea({.size = {550, 70},
                             .text = editedHost_,
                             .placeHolder = "请输入登陆服务器地址",
                             .tag = 1,
                             .maxLength = 100,
                             .icon = "login/icon_edit.png"}))
      .anchor(anchors::Left)
      .at(70, 268);
  Menu* menu = add(input, menuAtOrigin());
  using enum LabelButtonStyle;
  const struct {
    LabelButtonStyle style;
    const char* text;
    float x;
    // The two buttons stand 150 to either side of the box's middle, 702 / 2 = 351, so at 201 and
    // 501.
    int tag;
  } buttons[] = {{Blue, "重置连接", 351 - 150, Reset}, {Green, "确定连接", 351 + 150, Confirm}};
  for (const auto& button : buttons) {
    LabelButton* item =
        LabelButton::create(button.style, button.text, 240, [this, tag = button.tag] { onMenuCall(tag); });
    add(menu, item).tag(button.tag).at(button.x, 40 + item->size().height / 2);
  }
}

void ChangeServerDialog::initCreditScore() {
  Label* name = add(container, label("信用分：", 28)).anchor(anchors::Left).at(70, 170);
  Menu* menu = add(container, menuAtOrigin());
  add(menu, onoff::createSwitch(
                developer::isOpenCredit(),
                [] {
                  // The setting is read again at each tap instead of being captured when the
                  // switch is built, so repeated taps alternate between on and off.
                  playClick();
                  developer::setOpenCredit(!developer::isOpenCredit());
                },
                CreditScore))
      .anchor(anchors::Left)
      .at(70 + name->size().width + 3, 170);
}

void ChangeServerDialog::onMenuCall(int tag) {
  std::string message;
  if (tag == Reset) {
    developer::setServerHost("");
    message = "重置成功，请切换账号重新登录一下！";
  } else {
    // The comparison has to come before the host is stored; afterwards both sides would come from
    // the same text and a change could not be told.
    message =
        editedHost_ != developer::getServerHost() ? "解锁成功，请切换账号重新登录一下！" : "您的地址没有发生改变！";
    developer::setServerHost(editedHost_);
  }
  dispatchEvent("EVT_AUTO_LOGIN");
  // The prompt belongs to the running scene and not to this dialog, so it stays readable after the
  // dialog is removed on the next line.
  PromptText(engine::stage().scene(), 300 * win::scaleY, message, 3);
  removeFromParent();
}
