/*
 * Holds the form of number, password and code that registering and upgrading a guest share.
 * initView() builds the common rows and leaves the rest to initContent(), where RegisterDialog and
 * UpgradeDialog add the agreement line. Typed text is kept in mobile_, password_ and code_, which
 * the buttons check before sending codeEvent_ or verifyEvent_. The form stays open after sending
 * and goes when the real-name step is announced.
 */
#include "features/account/register/PassAccountDialog.h"

#include "features/account/consent/PolicyLinks.h"
#include "features/account/verify/CodeButton.h"
#include "features/account/verify/PasswordEyes.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/CheckBoxPop.h"

using enum LabelButtonStyle;
using engine::EditBox;

namespace {

constexpr Size DialogSize{694, 540};
constexpr float AgreementY = 145;
// The prompt to tick the box stands over it, inside the box, between it and the code's row.
constexpr float HintY = AgreementY + 20;

}  // namespace

void PassAccountDialog::initView() {
  initBox(DialogSize, wideScale());
  initTitle(title_, 55);

  const auto field = [this](const char* text, float y) {
    add(container, label(text, 26)).anchor(anchors::Left).at(75, y);
  };
  field("*手机号：", 385);
  field("*密　码：", 305);
  field("*验证码：", 225);
  add(container, createEditArea({.size = {432, 57},
                                 .placeHolder = "请输入手机号",
                                 .tag = MobileBox,
                                 .maxLength = 30,
                                 .icon = "login/icon_mobile.png",
                                 .inputMode = EditBox::Mode::Numeric}))
      .anchor(anchors::Left)
      .at(183, 385);
  // The box spans 183 to 615; the 50 reserved at its right leave 565 to 615 for the eyes, which
  // are centred at 590.
  add(container, createEditAreaPWD({.size = {432, 57},
                                    .placeHolder = "6-16位字符，区分大小写",
                                    .tag = PasswordBox,
                                    .maxLength = 16,
                                    .icon = "login/icon_pwd.png",
                                    .rightReserve = 50}))
      .anchor(anchors::Left)
      .at(183, 305);
  // A refused request leaves the wait running: the controller sends no end of it.
  codeButton_ = addCodeRow(183, 225, CodeBox, false, [this] { onMenuGetCode(); });
  // Takes the password box by its tag, so the box must have been created above.
  addPasswordEyes(container, {590, 305}, getEditBox(PasswordBox), password_);
  add(container, LabelButton::create(Green, "下一步", 240, [this] { onMenuNext(); })).at(DialogSize.width / 2, 75);

  // Has to call addAgreementLine(), as both dialogs do: onMenuNext() uses tick_ and hintAnchor_
  // without a check.
  initContent();
  initMenu();
  initKey();
}

void PassAccountDialog::addAgreementLine() {
  // The empty group around the icon makes the area that can be pressed 100 by 50, larger than the
  // picture.
  Node* box = place(group({100, 50})).get();
  add(box, sprite("icon/icon_indulge_btn.png")).centered();
  add(container, menuItem(box, nullptr, [this] { toggleAgreement(); })).at(56, AgreementY);
  // Starts hidden, so each new dialog asks for the agreement again. Its visibility is the only
  // place where this form keeps the answer.
  tick_ = add(container, sprite("icon/icon_indulge_select.png")).at(61, AgreementY + 3).hidden().get();
  // An empty holder that marks where onMenuNext() puts its prompt.
  hintAnchor_ = add(container, group()).at(38, HintY).get();
  const auto opening = [](void (*open)()) {
    return [open] {
      playClick();
      open();
    };
  };
  float x = 79;
  for (Node* piece : {static_cast<Node*>(label("我已阅读并同意", 20)),
                      static_cast<Node*>(policy::createLink(policy::ContractTitle, 20, opening(policy::openContract))),
                      static_cast<Node*>(label("和", 20)),
                      static_cast<Node*>(policy::createLink(policy::PrivacyTitle, 20, opening(policy::openPrivacy)))}) {
    add(container, piece).anchor(anchors::Left).at(x, AgreementY);
    // Each piece starts where the one before it ends, so it has to be placed before its bounds are
    // read.
    x = piece->bounds().right();
  }
}

void PassAccountDialog::onMenuGetCode() {
  playClick();
  // A bad number ends here, before the wait is shown and the button starts, so it can be corrected
  // and tried again at once.
  if (!validateTelNum(mobile_)) return;
  dispatchEvent(codeEvent_, mobile_);
  WaitingLayer::sharedInstance()->show();
  codeButton_->start();
}

void PassAccountDialog::onMenuNext() {
  playClick();
  // Checked in the order of the rows, stopping at the first failure. The prompt to tick the box
  // appears only when all three fields pass.
  if (!validateTelNum(mobile_) || !validatePassword(password_) || !validateVerifyCode(code_)) return;
  if (tick_->isVisible()) {
    return dispatchEvent(verifyEvent_, ValueMap{{"telnum", mobile_}, {"password", password_}, {"code", code_}});
  }
  // Removes the prompt of an earlier press, so that repeated presses do not pile them up.
  hintAnchor_->removeAllChildren();
  add(hintAnchor_, CheckBoxPop::create("请勾选", false)).anchor(anchors::BottomLeft);
}

void PassAccountDialog::toggleAgreement() {
  playClick();
  tick_->setVisible(!tick_->isVisible());
}

// Sets the standing hint of the box being entered, whatever placeholder it held before.
void PassAccountDialog::editBoxEditingDidBegin(EditBox* box) {
  if (box->tag() == MobileBox) box->setPlaceholder("请输入手机号");
  if (box->tag() == PasswordBox) box->setPlaceholder("6-16位字符，区分大小写");
  if (box->tag() == CodeBox) box->setPlaceholder("请输入验证码");
}

// Keeps the fields in step with the boxes; the buttons read only these fields.
void PassAccountDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == MobileBox) mobile_ = text;
  if (tag == PasswordBox) password_ = text;
  if (tag == CodeBox) code_ = text;
}

void PassAccountDialog::onEnter() {
  BaseEditDialog::onEnter();
  // The controller accepted the code: the real-name step takes over.
  addEventListener("NTF_ACCOUNT_RELANAME_DIALOG", [this] { removeFromParent(); });
}

void PassAccountDialog::onExit() {
  removeAllEventListeners();
  BaseEditDialog::onExit();
}

void RegisterDialog::initContent() {
  add(container, policy::createLink("返回登录", 26, [this] { onMenuClick(BackToLogin); }))
      .anchor(anchors::Right)
      .at(DialogSize.width - 30, 75);
  addAgreementLine();
}

void RegisterDialog::onMenuClick(BUTTON button) {
  playClick();
  if (button == BackToLogin) {
    // Asks for the login dialog before this one is removed.
    dispatchEvent("NTF_LOGIN_DIALOG");
    return removeFromParent();
  }
}

void UpgradeDialog::initContent() { addAgreementLine(); }

// Both events go out before the base class handles the close, and whatever `sender` is. The second
// asks for the guest's login to be checked again, as the end of the real-name step does for an
// upgrade.
void UpgradeDialog::onClose(MenuItem* sender) {
  dispatchEvent("SHOW_DIALOG_CLOSE");
  dispatchEvent("EVT_CHECK_GUEST_LOGIN");
  BaseEditDialog::onClose(sender);
}
