/*
 * Builds the confirmation box, whose confirm button only announces EVT_MAIL_CLEAR_ALL and removes
 * the box, leaving the clearing to the event's listeners.
 */
#include "features/mail/MailClearAllDialog.h"

using enum LabelButtonStyle;

void MailClearAllDialog::initView() {
  constexpr Size Box{702, 478};
  initBox(Box, wideScale());
  initTitle("清空已读");
  initMenu();
  initKey();

  Label* first = add(container, label("清空邮件如有未领取物品会全部放入", 30))
                     .anchor(anchors::Top)
                     .at(Box.width / 2, Box.height - 160);
  // Wrapped to the first line's width, so both lines share their left and right edges.
  add(container, label("<我的道具>，确认全部清空吗？", 30))
      .anchor(anchors::Top)
      .at(Box.width / 2, Box.height - 210)
      .wrap(first ? first->width() : 0);
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(Blue, "取消", 250, [this](MenuItem* sender) { onClose(sender); }))
      .anchor(anchors::Right)
      .at(Box.width / 2 - 37, 93);
  add(menu, LabelButton::create(Green, "确认清空", 250,
                                [this] {
                                  playClick();
                                  // Sent before the removal, which may destroy this dialog and the
                                  // lambda with it.
                                  dispatchEvent("EVT_MAIL_CLEAR_ALL");
                                  removeFromParent();
                                }))
      .anchor(anchors::Left)
      .at(Box.width / 2 + 37, 93);
}
