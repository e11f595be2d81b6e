/*
 * Turns one segment of rich text into a node made of a badge, a picture, a name or a picture with
 * one of these on it. The constructor picks the parts by type and content, and the first part
 * drawn fixes the node's size; later ones are placed within it. Colour cascades from the node, so
 * highlighting it tints its parts.
 */
#include "ui/richtext/RichCustomNode.h"

#include "ui/user/FamilyIcon.h"
#include "ui/user/MemberNameplateNode.h"
#include "web/ImageLoader.h"

namespace {

constexpr float FontSize = 26;
constexpr int OwnerAuthority = 1;

Size roomForBadge(const Node* badge) { return {badge->bounds().size.width + 5, Label::lineHeightOf(FontSize)}; }

}  // namespace

RichCustomNode::RichCustomNode(const QVRICHTEXT& segment) : segment_(segment) {
  place(this).cascading();
  // A member badge takes the place of any picture, and needs no text.
  if (segment_.customType == RICH_CUSTOM_VIP) {
    initMemberBadge();
  } else if (!segment_.image.empty()) {
    initPicture();
  }
  if (segment_.text.empty()) return;
  if (segment_.customType == RICH_CUSTOM_NICK) initName();
  if (segment_.customType == RICH_CUSTOM_FAMILY) initFamilyBadge();
}

void RichCustomNode::initMemberBadge() {
  MemberNameplateNode* badge = MemberNameplateNode::create();
  badge->updateNameplateFrame(segment_.vipType, segment_.vipLevel, segment_.vipYearFlag, segment_.vipMaxShowLevel);
  offerSize(roomForBadge(badge));
  add(this, badge).anchor(anchors::Center).centered();
}

void RichCustomNode::initPicture() {
  Sprite* picture = sprite(segment_.image);
  if (!picture) return;
  offerSize(picture->size());
  Node* holder = add(this, group(size())).cascading();
  add(holder, picture).centered();
  if (!segment_.imageUrl.empty()) {
    ImageLoader::getInstance()->loadImage(holder, segment_.imageUrl, anchors::BottomLeft, "", "", size());
  }
}

void RichCustomNode::initName() {
  Label* name = label(segment_.text, FontSize);
  offerSize(name->size());
  add(this, name).centered().color(segment_.color);
  add(this, nineSlice("bg/bg_fefeff.png", {name->width(), 1})).atFraction(anchors::Bottom, 0, 2).color(segment_.color);
}

void RichCustomNode::initFamilyBadge() {
  FamilyIcon* badge = FamilyIcon::create(segment_.text, segment_.familyLevel, segment_.familyBadgeType,
                                         FamilyIcon::Small, segment_.familyAuthority == OwnerAuthority);
  // Scaled before it is measured: a badge 100 wide asks for 80 + 5 = 85.
  badge->setScale(0.8f);
  offerSize(roomForBadge(badge));
  add(this, badge).anchor(anchors::Center).centered(-1.5f, 2);
}

// A zero size means that no part has come before. After a picture of 200 x 60, a name of 120 x 30
// leaves the size at 200 x 60.
void RichCustomNode::offerSize(Size offered) {
  if (size() == Size()) setSize(offered);
}
