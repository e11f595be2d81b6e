#pragma once

#include "ui/user/FamilyIcon.h"
#include "ui/user/Nickname.h"

// A player's name, after the badge of their family if they have one. Anchored at its centre.
class UserShowPanel : public Node {
 public:
  explicit UserShowPanel(Nickname* nickname);
  static UserShowPanel* create(const std::string& nick, int nickType, int fontSize, Color color, bool truncate) {
    return make<UserShowPanel>(Nickname::create(nick, nickType, fontSize, color, truncate));
  }

  void updateColor(Color color) { nickname_->updateColor(color); }
  void updateType(int nickType) { nickname_->updateType(nickType); }
  void updateNick(const std::string& nick);
  void setNickCutSize(float size);
  // For another player: drops the badge too.
  void updateAll(const std::string& nick, int nickType, Color color);
  // An empty name hides the badge. Beside a badge, a `cutSize` other than 0 becomes the name's.
  void updateFamily(const std::string& name, int level, int badgeType, bool owner, float cutSize = 0);

  Color getColor() const { return nickname_->getColor(); }
  float getFamilyIconWidth() const { return familyIcon_->isVisible() ? familyIcon_->bounds().size.width : 0; }

 private:
  void layOut();

  RefPtr<FamilyIcon> familyIcon_;
  RefPtr<Nickname> nickname_;
};
