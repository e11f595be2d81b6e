/*
 * Puts the amount won into a question and, on a yes, sends the whole deposit record as an event.
 */
#include "ui/dialogs/questions/MammonTipDialog.h"

using enum LabelButtonStyle;

void MammonTipDialog::initView() {
  initBox({672, 400}, wideScale());
  initTitle("提示", 50);
  // One amount fills both slots, as beans turn into notes one for one: 500 beans read as 500
  // notes.
  const std::string question =
      str_format("拜财神会将本局所赢的%d豆转换成%d银票存入，待存满之后即可开奖。确认是否存入拜财神？",
                 deposit_.winmoney, deposit_.winmoney);
  add(container, label(question, 26)).wrap(520).centered(10, 20);
  addButtons(
      {{"再想想", Blue, [this](MenuItem* sender) { onClose(sender); }}, {"拜财神", Green, [this] { onMenuCall(); }}});
  initMenu();
  initKey();
}

void MammonTipDialog::onMenuCall() {
  playClick();
  // Points at a member, so the dialog must not be removed before this returns.
  dispatchEvent("EVT_MAMMON_DEPOSIT", &deposit_);
  removeFromParent();
}
