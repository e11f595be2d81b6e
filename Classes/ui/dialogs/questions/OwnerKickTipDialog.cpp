/*
 * Shows why the ordinary kick failed and what the owner's kick costs, then sends that kick or
 * drops it. The reason comes from the code kept in the shared kick model, the price and the target
 * from the dialog's own record. Both buttons end in onClose(), which wipes the model's pending
 * kick.
 */
#include "ui/dialogs/questions/OwnerKickTipDialog.h"

#include "Net/Socket/Services/TableService.h"
#include "app/Application.h"
#include "models/table/KickUserModel.h"

using enum LabelButtonStyle;

void OwnerKickTipDialog::initView() {
  initBox({748, 500}, wideScale());
  initTitle("房主特权", 47);
  initMenu();
  addButtons(
      {{"我再想想", Green, [this](MenuItem* sender) { onClose(sender); }}, {"使用特权", Blue, [this] { onKick(); }}},
      70, 240, 80);
  initContent();
  initKey();
}

void OwnerKickTipDialog::initContent() {
  const std::string reason =
      KickUserModel::getKickCodeReason(app->kickUserModel->getOwnerKickCode())["desc"].asString();
  // Added in 64 bits so that two large counts cannot overflow the sum; 2 common and 1 extra read
  // as 3 cards.
  const int cards = static_cast<int>(int64_t{kick_.commonnum} + kick_.extranum);
  Label* refusal = place(label(str_format("踢人失败：%s", reason.c_str()), 28)).wrap(608);
  Label* offer =
      place(label(str_format("房主特权：您是房主，可直接消耗%d张踢人卡踢走TA，是否使用特权？", cards), 28)).wrap(608);

  // Tall enough for both texts with 20 between them: 68 and 34 high give 122.
  Node* holder =
      add(container, group({608, offer->height() + 20 + refusal->height()})).anchor(anchors::Center).at(374, 270);
  add(holder, refusal).anchor(anchors::Top).atFraction(anchors::Top);
  add(holder, offer).anchor(anchors::BottomLeft).color(palette::Figure);
}

void OwnerKickTipDialog::onKick() {
  playClick();
  app->tableService->SendOwnerKickUser(kick_.userid);
  onClose(nullptr);
}

void OwnerKickTipDialog::onClose(MenuItem* sender) {
  app->kickUserModel->setKickUserId(0);
  app->kickUserModel->setOwnerKickCode(0);
  BaseDialog::onClose(sender);
}
