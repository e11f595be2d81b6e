/*
 * Builds a row from a user's record: the name, the badge, then the number in brackets. The node's
 * own width serves as the cursor, since append() sets each piece at the right edge and then widens
 * the node, so the order of the calls is the order on screen.
 */
#include "ui/user/VIPNickname.h"

#include "models/user/MemberModel.h"
#include "ui/user/MemberNameplateNode.h"

Nickname::Type VIPNickname::getNicknameType(int memberType) {
  return MemberModel::isMemberType(memberType) ? Nickname::Colored : Nickname::Plain;
}

Color VIPNickname::getNicknameColor(int memberType, int level) {
  return MemberModel::getMemberNickColor(memberType, level);
}

void VIPNickname::updateData(const QVCOMMONVIPINFO& info, int maxShowLevel) {
  constexpr float GapAfterName = 10;
  removeAllChildren();
  const Color color = getNicknameColor(info.viptype, info.viplevel);
  nickname_ = add(this, Nickname::create(info.nick, getNicknameType(info.viptype), fontSize_, color, true))
                  .anchor(anchors::BottomLeft);
  if (cutSize_ > 0) nickname_->setNickCutSize(cutSize_);
  // The gap counts as part of the width: a name 80 wide makes it 90, where the badge then starts.
  setSize({nickname_->width() + GapAfterName, nickname_->height()});

  MemberNameplateNode* badge = MemberNameplateNode::create();
  // Must come before append(), which reads the badge's width.
  badge->updateNameplateFrame(info.viptype, info.viplevel, info.yearflag, maxShowLevel);
  append(badge);
  if (showId_) append(place(label("（" + std::to_string(info.userid) + "）", fontSize_)).color(color));
}

// Recolours the name alone, until the next updateData() builds it anew.
void VIPNickname::updateNickColor(Color color) {
  if (!nickname_) return;
  nickname_->updateType(Nickname::Colored);
  nickname_->updateColor(color);
}

void VIPNickname::append(Node* node) {
  add(this, node).anchor(anchors::Left).atFraction(anchors::Right);
  setSize({width() + node->width(), height()});
}
