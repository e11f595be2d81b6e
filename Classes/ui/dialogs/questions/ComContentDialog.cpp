/*
 * Asks a question whose two buttons act by the type in the content record. initView takes the
 * captions from the record but writes the chat-report title and lines; the record's own texts
 * appear only once setContent is called. For a chat report, the user must be set before the player
 * confirms, or the id is still 0.
 */
#include "ui/dialogs/questions/ComContentDialog.h"

#include "Net/Socket/Services/TableService.h"
#include "app/Application.h"
#include "config/Settings.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/table/PrivyModel.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

ComContentDialog* ComContentDialog::create() {
  // Gives no title or lines, so a dialog made this way relies on the texts that initView writes
  // and should not get a setContent call.
  return create(
      {.cancelText = "取消", .confirmText = "确认举报", .type = COMMONCONTENT::kReportChat, .twoButtons = true});
}

void ComContentDialog::initView() {
  initFrame({700, 480});
  title_ = initHeading(tallHeading("温馨提示"));
  lines_[0] = add(box, label("点击【确认举报】将向系统提交举报请求，", 30)).wrap(600).at(0, 70);
  lines_[1] = add(box, label("多人举报对方将会被禁言。", 30)).wrap(600).at(0, 20);
  lines_[2] = add(box, label("恶意举报会被系统记录，严重将会被封号。", 30)).wrap(600).at(0, -30);

  // A lone button goes to the middle; a pair sits at -150 and 150.
  const float x = content_.confirmText.empty() || content_.cancelText.empty() ? 0 : 150;
  if (!content_.confirmText.empty())
    confirmButton_ = addButton(content_.confirmText, Blue, {-x, -150}, [this] { confirm(); });
  if (!content_.cancelText.empty())
    cancelButton_ = addButton(content_.cancelText, Green, {x, -150}, [this] { cancel(); });
  initMenu();
  initKey();
}

// Needs the labels that initView creates, so it must run after it.
void ComContentDialog::setContent() {
  title_->setText(content_.title);
  lines_[0]->setText(content_.line1);
  lines_[1]->setText(content_.line2);
  lines_[2]->setText(content_.line3);
  if (content_.type == COMMONCONTENT::kPrivy) lines_[1]->setAlign(Align::Center);
  // Hides cancel and centres confirm even if the record has captions for both.
  if (!content_.twoButtons) {
    place(cancelButton_).hidden();
    place(confirmButton_).at(0, -150);
  }
}

void ComContentDialog::confirm() {
  playClick();
  switch (content_.type) {
    case COMMONCONTENT::kReportChat:
      // A player whom the chat model does not count as reportable gets no report, only a toast.
      // The dialog closes in both cases.
      if (app->chatModel->isReportable(reportedUserId_)) {
        app->tableService->SendReportChat(reportedUserId_);
      } else {
        toast("该玩家当前未发言，请勿恶意举报。", 345);
      }
      break;
    case COMMONCONTENT::kGoodComment:
      dispatchEvent("NTF_GET_GOODCOMMON_MONEY");
      PlatformFunction::openCurrentAppInAppMarket(settings::MARKET_ADDRESS());
      break;
    case COMMONCONTENT::kPrivy: dispatchEvent("NTF_TIP_CHARGE"); break;
  }
  removeFromParent();
}

// Cancelling is not always a plain "no": for kRecordClear and kPrivy this button sends an event of
// its own.
void ComContentDialog::cancel() {
  playClick();
  if (content_.type == COMMONCONTENT::kRecordClear) dispatchEvent("EVT_USE_RECORDCLEAR_PROP");
  if (content_.type == COMMONCONTENT::kPrivy) {
    dispatchEvent("EVT_PRIVY_WATCHGAME", ValueMap{{"privyid", app->privyModel->getPrivyId()}, {"password", ""}});
  }
  removeFromParent();
}

// Only the cross leaves a private table; the back key just closes.
void ComContentDialog::onClose(MenuItem* sender) {
  FramedDialog::onClose(sender);
  if (sender && content_.type == COMMONCONTENT::kPrivy && app->gameModel->isInGame()) dispatchEvent("EVT_EXIT_GAME");
}

void ComContentDialog::onTouchEnded(const Touch& touch) {
  // Bypasses onClose, so a tap outside sends no EVT_EXIT_GAME, even at a private table.
  if (!container->contains(touch.location)) removeFromParent();
}
