/*
 * Shows a nameplate picture chosen by member type, level and year flag, and sizes the node to it.
 * High year members get a looping animation cut to the plate's outline, and a crown can be added
 * from a given level on. The order is plate, shimmer, crown, because the first two steps clear the
 * children.
 */
#include "ui/user/MemberNameplateNode.h"

#include "Engine/animation/Armature.h"
#include "Engine/scene/Clipper.h"
#include "config/Nameplates.h"
#include "models/user/MemberModel.h"

namespace {

constexpr int FirstShimmeringLevel = 9;

}  // namespace

MemberNameplateNode::MemberNameplateNode() : Node({46, 24}) { place(this).cascading(); }

Sprite* MemberNameplateNode::getNameplateFrame(int memberType, int level, int yearFlag) {
  const std::string picture = config::getMemberNameplate(memberType, level, yearFlag);
  return picture.empty() ? nullptr : sprite(picture);
}

void MemberNameplateNode::updateNameplateFrame(int memberType, int level, int yearFlag, int maxShowLevel) {
  const std::string picture = config::getMemberNameplate(memberType, level, yearFlag);
  updateNameplateFrame(picture);
  if (picture.empty()) return;
  if (memberType == MemberModel::YearMember && level >= FirstShimmeringLevel) showShimmer(picture, level);
  // A limit of 0 means no crown. Otherwise the limit itself counts: level 8 with a limit of 8 is
  // crowned.
  if (maxShowLevel != 0 && level >= maxShowLevel) {
    Sprite* crown = add(this, sprite(config::getMemberNameplateCrown())).atFraction(anchors::TopRight, -2, -2);
    if (memberType == MemberModel::NoMember) place(crown).gray();
  }
}

void MemberNameplateNode::updateNameplateFrame(const std::string& picture) {
  removeAllChildren();
  Sprite* plate = picture.empty() ? nullptr : sprite(picture);
  setSize(plate ? plate->size() : Size());
  add(this, plate).centered();
}

// Replaces the plain plate but relies on the size it gave the node. The picture serves as the
// stencil, so the animation shows only where the plate is more than half opaque. Level 9 has a
// movement of its own, and higher levels share another.
void MemberNameplateNode::showShimmer(const std::string& picture, int level) {
  removeAllChildren();
  engine::Clipper* outline = add(this, make<engine::Clipper>(sprite(picture))).centered().cascading();
  outline->setAlphaThreshold(0.5f);
  const char* movement = level == FirstShimmeringLevel ? "Animation2" : "Animation3";
  add(outline, engine::playingArmature("anim_9years", movement, 0.5f, engine::Armature::Loop::Forever));
}
