/*
 * Sets a user name in two steps, each a dialog of its own. The first collects the name and passes
 * it on by event if it is valid; the second shows it again and either submits it or goes back. The
 * dialogs know each other only through events, and the name travels as the event's value.
 */
#include "features/account/safety/UserNameDialogs.h"

#include "features/account/consent/PolicyLinks.h"

using enum LabelButtonStyle;

namespace {

constexpr const char* Rule = "6-18位字母、数字组合，以字母开头";
constexpr int NameBox = 1;

}  // namespace

void ModifyUserNameDialog::initView() {
  initBox({694, 535}, wideScale());
  initTitle("设置用户名");
  const float w = dialogSize.width;
  Label* first =
      add(container, label("您当前账号暂未设置用户名，设置成功后", 26)).anchor(anchors::Bottom).at(w / 2, 332);
  // The first line is centred, and this one starts at its left edge, so the two read as one
  // paragraph.
  add(container, label("可使用该用户名登录。", 26)).anchor(anchors::BottomLeft).at(w / 2 - first->width() / 2, 285);
  add(container,
      createEditArea(
          {.size = {490, 57}, .placeHolder = Rule, .tag = NameBox, .maxLength = 18, .icon = "login/icon_user.png"}))
      .at(w / 2, 230)
      .anchor(anchors::Center);
  add(container, LabelButton::create(Green, "确认设置", 240, [this] { onMenuModify(); })).at(w / 2, 75);
  initMenu();
  initKey();
}

void ModifyUserNameDialog::onMenuModify() {
  playClick();
  // A name that fails the check leaves the dialog open with the text as typed.
  if (!validateStrictUserName(name_, true)) return;
  dispatchEvent("NTF_MODIFY_USERNAME_CONFIRM", name_);
  removeFromParent();
}

void ModifyUserNameDialog::editBoxEditingDidBegin(engine::EditBox* box) { box->setPlaceholder(Rule); }

void ModifyUserNameConfirmDialog::initView() {
  initBox({694, 500});
  initTitle("设置用户名");
  const float w = dialogSize.width, h = dialogSize.height;
  Label* lineA = add(container, label("设置成功后可通过用户名或注册手机号登录，", 26)).at(w / 2, h - 215);
  // Line A is centred and wider than the rest, so its left edge serves as the margin of the lines
  // below.
  const float left = w / 2 - lineA->width() / 2;
  Label* lineB = add(container, label("你当前设置用户名为：", 26)).anchor(anchors::Left).at(left, h - 165);
  add(container, label(name_, 26)).anchor(anchors::Left).at(lineB->bounds().right(), h - 165).color(palette::Figure);
  add(container, label("是否确认提交？", 26)).anchor(anchors::Left).at(left, h - 265);
  add(container, LabelButton::create(Green, "确认提交", 250, [this] { onMenuCall(Submit); })).at(w / 2, 75);
  add(container, policy::createLink("返回设置", 26, [this] { onMenuCall(BackToEditing); }))
      .anchor(anchors::Right)
      .at(w - 30, 75);
  initMenu();
  initKey();
}

void ModifyUserNameConfirmDialog::onMenuCall(Type type) {
  playClick();
  // Submitting does not close the dialog: it stays until NTF_MODIFY_USERNAME_FINISH arrives, so
  // the player can still go back if that does not come.
  if (type == Submit) return dispatchEvent("EVT_ACCOUNT_SETUPREFID", name_);
  dispatchEvent("NTF_MODIFY_USERNAME");
  removeFromParent();
}

void ModifyUserNameConfirmDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_MODIFY_USERNAME_FINISH", [this] { removeFromParent(); });
}

void ModifyUserNameConfirmDialog::onExit() {
  // The listener captures this, so it must not outlive the dialog's time on the scene.
  removeAllEventListeners();
  BaseDialog::onExit();
}
