#include "features/exchange/ExchangeCodeDialog.h"

#include "app/Application.h"
#include "models/shop/ExchangeModel.h"
#include "ui/amounts/PropPane.h"
#include "ui/overlays/WaitingLayer.h"
#include "util/InputChecks.h"
#include "util/MusicUtil.h"

using enum LabelButtonStyle;

namespace {

constexpr Size BoxSize{702, 475};
constexpr Size CodeBoxSize{424, 53};
constexpr float FieldY = 268;
constexpr float ButtonBottom = 40;

void hideWaiting() { WaitingLayer::sharedInstance()->hide(); }

}  // namespace

void ExchangeCodeDialog::initView() {
  initBox(BoxSize, wideScale());
  initTitle("兑换");
  initContent();
  initMenu();
  initKey();
}

void ExchangeCodeDialog::initContent() {
  initInput();
  initInfo();
  input_->setVisible(true);
  rewards_->setVisible(false);
}

void ExchangeCodeDialog::initInput() {
  input_ = add(container, group()).anchor(0, 0).at(0, 0);
  add(input_, label("兑换码：", 26)).anchor(anchors::Left).at(84, FieldY);
  add(input_, createEditArea({.size = CodeBoxSize,
                              .text = code_,
                              .placeHolder = "请输入兑换码",
                              .tag = CodeBox,
                              .maxLength = MaxCodeLength,
                              .icon = "login/icon_edit.png"}))
      .anchor(anchors::Left)
      .at(190, FieldY);
  LabelButton* next = LabelButton::create(Green, "下一步", 307, [this] { onMenuNext(); });
  add(input_, menuAtOrigin({next})).at(0, 0);
  place(next).at(BoxSize.width / 2, ButtonBottom + next->height() / 2);
}

void ExchangeCodeDialog::initInfo() { rewards_ = add(container, group()).at(0, 0); }

void ExchangeCodeDialog::updateInfo(const std::vector<QVPROPNUM>& props) {
  rewards_->removeAllChildren();
  add(rewards_, label("您将兑换得到：", 26)).anchor(anchors::BottomLeft).at(84, 314);
  add(rewards_, PropPane::create(props, 636)).anchor(anchors::Top).at(BoxSize.width / 2, 268);
  LabelButton* last = LabelButton::create(Blue, "上一步", 240, [this] { onMenuLast(); });
  LabelButton* confirm = LabelButton::create(Green, "确认兑换", 240, [this] { onMenuConfirm(); });
  add(rewards_, menuAtOrigin({last, confirm})).at(0, 0);
  const float y = ButtonBottom + last->height() / 2;
  place(last).at(BoxSize.width / 2 - 152, y);
  place(confirm).at(BoxSize.width / 2 + 152, y);
}

void ExchangeCodeDialog::onEnter() {
  addEventListener("NTF_GET_EXCHANGE_CODE_FINISH", [this] {
    hideWaiting();
    input_->setVisible(false);
    updateInfo(app->exchangeModel->getExchangeCodeProps());
    rewards_->setVisible(true);
    enterSceneAnimation();
  });
  addEventListener("NTF_GET_EXCHANGE_CODE_FAILED", hideWaiting);
  addEventListener("NTF_CONFIRM_EXCHANGE_CODE_FINISH", [this] {
    hideWaiting();
    util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
    tip("兑换成功");
    removeFromParent();
  });
  addEventListener("NTF_CONFIRM_EXCHANGE_CODE_FAILED", [this](Event* event) {
    hideWaiting();
    if (event->hasPayload()) tip(event->value().asString());
  });
  BaseEditDialog::onEnter();
}

void ExchangeCodeDialog::onExit() {
  removeAllEventListeners();
  BaseEditDialog::onExit();
}

void ExchangeCodeDialog::updateEditBoxInput(int tag, const std::string& text) {
  if (tag == CodeBox) code_ = text;
}

// Blanks and control characters are refused here, untrimmed; letters of any script pass.
void ExchangeCodeDialog::onMenuNext() {
  playClick();
  if (code_.empty()) return tip("兑换码不能为空");
  if (HasSpecialChars(code_)) return tip("兑换码不能包含空格或特殊字符");
  dispatchEvent("EVT_GET_EXCHANGE_CODE_VERIFY", code_);
}

void ExchangeCodeDialog::onMenuLast() {
  playClick();
  rewards_->setVisible(false);
  input_->setVisible(true);
  enterSceneAnimation();
}

void ExchangeCodeDialog::onMenuConfirm() {
  playClick();
  dispatchEvent("EVT_GET_EXCHANGE_CODE_CONFIRM");
}
