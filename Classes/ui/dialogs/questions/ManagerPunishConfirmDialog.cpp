/*
 * Asks for confirmation of a punishment, naming the player by nickname and id. The sentence is one
 * rich text with a nickname widget set between the words. Confirming sends the event named in the
 * record with the player's id, then closes.
 */
#include "ui/dialogs/questions/ManagerPunishConfirmDialog.h"

#include "Engine/widget/RichText.h"
#include "ui/user/VIPNickname.h"

using enum LabelButtonStyle;

void ManagerPunishConfirmDialog::initView() {
  initBox({660, 420}, win::scaleFitV2);
  initTitle("提示");
  addButtons(
      {{"取消", Green, [this](MenuItem* sender) { onClose(sender); }}, {"确定", Blue, [this] { onMenuCall(); }}});
  initContent();
  initKey();
}

void ManagerPunishConfirmDialog::initContent() {
  constexpr float TextWidth = 520;
  constexpr int HighestCrown = 7;
  const QVUSERSHOWINFO& player = info_.show;
  VIPNickname* nickname = VIPNickname::create(28, false, 0);
  nickname->updateData({player.userid, info_.nick, player.viptype, player.viplevel, player.yearflag}, HighestCrown);

  auto* text = make<engine::RichText>();
  text->addText("将对", colors::White, 28);
  text->addNode(nickname);
  text->addText(str_format("(%llu)实行【%s】处罚，确认对其处罚吗？", static_cast<unsigned long long>(player.userid),
                           info_.punishName.c_str()),
                colors::White, 28);
  // Only wrapping tells how many lines there are.
  const float lineHeight = text->height();
  // The first wrap serves to find the line count, and the second sets the height from it. The line
  // height was measured before wrapping: at 30 and three lines, the second wrap asks for 520 by
  // 90.
  text->wrap({TextWidth, 0}, 10);
  text->wrap({TextWidth, lineHeight * text->lineCount()}, 10);
  add(container, text).at(330, 220);
}

void ManagerPunishConfirmDialog::onMenuCall() {
  playClick();
  dispatchEvent(info_.punishEvent, info_.show.userid);
  // The click has already been played above, and onClose gets no sender.
  onClose(nullptr);
}
