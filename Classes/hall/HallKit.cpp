/*
 * Small helpers for the hall's views: pressed tints and buttons, stretched pictures, a passing
 * badge, the online check, click reports and the player's nameplate. They keep no state of their
 * own and read the player's data from the models of `app` at each call.
 */
#include "hall/HallKit.h"

#include "app/Application.h"
#include "models/session/RemoteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/TipSprite.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"

void setPressedLook(Node* node, bool pressed) {
  if (!node) return;
  // Without cascading, the tint would stay on the node itself and not reach its children.
  EffectUtil::setEnableRecursiveCascading(node, true);
  node->setColor(pressed ? palette::Pressed : colors::White);
}

MenuItem* darkeningButton(const std::function<Node*()>& face, MenuCallback callback) {
  // `face` runs twice, because the button needs two separate nodes, one for each look.
  Node* pressed = face();
  setPressedLook(pressed, true);
  return menuItem(face(), pressed, std::move(callback));
}

NineSlice* stretchedAcross(const std::string& picture, Size size) {
  const Size whole = pictureSize(picture);
  // For a picture 200 wide and 80 high the stretching part starts at x = 100, is 1 wide and takes
  // the full 80 of height.
  return nineSlice(picture, size, {whole.width / 2, 0, 1, whole.height});
}

Size pictureSize(const std::string& picture) {
  const engine::SpriteFrame* frame = engine::SpriteFrame::fromFile(picture);
  return frame ? frame->size() : Size();
}

void showTipBadge(Node* parent, int look, const std::string& text) {
  add(parent, TipSprite::create(look, text)).at(win::center()).scale(win::scaleFit)->showBriefly(0.5f, 1);
}

bool requireOnline() {
  if (app->remoteModel->isOnline()) return true;
  EventWrapper::dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  return false;
}

void reportClick(const std::string& path) { PlatformFunction::reportClickEvent(path); }

void showMyNickname(Nickname* nickname, MemberNameplateNode* nameplate, float gap) {
  const MemberModel& member = *app->memberModel;
  nickname->updateAll(app->userModel->getMyDisplayedInfo().nick, member.getMemberNickType(),
                      member.getMemberNickColor());
  nameplate->updateNameplateFrame(member.getMyMemberType(), member.getMyMemberLevel(), member.getYearMemberStatus(),
                                  member.getMaxShowLevel());
  // Measured only after updateAll, so that the nameplate follows the width of the new nick.
  const Rect nick = nickname->bounds();
  place(nameplate).anchor(anchors::Left).at(nick.right() + gap, nickname->y());
}
