/*
 * Sets a nickname beside a family badge and sizes itself to hold both. The badge's visibility is
 * the only record of whether there is a family. Changes that can alter a width or the badge end in
 * layOut(), while colour and type go straight to the nickname.
 */
#include "ui/user/UserShowPanel.h"

UserShowPanel::UserShowPanel(Nickname* nickname) {
  place(this).anchor(anchors::Center).cascading();
  familyIcon_ = add(this, FamilyIcon::create("", 1, 0, FamilyIcon::Small, false)).scale(0.8f).hidden();
  nickname_ = add(this, nickname).anchor(anchors::Left);
  layOut();
}

void UserShowPanel::updateNick(const std::string& nick) {
  nickname_->updateNick(nick);
  layOut();
}

void UserShowPanel::setNickCutSize(float size) {
  nickname_->setNickCutSize(size);
  layOut();
}

void UserShowPanel::updateAll(const std::string& nick, int nickType, Color color) {
  nickname_->updateAll(nick, nickType, color);
  familyIcon_->setVisible(false);
  layOut();
}

void UserShowPanel::updateFamily(const std::string& name, int level, int badgeType, bool owner, float cutSize) {
  familyIcon_->setVisible(!name.empty());
  if (!name.empty()) {
    familyIcon_->setTextLevel(name, level, badgeType, owner);
    // The cut outlives the badge: hiding the badge later does not undo it.
    if (cutSize != 0) nickname_->setNickCutSize(cutSize);
  }
  layOut();
}

void UserShowPanel::layOut() {
  constexpr float Gap = 5;
  const bool hasBadge = familyIcon_->isVisible();
  // A badge 60 wide puts the name at 65, and a name 100 wide then makes the panel 165.
  const float nameX = hasBadge ? getFamilyIconWidth() + Gap : 0;
  setSize({nameX + nickname_->width(), hasBadge ? familyIcon_->bounds().size.height : nickname_->height()});
  nickname_->setPosition(nameX, height() / 2);
}
