/*
 * Shows the card of a finished login and times its departure. initView() fills it once from the
 * models, and onUpdateUserInfo() renews only the nickname when the player's record changes.
 * onEnter() starts the entrance and the two-second sequence; onExit() stops whatever of it still
 * runs.
 */
#include "features/account/login/LoginSuccessDialog.h"

#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "models/session/RemoteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "ui/user/Avatar.h"
#include "ui/user/VIPNickname.h"
#include "util/EffectUtil.h"

namespace {

constexpr float ShownSeconds = 2;
constexpr float FaceWidth = 165;

// The outside and guest routes are asked first; what remains is shown by its user name.
std::string accountKind() {
  const RemoteModel* remote = app->remoteModel;
  if (remote->isGuestLogin()) return "游客账号";
  if (remote->isWeChatLogin()) return "微信账号";
  if (remote->isAppleLogin()) return "苹果账号";
  return app->userModel->getUserName();
}

}  // namespace

bool LoginSuccessDialog::init() {
  if (!initWithColor(colors::Clear)) return false;
  initView();
  // The handler is empty, so Back does not close the card.
  listenToBackKey([] {});
  return true;
}

void LoginSuccessDialog::initView() {
  const QVUSERINFO me = app->userModel->getMyUserInfo();
  content_ = add(this, group({450, 405}))
                 .anchor(anchors::Center)
                 .at(win::center())
                 .scale(win::scaleFit * win::scaleExtra)
                 .cascading();
  add(content_, nineSlice("bg/bg_9_opacity_75.png", {450, 300})).anchor(anchors::Bottom).at(225, 0);

  engine::Clipper* face = add(content_, make<engine::Clipper>(sprite("bg/bg_shade_circle_160.png"))).at(225, 320);
  face->setAlphaThreshold(0);
  Avatar* avatar = add(face, Avatar::create(me.avatar, me.avatarurl));
  // Scales any picture to the same width: one 110 wide gets 1.5. The check avoids dividing by a
  // width of zero.
  if (avatar->width() > 0) avatar->setScale(FaceWidth / avatar->width());
  Sprite* ring = add(content_, sprite("bg/bg_frame_circle_160.png")).at(225, 320);
  if (ring && app->userModel->getManagerValid()) {
    add(ring, sprite("icon/icon_manager.png")).at(146, 130);
  }

  nickname_ = add(content_, VIPNickname::create(28, false, 0)).anchor(anchors::Center).at(225, 210);
  // Needs nickname_, so it follows its creation.
  onUpdateUserInfo();
  add(content_, label(accountKind(), 28)).at(225, 165);

  Sprite* tick = add(content_, sprite("icon/icon_switch_succeed.png")).at(145, 75);
  // Starts 20 past the tick's right edge: a tick 60 wide puts the text at 145 + 30 + 20 = 195.
  add(content_, label("登录成功", 36))
      .anchor(anchors::Left)
      .at(145 + (tick ? tick->width() / 2 : 0) + 20, 75)
      .color(palette::Figure);
}

void LoginSuccessDialog::onUpdateUserInfo() {
  const QVMEMBERINFO member = app->memberModel->getMemberInfo();
  const QVUSERINFO me = app->userModel->getMyUserInfo();
  nickname_->updateData({me.id, me.nick, member.viptype, member.viplevel, member.yearflag},
                        app->memberModel->getMaxShowLevel());
}

void LoginSuccessDialog::delayRemove() {
  // The event goes out before the card is removed, since removal ends the sequence through
  // onExit(). A touch that removes the card earlier stops it too, and then GoneEvent is not sent.
  runAction(act::sequence({act::delay(ShownSeconds), act::call([] { dispatchEvent(GoneEvent); }), act::removeSelf()}));
}

void LoginSuccessDialog::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_MY_INFO_UPDATE", [this] { onUpdateUserInfo(); });
  EffectUtil::doDialogEntrance(this, Shade.a, content_);
  delayRemove();
}

void LoginSuccessDialog::onExit() {
  removeAllEventListeners();
  stopAllActions();
  ModalLayer::onExit();
}
