/*
 * Keeps the last valid level and badge type, and redraws picture, text and colour together on each
 * change. The constructor goes through the same path, so the label's first font size is replaced
 * at once.
 */
#include "ui/user/FamilyIcon.h"

namespace {

struct Look {
  const char* picture;  // Of the level and the badge type.
  float fontSize;
  float textOffset;
};

constexpr Look NormalLook{"icon/family/icon_family_%d_%d.png", 46, 5};
constexpr Look SmallLook{"icon/family/icon_family_small_%d_%d.png", 28, 2};
constexpr Look OwnerLook{"icon/family/icon_family_owner_%d_%d.png", 28, -2};

constexpr int TopLevel = 5;
// Indexed by badge type, and its length is also the limit for valid types, so a new type needs a
// colour here as well as its pictures.
constexpr Color TextColorOfBadgeType[] = {{254, 90, 0}, palette::Figure};

}  // namespace

FamilyIcon::FamilyIcon(const std::string& text, int level, int badgeType, FamilyIconSize size, bool owner)
    : iconSize_(size) {
  place(this).cascading();
  picture_ = add(this, make<Sprite>()).anchor(anchors::BottomLeft);
  label_ = add(this, label("", NormalLook.fontSize));
  setTextLevel(text, level, badgeType, owner);
}

void FamilyIcon::setTextLevel(const std::string& text, int level, int badgeType, bool owner) {
  if (level >= 1 && level <= TopLevel) level_ = level;
  if (badgeType >= 0 && badgeType < std::ssize(TextColorOfBadgeType)) badgeType_ = badgeType;
  updateView(text, owner);
}

std::string FamilyIcon::getText() const { return label_->text(); }

void FamilyIcon::updateView(const std::string& text, bool owner) {
  // Ownership changes the look of the small badge alone; a normal one ignores it.
  const Look& look = iconSize_ == Normal ? NormalLook : owner ? OwnerLook : SmallLook;
  picture_->setPicture(str_format(look.picture, level_, badgeType_));
  // The node takes the size of the new picture before the label is centred in it.
  setSize(picture_->size());
  label_->setFontSize(look.fontSize);
  label_->setText(text);
  place(label_).centered(0, look.textOffset).color(TextColorOfBadgeType[badgeType_]);
}
