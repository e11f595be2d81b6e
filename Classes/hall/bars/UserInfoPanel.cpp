/*
 * Holds two views of the player, one for online and one for offline, and shows exactly one of
 * them. Both are built once in init; after that checkOnline only switches their visibility and
 * updateUserInfo fills in the head, nick and nameplates. An info notice does both, and the first
 * filling is handed to the work queue when the panel enters. Taps on the head, the beans and the
 * login button leave as events.
 */
#include "hall/bars/UserInfoPanel.h"

#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/session/RemoteModel.h"
#include "models/user/NameplateModel.h"
#include "models/user/UserModel.h"
#include "ui/amounts/CurrencyPanel.h"
#include "ui/user/Avatar.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/Nickname.h"
#include "ui/user/PersonalNameplate.h"
#include "ui/widgets/LabelButton.h"
#include "util/CWorkQueue.h"

namespace {

constexpr float AvatarWidth = 79.5f;

}  // namespace

bool UserInfoPanel::init() {
  initLoginedView();
  initUnloginedView();
  // Comes after both views are built, because checkOnline uses them without a test.
  checkOnline();
  return true;
}

void UserInfoPanel::onEnter() {
  Node::onEnter();
  addEventListener("NTF_MY_INFO_UPDATE", [this] {
    updateUserInfo();
    checkOnline();
  });
  app->workQueue->PushItem(this, &UserInfoPanel::delayShowUserInfo);
}

void UserInfoPanel::onExit() {
  removeEventListener("NTF_MY_INFO_UPDATE");
  Node::onExit();
}

void UserInfoPanel::checkOnline() {
  const bool online = app->remoteModel->isOnline();
  loginedView_->setVisible(online);
  unloginedView_->setVisible(!online);
}

// In view units: the view is scaled by the fit factor.
void UserInfoPanel::initLoginedView() {
  const float f = win::scaleFit;
  // The view's own scale is divided out here, so that lengths come out right on the screen. With
  // scaleX 1.2 and a fit of 0.8, sx is 1.5, and 18 * 1.5 = 27 view units are drawn as 21.6, which
  // is 18 * 1.2.
  const float sx = win::scaleX / f;
  const float sy = win::scaleY / f;
  const float H = win::height() / f;
  loginedView_ = add(this, group()).scale(f);

  // The face, its frame and its caption lie on their button, which a tap anywhere on them presses.
  const Vec2 corner{18 * sx, H - 6 * sy};
  Sprite* frame = sprite("bg/bg_user.png");
  // Without the picture the button keeps a size of 96 by 96, so it can still be tapped and the
  // texts beside it keep their distance.
  const Size frameSize = frame ? frame->size() : Size{96, 96};
  MenuItem* hotZone =
      place(menuItem(group(frameSize), group(frameSize), [this] { onAvatar(); })).anchor(anchors::TopLeft).at(corner);
  add(loginedView_, menuAtOrigin({hotZone}));
  if (frame) add(hotZone, frame).anchor({0, 0}).at(0, 0);

  add(loginedView_, CurrencyPanel::create(
                        "bg/bg_qdou_green.png", CurrencyPanel::TYPE_BEAN, 230, true, [this] { onCharge(); }, -10, true,
                        true, true))
      .anchor(anchors::Left)
      .at(10 * sx + frameSize.width + 6, H - 70 * sy);

  // The head, caption strip and personal nameplate hang on the frame. Without it they are not
  // made, which is why updateUserInfo tests their pointers.
  if (frame) {
    avatar_ = add(frame, Avatar::create()).centered();
    // Scaled by width, so any picture size gives the same head: one 159 wide gets a scale of 0.5.
    if (avatar_) avatar_->setScale(AvatarWidth / avatar_->width());
    NineSlice* strip = add(frame, nineSlice("bg/bg_000000.png", {AvatarWidth, 22}))
                           .opacity(180)
                           .anchor(anchors::Bottom)
                           .at(frameSize.width / 2, 5);
    if (strip) add(strip, label("个人中心", 20)).centered().scale(0.8f);
    personalNameplate_ = add(frame, PersonalNameplate::create()).scale(0.77f).anchor(anchors::Center).at(5, 75);
  }
  nickname_ = add(loginedView_, Nickname::create("未登录", Nickname::Colored, 24, colors::White, true))
                  .anchor(anchors::Left)
                  .at(10 * sx + frameSize.width + 12, H - frameSize.height / 3);
  // Gets no position here; updateUserInfo hands it to showMyNickname together with the nick and a
  // gap.
  memberNameplate_ = add(loginedView_, MemberNameplateNode::create()).anchor(anchors::Left);
}

void UserInfoPanel::initUnloginedView() {
  const float f = win::scaleFit;
  unloginedView_ = add(this, group()).scale(f);
  MenuItem* login = place(LabelButton::createClickedGrayButton("button/btn_login.png",
                                                               [] {
                                                                 playClick();
                                                                 dispatchEvent("EVT_AUTO_LOGIN");
                                                               }))
                        .scale(0.7f)
                        .anchor(anchors::Left)
                        .at(18 * win::scaleX / f, (win::height() - 53 * win::scaleY) / f);
  add(unloginedView_, menuAtOrigin({login}));
}

void UserInfoPanel::updateUserInfo() {
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  if (avatar_) avatar_->update(mine.avatar, mine.avatarurl);
  showMyNickname(nickname_, memberNameplate_, 5 * win::scaleX / win::scaleFit);
  const QVPERSONALNAMEPLATE nameplate = app->nameplateModel->getShowNamaplateInfo();
  if (personalNameplate_) personalNameplate_->updateView(nameplate.id, nameplate.nameplateurl);
}

void UserInfoPanel::onAvatar() {
  playClick();
  reportClick("大厅-个人中心-点击");
  // The view with this button is hidden only when checkOnline runs, so a tap can still come after
  // the connection has dropped. It then leads to the feedback dialog instead of the user centre.
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  dispatchEvent("NTF_SHOW_USERCENTER", 0);
}

void UserInfoPanel::onCharge() {
  playClick();
  reportClick("大厅-游戏豆购买-点击");
  dispatchEvent("NTF_SHOW_SHOP", 0);
}
