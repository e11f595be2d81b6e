/*
 * Takes an account and a password, sends them with EVT_COMMON_LOGIN and stays up for the answer.
 * account_ and password_ follow the input boxes, and the login and the password toggle read those
 * copies. The listeners set in onEnter() handle the answers: a failed validation gives a tip, a
 * counted failure raises failures_ and may bring up FailOptionPanel, and other failures remove the
 * dialog. The panel is a child of the dialog and holds no pointer to it, so it closes the dialog
 * through EVT_LOGIN_DIALOG_CLOSE.
 */
#include "features/account/login/LoginDialog.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Profile.h"
#include "models/session/LocalStorageModel.h"
#include "util/PromptText.h"

using enum LabelButtonStyle;

namespace {

// Refusals of the account or the password that the player may correct by typing again.
constexpr int CountedFailures[] = {1040, 1041, 1043, 1044, 1046, 1055};
constexpr int FailuresBeforeHelp = 2;
// Sent with NTF_SELECT_VERIFYTYPE both by the dialog's own link and by the panel's option, so that
// the two lead to the same place.
constexpr int VerifyTypeForRecovery = -1;

// Chooses the dialog that NTF_LOGIN_RELATED_DIALOG opens, so it must keep the number the listener
// knows.
constexpr int RegisterDialog = 2;
constexpr int CustomerService = 7;

}  // namespace

void LoginDialog::initView() {
  initBox({720, 550}, wideScale());
  initTitle("通行证登录");
  initContent();
  initMenu();
  initKey();
}

void LoginDialog::initContent() {
  add(container, createEditArea({.size = {520, 57},
                                 .text = account_,
                                 .placeHolder = "手机号/用户名",
                                 .tag = AccountBox,
                                 .maxLength = 18,
                                 .icon = "login/icon_user.png"}))
      .anchor(anchors::Left)
      .at(94, 350);
  // The box reaches from 94 to 614, and its last 50 are kept free of text for the show and hide
  // buttons, whose centre at 589 is the middle of that strip.
  add(container, createEditAreaPWD({.size = {520, 57},
                                    .text = password_,
                                    .placeHolder = "密码",
                                    .tag = PasswordBox,
                                    .maxLength = 16,
                                    .icon = "login/icon_pwd.png",
                                    .rightReserve = 50}))
      .anchor(anchors::Left)
      .at(94, 268);
  // Both buttons have the same place and one is visible at a time; the hide button starts hidden
  // because the password does.
  showButton_ =
      add(container, LabelButton::createClickedGrayButton("login/icon_show.png", [this] { onMenuClick(ShowPassword); }))
          .at(589, 268);
  hideButton_ =
      add(container, LabelButton::createClickedGrayButton("login/icon_hide.png", [this] { onMenuClick(HidePassword); }))
          .at(589, 268)
          .hidden();
}

void LoginDialog::initMenu() {
  BaseDialog::initMenu();
  const auto link = [this](const char* text, BUTTON button) {
    return LabelButton::createLabelButton(
        text, [this, button] { onMenuClick(button); }, palette::Mint, 28, false, false, 0, false);
  };
  MenuItem* signUp = add(container, link("注册账号", Register)).at(360, 180).visible(profile::isAccountEnabled());
  MenuItem* forgot = link("忘记密码？", ForgetPassword);
  // Leaves 64 between the two links whatever their widths: at 112 and 140 the first ends at 416
  // and this one, centred at 550, begins at 480. A hidden register link still counts, so this one
  // does not move.
  add(container, forgot).at(signUp->width() / 2 + 360 + 64 + forgot->width() / 2, 180);
  LabelButton* login = LabelButton::create(Green, "登 录", 240, [this] { onMenuClick(Login); });
  add(container, login).at(360, 40 + login->height() / 2);
}

void LoginDialog::onMenuClick(BUTTON button) {
  playClick();
  switch (button) {
    case Register:
      dispatchEvent("NTF_LOGIN_RELATED_DIALOG", RegisterDialog);
      // Going on to another dialog sends SHOW_DIALOG_REMOVE, while the cross sends
      // SHOW_DIALOG_CLOSE; keep them apart for their listeners.
      dispatchEvent("SHOW_DIALOG_REMOVE");
      return removeFromParent();
    // The dialog is not removed here, so after a wrong password the player can correct what he
    // typed.
    case Login: return dispatchEvent("EVT_COMMON_LOGIN", ValueMap{{"username", account_}, {"password", password_}});
    case ForgetPassword:
      dispatchEvent("NTF_SELECT_VERIFYTYPE", VerifyTypeForRecovery);
      dispatchEvent("SHOW_DIALOG_REMOVE");
      return removeFromParent();
    case ShowPassword:
    case HidePassword: {
      const bool shown = button == ShowPassword;
      showButton_->setVisible(!shown);
      hideButton_->setVisible(shown);
      engine::EditBox* box = getEditBox(PasswordBox);
      box->setPassword(!shown);
      // The text is set again after the mode has changed, so that the box shows the whole password
      // in its new form.
      box->setText(password_);
      return;
    }
  }
}

void LoginDialog::onClose(MenuItem* sender) {
  if (!sender) return;  // Only the cross closes it.
  playClick();
  dispatchEvent("SHOW_DIALOG_CLOSE");
  removeFromParent();
}

void LoginDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == AccountBox) account_ = text;
  if (tag == PasswordBox) password_ = text;
}

void LoginDialog::onLoginFailed(const Value& failure) {
  // A code outside the list cannot be cured by typing again, so the dialog goes.
  if (std::ranges::count(CountedFailures, failure["code"].asInt()) == 0) return removeFromParent();
  // The first two counted failures give 1 and 2 and return; the third gives 3 and goes on. The
  // count is not reset while the dialog lives, so each later one brings the panel again.
  if (++failures_ <= FailuresBeforeHelp) return;
  PromptTextClear(engine::stage().scene());
  showFailOptionPanel();
}

// Over the whole dialog, with its box where the dialog's is.
void LoginDialog::showFailOptionPanel() { addChild(FailOptionPanel::create()); }

void LoginDialog::onEnter() {
  BaseEditDialog::onEnter();
  app->localStorageModel->setShowLogin(true);
  // A failed validation leaves failures_ alone; just NTF_LOGIN_FAILED can raise it.
  addEventListener("NTF_LOGIN_VALIDATE_FALIED", [this](Event* event) { tip(event->value()["message"].asString()); });
  addEventListener("NTF_LOGIN_FAILED", [this](Event* event) { onLoginFailed(event->value()); });
  addEventListener("EVT_LOGIN_DIALOG_CLOSE", [this] { removeFromParent(); });
  addEventListener("NTF_LOGIN_PAUSE", [this] { removeFromParent(); });
}

void LoginDialog::onExit() {
  // The listeners capture this, so they are taken off before the dialog leaves the stage.
  removeAllEventListeners();
  app->localStorageModel->setShowLogin(false);
  BaseEditDialog::onExit();
}

bool FailOptionPanel::init() {
  // A clear layer leaves the login dialog visible around the box.
  if (!initWithColor(colors::Clear)) return false;
  initView();
  return true;
}

void FailOptionPanel::initView() {
  content_ = add(this, group({720, 420}))
                 .anchor(anchors::Center)
                 .at(win::center())
                 .scale(win::scaleFit * win::scaleExtra)
                 .cascading();
  add(content_, nineSlice("bg/bg_9_opacity_75.png", {720, 420})).centered();
  add(content_, label("账号密码多次输入错误，您可能需要以下操作", 26)).at(360, 350).color(palette::Figure);
  add(content_, createMenuItem("忘记密码/找回密码",
                               [] {
                                 playClick();
                                 dispatchEvent("NTF_SELECT_VERIFYTYPE", VerifyTypeForRecovery);
                                 // Removes the login dialog, and this panel with it as its child.
                                 // The event goes last, after the recovery has been asked for.
                                 dispatchEvent("EVT_LOGIN_DIALOG_CLOSE");
                               }))
      .at(360, 235);
  add(content_, createMenuItem("联系游戏客服",
                               [] {
                                 playClick();
                                 // Nothing is closed here: the panel and the login dialog both
                                 // stay.
                                 dispatchEvent("NTF_SHOW_MORE_MENU_RESULT", CustomerService);
                               }))
      .at(360, 110);
}

MenuItem* FailOptionPanel::createMenuItem(const std::string& text, MenuCallback callback) {
  // Called once for each state, as the normal and the pressed look have to be separate nodes.
  const auto look = [&](bool pressed) {
    Node* option = place(group({440, 98})).cascading();
    add(option, nineSlice("bg/bg_privy_select.png", {440, 98})).centered();
    add(option, label(text, 36)).centered();
    if (pressed) option->setColor(palette::Pressed);
    return option;
  };
  return menuItem(look(false), look(true), std::move(callback));
}

void FailOptionPanel::onTouchEnded(const Touch& touch) {
  // The point where the touch ends decides: a press begun outside but released on the box keeps
  // the panel.
  if (!content_->contains(touch.location)) removeFromParent();
}
