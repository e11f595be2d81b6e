#pragma once

#include "ui/View.h"

// A family's badge: the picture of its level and badge type, with its short name on it.
class FamilyIcon : public Node {
 public:
  // The small one stands beside names, and looks different for the family's owner.
  enum FamilyIconSize { Normal = 0, Small = 1 };

  FamilyIcon(const std::string& text, int level, int badgeType, FamilyIconSize size, bool owner);
  static FamilyIcon* create(const std::string& text, int level, int badgeType, FamilyIconSize size, bool owner) {
    return make<FamilyIcon>(text, level, badgeType, size, owner);
  }

  // A level outside 1 to 5, or a badge type other than 0 or 1, leaves the last valid one.
  void setTextLevel(const std::string& text, int level, int badgeType, bool owner);
  // The text on the badge as it is drawn.
  std::string getText() const;

 private:
  void updateView(const std::string& text, bool owner);

  FamilyIconSize iconSize_;
  int level_ = 1;
  int badgeType_ = 0;
  RefPtr<Sprite> picture_;
  RefPtr<Label> label_;
};
