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
  addPasswordEyes(container, {590, 305}, getEditBox(PasswordBox), password_);
  add(container, LabelButton::create(Green, "下一步", 240, [this] { onMenuNext(); })).at(DialogSize.width / 2, 75);

  initContent();
  initMenu();
  initKey();
}

void PassAccountDialog::addAgreementBox(Vec2 at, Vec2 tick, Vec2 hintAnchor) {
  Node* box = place(group({100, 50})).get();
  add(box, sprite("icon/icon_indulge_btn.png")).centered();
  add(container, menuItem(box, nullptr, [this] { toggleAgreement(); })).at(at);
  tick_ = add(container, sprite("icon/icon_indulge_select.png")).at(tick).hidden().get();
  hintAnchor_ = add(container, group()).at(hintAnchor).get();
}

void PassAccountDialog::onMenuGetCode() {
  playClick();
  if (!validateTelNum(mobile_)) return;
  dispatchEvent(codeEvent_, mobile_);
  WaitingLayer::sharedInstance()->show();
  codeButton_->start();
}

void PassAccountDialog::onMenuNext() {
  playClick();
  if (!validateTelNum(mobile_) || !validatePassword(password_) || !validateVerifyCode(code_)) return;
  if (tick_->isVisible()) {
    return dispatchEvent(verifyEvent_, ValueMap{{"telnum", mobile_}, {"password", password_}, {"code", code_}});
  }
  hintAnchor_->removeAllChildren();
  add(hintAnchor_, CheckBoxPop::create("请勾选", false)).anchor(anchors::BottomLeft);
}

void PassAccountDialog::toggleAgreement() {
  playClick();
  tick_->setVisible(!tick_->isVisible());
}

void PassAccountDialog::editBoxEditingDidBegin(EditBox* box) {
  if (box->tag() == MobileBox) box->setPlaceholder("请输入手机号");
  if (box->tag() == PasswordBox) box->setPlaceholder("6-16位字符，区分大小写");
  if (box->tag() == CodeBox) box->setPlaceholder("请输入验证码");
}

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

  addAgreementBox({56, AgreementY}, {61, 148}, {38, HintY});
  Label* agree = add(container, label("我已阅读并同意", 20)).anchor(anchors::Left).at(79, AgreementY);
  MenuItem* contract =
      add(container, policy::createLink(policy::ContractTitle, 20, [this] { onMenuClick(UserAgreement); }))
          .anchor(anchors::Left)
          .at(agree->bounds().right(), AgreementY);
  Label* both = add(container, label("和", 20)).anchor(anchors::Left).at(contract->bounds().right(), AgreementY);
  add(container, policy::createLink(policy::PrivacyTitle, 20, [this] { onMenuClick(PrivacyGuide); }))
      .anchor(anchors::Left)
      .at(both->bounds().right(), AgreementY);
}

void RegisterDialog::onMenuClick(BUTTON button) {
  playClick();
  if (button == BackToLogin) {
    dispatchEvent("NTF_LOGIN_DIALOG");
    return removeFromParent();
  }
  if (button == UserAgreement) policy::openContract();
  if (button == PrivacyGuide) policy::openPrivacy();
}

void UpgradeDialog::initContent() {
  addAgreementBox({98, AgreementY}, {103, 148}, {80, HintY});
  add(container, label("我已阅读并同意", 26)).anchor(anchors::Left).at(128, AgreementY);
  add(container, policy::createBookLink(policy::ContractTitle, 26,
                                        [] {
                                          playClick();
                                          policy::openContract();
                                        }))
      .at(470, AgreementY);
}

void UpgradeDialog::onClose(MenuItem* sender) {
  dispatchEvent("SHOW_DIALOG_CLOSE");
  dispatchEvent("EVT_CHECK_GUEST_LOGIN");
  BaseEditDialog::onClose(sender);
}
