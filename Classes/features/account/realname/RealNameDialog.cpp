#include "features/account/realname/RealNameDialog.h"

#include "app/Application.h"
#include "models/user/UserModel.h"

using enum LabelButtonStyle;

namespace {

enum Status { Verified = 2, Failed = 3 };
constexpr int AfterSubmission = 1;  // Of "NTF_REALNAME_FINISH"; the others follow a refresh of the record.

}  // namespace

void RealNameDialog::initView() {
  record_ = app->userModel->getRealName();
  const bool verified = record_.status == Verified;
  // The verified record needs no room for the form's words under its title.
  initBox(verified ? Size{FormSize.width, FormSize.height - TitleRoom} : FormSize, wideScale());
  // The boxes start with the record's values, or with what was entered when the record has none.
  if (!record_.id.empty()) id_ = record_.id;
  if (!record_.name.empty()) name_ = record_.name;
  initTipDesc();
  if (record_.status == Failed && !record_.desc.empty()) {
    firstTip_.clear();
    secondTip_.clear();
    add(container, label(str_format("*认证失败（%s），请重新填写。", record_.desc.c_str()), 22))
        .anchor(anchors::Left)
        .at(52, (dialogSize.height - TitleRoom) / 2 + 100)
        .color(palette::Figure);
  }
  verified ? initSuccess() : initContent();
  initMenu();
  if (!std::exchange(keyed_, true)) initKey();
}

void RealNameDialog::initContent() {
  initEditContent();
  addPolicyLink();
  add(container, LabelButton::create(Green, "提交信息", 250, [this] { onMenuSubmit(); })).at(dialogSize.width / 2, 100);
}

void RealNameDialog::initSuccess() {
  initTitle("实名认证");
  add(container, sprite("bg/bg_tick.png")).at(194, 304);
  add(container, label("已实名认证", 48)).anchor(anchors::Left).at(278, 290);
  add(container, label(str_format("真实姓名：%s", record_.name.c_str()), 30)).anchor(anchors::BottomLeft).at(62, 165);
  add(container, label(str_format("身份证号：%s", record_.id.c_str()), 30)).anchor(anchors::BottomLeft).at(62, 110);
}

void RealNameDialog::onMenuSubmit() {
  playClick();
  if (!isValidRealName(name_) || !isValidId(id_)) return;
  const QVREALNAME submitted{.id = id_, .name = name_};
  dispatchEvent("EVT_REALNAME_AUTH", &submitted);
}

// A failure is shown with its reason, and the entered values to correct.
void RealNameDialog::onRealNameAuthFinish(int kind) {
  if (kind != AfterSubmission) return;
  if (app->userModel->getRealName().status != Failed) return removeFromParent();
  container->removeFromParent();
  initView();
}

void RealNameDialog::onClose(MenuItem* sender) {
  if (!sender) return;
  if (!pending_.name.empty()) dispatchEvent(pending_.name, pending_.values);
  RealNameBaseDialog::onClose(sender);
}

void RealNameDialog::onEnter() {
  RealNameBaseDialog::onEnter();
  addEventListener("NTF_REALNAME_FINISH", [this](Event* event) { onRealNameAuthFinish(event->value().asInt()); });
}

void RealNameDialog::onExit() {
  removeAllEventListeners();
  RealNameBaseDialog::onExit();
}
