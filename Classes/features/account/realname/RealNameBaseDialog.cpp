/*
 * Lays out the identity form, checks it and sends it on. The base class keeps what is typed in
 * name_ and id_ through updateEditBoxInput(), and the checks and the submission read those fields
 * rather than the boxes. AccountRealNameDialog adds the number and the code's authorisation and
 * picks the event by its type. Closing it only asks for AccountRealCloseDialog, whose confirmation
 * sends the event that ends both.
 */
#include "features/account/realname/RealNameBaseDialog.h"

#include "features/account/consent/PolicyLinks.h"
#include "features/account/realname/IdentityChecks.h"
#include "ui/widgets/LabelButton.h"

using enum LabelButtonStyle;

void RealNameBaseDialog::initTipDesc() {
  firstTip_ = "*您填写的信息将用于实名认证及保障账号安全。";
  secondTip_ = "*冒用他人身份信息属于违法行为，该账号将不受官方保护。";
}

void RealNameBaseDialog::initEditContent() {
  // The middle of the area under the title: (545 - 70) / 2 = 237.5 for FormSize. The texts hang on
  // it, while the two rows below have fixed heights, so another dialog size would move them apart.
  const float w = dialogSize.width, middle = (dialogSize.height - TitleRoom) / 2;
  initTitle("实名认证");
  add(container, label("应相关政策要求，即日起未进行认证以及未满18周岁的玩家将无法进行游戏，请如实填写。", 26))
      .anchor(anchors::Top)
      .at(w / 2, middle + 190)
      .wrap(600);
  add(container, label(firstTip_, 22)).anchor(anchors::Left).at(52, middle + 115).color(palette::Figure);
  add(container, label(secondTip_, 22)).anchor(anchors::Left).at(52, middle + 85).color(palette::Figure);
  const auto row = [this](const char* caption, float y, int tag, const std::string& text) {
    add(container, label(caption, 26)).anchor(anchors::Left).at(52, y);
    add(container, createEditArea({.size = {384, 57}, .text = text, .tag = tag, .maxLength = 20}))
        .anchor(anchors::Left)
        .at(182, y);
  };
  row("真实姓名：", 260, NameBox, name_);
  row("身份证号：", 190, IdBox, id_);
}

void RealNameBaseDialog::addPolicyLink() {
  add(container, policy::createMinorsNoticeLink()).anchor(anchors::BottomRight).at(dialogSize.width - 30, 20);
}

bool RealNameBaseDialog::isValidRealName(const std::string& name) {
  const identity::Problem problem = identity::nameProblem(name);
  // Called for a good name too, then with an empty text.
  tip(identity::messageOf(problem, true));
  return problem == identity::Problem::None;
}

bool RealNameBaseDialog::isValidId(const std::string& number) {
  const identity::Problem problem = identity::idProblem(number);
  tip(identity::messageOf(problem, true));
  return problem == identity::Problem::None;
}

void RealNameBaseDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == NameBox) name_ = text;
  if (tag == IdBox) id_ = text;
}

void AccountRealNameDialog::initView() {
  // Fills the tip lines that initEditContent() draws, so it must come first.
  initTipDesc();
  initBox(FormSize, wideScale());
  initEditContent();
  addPolicyLink();
  add(container, LabelButton::create(Green, "提交信息", 250, [this] { onMenuSubmit(); })).at(dialogSize.width / 2, 100);
  initMenu();
  initKey();
}

void AccountRealNameDialog::onMenuSubmit() {
  playClick();
  // Stops at the first bad field, so the number is not checked, and its message not shown, until
  // the name passes.
  if (!isValidRealName(name_) || !isValidId(id_)) return;
  // "username" carries the legal name and "userid" the identity number. The dialog stays open
  // after sending.
  const ValueMap form{{"telnum", telnum_}, {"authcode", authcode_}, {"username", name_}, {"userid", id_}};
  if (type_ == Registration) dispatchEvent("EVT_REGISTER_COMMIT", form);
  if (type_ == GuestUpgrade) dispatchEvent("EVT_GUESTUPGRADE_COMMIT", form);
}

// Asks first; the confirmation sends "NTF_CLOSE_ACCOUNTRELA_DIALOG".
void AccountRealNameDialog::onClose(MenuItem* sender) {
  // A close that comes without a menu item is ignored.
  if (!sender) return;
  playClick();
  dispatchEvent("NTF_ACCOUNT_RELACLOSE_DIALOG");
}

void AccountRealNameDialog::onEnded() {
  // Only an upgrade starts from a guest's login, so only it asks for that login to be checked
  // again.
  if (type_ == GuestUpgrade) dispatchEvent("EVT_CHECK_GUEST_LOGIN");
  removeFromParent();
}

void AccountRealCloseDialog::initView() {
  initBox({672, 400});
  initTitle("提示", 50);
  add(container, label("关闭实名认证将放弃注册账号，确认关闭吗？", 26))
      .at(dialogSize.width / 2, dialogSize.height / 2 + 20);
  add(container, LabelButton::create(Green, "确认关闭", 240,
                                     [this] {
                                       playClick();
                                       dispatchEvent("NTF_CLOSE_ACCOUNTRELA_DIALOG");
                                       // Comes last, as removal may free the dialog that this
                                       // handler belongs to.
                                       removeFromParent();
                                     }))
      .at(dialogSize.width / 2, 70);
  initMenu();
  initKey();
}
