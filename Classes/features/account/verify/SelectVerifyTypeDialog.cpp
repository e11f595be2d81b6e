/*
 * Both buttons lead to choose(), which sends one event and closes the dialog. The pending action
 * decides which event: a bare notice per channel, or a record with the action, the choice and the
 * bound contact.
 */
#include "features/account/verify/SelectVerifyTypeDialog.h"

#include "app/Application.h"
#include "models/user/UserModel.h"
#include "records/Verification.h"

using enum LabelButtonStyle;

namespace {

enum VerifyType { ByPhone = 1, ByMail = 2 };

}  // namespace

void SelectVerifyTypeDialog::initView() {
  initBox({700, 480}, wideScale());
  add(container, label("请选择验证方式", 26))
      .anchor(anchors::BottomLeft)
      .at(80, dialogSize.height - 90)
      .color(palette::Figure);
  add(container, LabelButton::create(Green, "手机验证身份", 450, [this] { onMenuMobile(); }))
      .at(dialogSize.width / 2, dialogSize.height / 2 + 50);
  add(container, LabelButton::create(Blue, "邮箱验证身份", 450, [this] { onMenuEmailBox(); }))
      .at(dialogSize.width / 2, dialogSize.height / 2 - 60);
  initMenu();
  initKey();
}

void SelectVerifyTypeDialog::choose(bool byPhone) {
  playClick();
  if (action_ == ForgottenPassword) {
    dispatchEvent(byPhone ? "NTF_MOBILE_FINDPWD" : "NTF_EMAILBOX_FINDPWD");
  } else {
    const QVUSERINFO me = app->userModel->getMyUserInfo();
    // The number or address is taken from the user model at the press. The record is a local, so
    // listeners must copy what they keep.
    const QVVERIFYSELECTION choice{action_, byPhone ? ByPhone : ByMail, byPhone ? me.mobile : me.email};
    dispatchEvent("EVT_SELECT_VERIFYTYPE", &choice);
  }
  removeFromParent();
}
