/*
 * Shows one mail as a row with its icon, title, remaining days and a button, and reports a tap on
 * the button by the mail's id. initView() makes the lasting parts once, and update() fills them.
 * update() can run again for another mail, since it sets anew each part that depends on the mail.
 */
#include "features/mail/MailCell.h"

#include "app/Application.h"
#include "models/social/MailModel.h"
#include "ui/widgets/LabelButton.h"

namespace {

using enum LabelButtonStyle;

constexpr const char* UnreadBadge = "mail/icon_unread.png";

}  // namespace

MailCell* MailCell::create(const QVMAIL& mail) {
  auto* cell = make<MailCell>();
  return cell->init(mail) ? cell : nullptr;
}

bool MailCell::init(const QVMAIL& mail) {
  setSize(CellSize);
  initView();
  update(mail);
  return true;
}

void MailCell::initView() {
  add(this, nineSlice("bg/bg_round_0b6e60.png", {814, 120})).anchor(anchors::BottomLeft).at(0, 7);
  icon_ = add(this, group()).at(70, 67);
  title_ = add(this, label("", 30)).anchor(anchors::Left).at(140, 67).wrap(460);
  expiry_ = add(this, label("", 24)).at(704, 95);
  button_ = add(this, group()).at(704, 47);
}

std::string MailCell::expiryText(int daysLeft) {
  // 3 gives "3天后删除"; 0 and negative counts give "即将删除".
  return (daysLeft < 1 ? std::string("即将") : str_format("%d天后", daysLeft)) + "删除";
}

std::string MailCell::getIconFile(int64_t fromid) {
  if (fromid == 1) return "mail/icon_mail_1.png";
  if (fromid == 2) return "mail/icon_mail_2.png";
  return "mail/icon_mail_3.png";
}

void MailCell::update(const QVMAIL& mail) {
  // onOpen() reads the id from this copy, so the caller's mail need not outlive the call.
  mail_ = mail;
  // Both groups are emptied first, or a second update would lay its icon and button over the old
  // ones.
  icon_->removeAllChildren();
  button_->removeAllChildren();
  add(icon_, sprite(getIconFile(mail.fromid)));

  Menu* menu = add(button_, menuAtOrigin());
  const auto open = [this] { onOpen(); };
  if (mail.status != MailModel::Unread) {
    add(menu, LabelButton::createLabelButton("已查看", open, colors::White, 30, false, false, 0, true));
    expiry_->setColor(palette::Figure);
  } else {
    add(icon_, sprite(UnreadBadge)).at(35, 23);
    add(menu, LabelButton::create(Blue, "查看", 200, open)).scale(0.9F);
    expiry_->setColor(palette::Mint);
  }
  title_->setText(mail.title);
  expiry_->setText(expiryText(app->mailModel->getRemainDays(mail.outdate)));
  // This badge does not depend on the read state: a mail already read keeps it until its
  // attachment is taken.
  if (mail.hasattach && !mail.gotattach) add(button_, sprite(UnreadBadge)).scale(0.75F).at(85, 28);
}

void MailCell::onOpen() {
  playClick();
  dispatchEvent("EVT_MAIL_DETAIL", mail_.id);
}
