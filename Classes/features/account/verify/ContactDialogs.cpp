/*
 * Lays out the dialogs for proving, binding and resetting, and turns what is typed into events.
 * Each initView() builds the frame first, then the rows, the OK button and the closing controls.
 * Typed text arrives in updateEditBoxInput(), sorted by tag into string members; the button
 * handlers read only those members, validate them and pass them on, mostly through send(). The
 * base class listens for the answers while the dialog is on screen, so the subclasses hold no code
 * for success or failure.
 */
#include "features/account/verify/ContactDialogs.h"

#include "config/DisplayText.h"
#include "features/account/verify/CodeButton.h"
#include "features/account/verify/PasswordEyes.h"
#include "records/Verification.h"
#include "ui/overlays/WaitingLayer.h"

using enum LabelButtonStyle;
using engine::EditBox;

namespace {

constexpr Color PlaceholderWhileEditing{166, 166, 166};
constexpr float AccountRowShift = 40;  // When the account row is hidden, the address row takes its place.

WaitingLayer* waiting() { return WaitingLayer::sharedInstance(); }

}  // namespace

void ContactBaseDialog::initFrame(Size size) {
  initBox(size, wideScale());
  initTitle(title_);
}

void ContactBaseDialog::initButtonOK() {
  // onMenuOK() is virtual, so the one button runs each dialog's own checks and sends its own
  // fields.
  LabelButton* ok = LabelButton::create(Green, confirmLabel_, 240, [this] { onMenuOK(); });
  add(container, ok).at(dialogSize.width / 2, 40 + ok->height() / 2);
}

void ContactBaseDialog::editBoxEditingDidBegin(EditBox* box) { box->setPlaceholderColor(PlaceholderWhileEditing); }

// Callers pass "" for a field their dialog does not have. The record is a local that ends with its
// block, so a listener must copy whatever it wants to keep.
void ContactBaseDialog::send(const std::string& event, const std::string& account, const std::string& address,
                             const std::string& code, const std::string& password) const {
  if (event.empty()) return;
  if (byPhone()) {
    const QVMOBILE form{account, address, code, password};
    dispatchEvent(event, &form);
  } else {
    const QVEMAILBOX form{account, address, code, password};
    dispatchEvent(event, &form);
  }
}

void ContactBaseDialog::onEnter() {
  BaseEditDialog::onEnter();
  // The three names are picked once, on entering; a dialog never hears the notices of the other
  // channel.
  const char* begin = byPhone() ? "NTF_MOBILE_BEGIN" : "NTF_EMAILBOX_BEGIN";
  const char* failed = byPhone() ? "NTF_MOBILE_FAILED" : "NTF_EMAILBOX_FAILED";
  const char* finish = byPhone() ? "NTF_MOBILE_FINISH" : "NTF_EMAILBOX_FINISH";
  addEventListener(begin, [] { waiting()->show(); });
  addEventListener(failed, [this](Event* event) {
    waiting()->hide();
    tip(event->value().asString());
  });
  addEventListener(finish, [this] {
    waiting()->hide();
    // Removal stays the last step: it takes the dialog off the screen, and onExit() then drops the
    // listeners, this one among them.
    removeFromParent();
  });
}

void ContactBaseDialog::onExit() {
  // The listeners capture `this`, so they must not outlast the dialog's time on screen.
  removeAllEventListeners();
  BaseEditDialog::onExit();
}

// Members are initialised in the order the class declares them, and bound_ stands before address_.
// That matters: bound_ has to test boundAddress before address_ moves the text out of it. Swapping
// the two declarations would leave bound_ reading a moved-from string.
ContactValidateDialog::ContactValidateDialog(Channel channel, std::string title, std::string confirmLabel,
                                             std::string codeEvent, std::string confirmEvent, std::string hint,
                                             std::string boundAddress)
    : ContactBaseDialog(channel, std::move(title), std::move(confirmLabel)),
      codeEvent_(std::move(codeEvent)),
      confirmEvent_(std::move(confirmEvent)),
      hint_(std::move(hint)),
      bound_(!boundAddress.empty()),
      address_(std::move(boundAddress)) {}

void ContactValidateDialog::initView() {
  initFrame({700, 480});
  initContent();
  initButtonOK();
  initMenu();
  initKey();
}

void ContactValidateDialog::initContent() {
  if (!hint_.empty()) add(container, label(hint_, 22)).anchor(anchors::Left).at(80, 358).color(palette::Figure);
  add(container, label(byPhone() ? "手机号：" : "邮　箱：", 26)).anchor(anchors::Left).at(80, 310);
  // With a bound address only its masked form is drawn and no address box is made. address_
  // therefore keeps the full text given to the constructor, and that is what gets validated and
  // sent.
  if (bound_) {
    const int kind = byPhone() ? config::RestrictedNumber : config::RestrictedEmail;
    add(container, label(config::getRestrictedData(address_, kind), 26)).anchor(anchors::Left).at(187, 310);
  } else {
    add(container, createEditArea({.size = {420, 57},
                                   .text = address_,
                                   .placeHolder = byPhone() ? "请输入手机号" : "请输入邮箱",
                                   .tag = byPhone() ? PhoneBox : MailBox,
                                   .maxLength = 30,
                                   .icon = "login/icon_edit.png",
                                   .inputMode = byPhone() ? EditBox::Mode::Numeric : EditBox::Mode::SingleLine}))
        .anchor(anchors::Left)
        .at(187, 310);
  }
  add(container, label("验证码：", 26)).anchor(anchors::Left).at(80, 238);
  codeButton_ = addCodeRow(187, 238, CodeBox, true, [this] { onMenuGetCode(); });
}

void ContactValidateDialog::onMenuGetCode() {
  playClick();
  // A rejected address stops here, so neither the overlay nor the countdown starts for it.
  if (!validateAddress(address_)) return;
  if (!codeEvent_.empty()) dispatchEvent(codeEvent_, address_);
  waiting()->show();
  codeButton_->start();
}

void ContactValidateDialog::onMenuOK() {
  playClick();
  // The address is checked first, and the code only once the address has passed, so one press runs
  // into one failed check at a time.
  if (!validateAddress(address_) || !validateVerifyCode(code_)) return;
  send(confirmEvent_, "", address_, code_, "");
}

void ContactValidateDialog::updateEditBoxInput(int tag, const std::string& text) {
  // The dialog makes at most one of the two address boxes, so both tags can share address_.
  if (tag == PhoneBox || tag == MailBox) address_ = text;
  if (tag == CodeBox) code_ = text;
}

void ContactResetPWDDialog::initView() {
  initFrame({700, 543});
  initContent();
  initButtonOK();
  initMenu();
  initKey();
}

void ContactResetPWDDialog::initContent() {
  // The account rows are built either way and merely hidden when the name fails the check; the
  // address rows are not built at all without an address.
  const bool showsAccount = validateStrictUserName(account_, false);
  const bool showsAddress = !address_.empty();
  const float accountY = showsAddress ? 392 : 356;
  add(container, label("账　号：", 26)).anchor(anchors::Left).at(82, accountY).visible(showsAccount);
  add(container, label(account_, 26)).anchor(anchors::Left).at(185, accountY).visible(showsAccount);
  if (showsAddress) {
    // With both rows the account stands at 392 and the address at 316. A row that is alone stands
    // at 356: the account by its own choice of y, the address by 316 + 40.
    const float addressY = 316 + (showsAccount ? 0 : AccountRowShift);
    add(container, label(byPhone() ? "手机号：" : "邮　箱：", 26)).anchor(anchors::Left).at(82, addressY);
    add(container, label(address_, 26)).anchor(anchors::Left).at(185, addressY);
  }
  add(container, label("新密码：", 26)).anchor(anchors::Left).at(82, 240);
  // The new password is masked, as at the login, with the same eye to show it.
  add(container, createEditAreaPWD({.size = {427, 57},
                                    .placeHolder = "需6-16位字符，区分大小写",
                                    .tag = PasswordBox,
                                    .maxLength = 20,
                                    .icon = "login/icon_edit.png",
                                    .rightReserve = 50}))
      .anchor(anchors::Left)
      .at(185, 240);
  // The box is looked up by its tag, so it has to be added before this call. The eyes keep a
  // reference to password_, which updateEditBoxInput() keeps current.
  addPasswordEyes(container, {590, 240}, getEditBox(PasswordBox), password_);
}

void ContactResetPWDDialog::onMenuOK() {
  playClick();
  // Only the password is checked; account and address go out as the constructor received them, and
  // the code field stays empty.
  if (!validatePassword(password_)) return;
  send(confirmEvent_, account_, address_, "", password_);
}

void ContactResetPWDDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == PasswordBox) password_ = text;
}

void EmailBoxBindDialog::initView() {
  initFrame({700, 543});
  initContent();
  initButtonOK();
  initMenu();
  initKey();
}

// Its account row moves the address row by 38, where the reset dialogs move by 40.
void EmailBoxBindDialog::initContent() {
  const bool showsAccount = validateStrictUserName(account_, false);
  // Without the account row, the address label and its box move from 316 to 354; the code row
  // stays at 240.
  const float shift = showsAccount ? 0 : 38;
  add(container, label("绑定邮箱可提升账号安全性并用于找回密码", 22))
      .anchor(anchors::TopLeft)
      .at(82, 196)
      .color(palette::Figure)
      .wrap(530);
  add(container, label("账　号：", 26)).anchor(anchors::Left).at(82, 392).visible(showsAccount);
  add(container, label(account_, 26)).anchor(anchors::Left).at(185, 392).visible(showsAccount);
  add(container, label("邮 箱：", 26)).anchor(anchors::Left).at(82, 316 + shift);
  add(container, createEditArea({.size = {427, 57},
                                 .placeHolder = "请输入邮箱",
                                 .tag = MailBox,
                                 .maxLength = 30,
                                 .icon = "login/icon_edit.png"}))
      .anchor(anchors::Left)
      .at(185, 316 + shift);
  add(container, label("验证码：", 26)).anchor(anchors::Left).at(82, 240);
  codeButton_ = addCodeRow(185, 240, CodeBox, true, [this] { onMenuGetCode(); });
}

void EmailBoxBindDialog::onMenuGetCode() {
  playClick();
  if (!validateModifyEmail(address_)) return;
  // The overlay and the countdown start before the event goes out, so a failure reported during
  // the dispatch already finds both running and can end them.
  waiting()->show();
  codeButton_->start();
  dispatchEvent("EVT_EMAILBOX_BIND_VERIFYCODE", address_);
}

void EmailBoxBindDialog::onMenuOK() {
  playClick();
  if (!validateModifyEmail(address_) || !validateVerifyCode(code_) || confirmEvent_.empty()) return;
  send("EVT_EMAILBOX_BIND", "", address_, code_, "");
}

void EmailBoxBindDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == MailBox) address_ = text;
  if (tag == CodeBox) code_ = text;
}
