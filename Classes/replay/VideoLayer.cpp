/*
 * Shows the replays held by GameVideoModel and rebuilds them whenever it is told they changed. The
 * frame, title and menu are made once; everything that depends on the records hangs under
 * content_, which update() empties and fills with either the invitation to play or the limit line
 * and a VideoList. The refresh button only sends an event, and new records arrive through
 * NTF_UPDATE_VIDEO_ABSTRACT. The buttons made here meet in onMenuCall, told apart by their tag.
 */
#include "replay/VideoLayer.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "config/Nameplates.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/MemberModel.h"
#include "replay/VideoList.h"
#include "ui/user/MemberNameplateNode.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{850, 550};
constexpr Size ListSize{800, 388};
constexpr float LimitLineY = 427;
constexpr int TopMemberLevel = 9;
constexpr int ShopMemberPage = 2;

}  // namespace

void VideoLayer::initView() {
  initBox(DialogSize);
  add(container, nineSlice("bg/bg_gray.png", {DialogSize.width - 30, DialogSize.height - 100}))
      .anchor(anchors::Bottom)
      .at(DialogSize.width / 2, 10);
  initTitle("牌局录像", 48);
  initMenu();
  initKey();
  // Creates the node that update() clears, so the order of these two calls matters.
  initContent();
  update();
}

void VideoLayer::initMenu() {
  BaseDialog::initMenu();
  std::vector<MenuItem*> items{place(LabelButton::createClickedGrayButton("button/btn_other_video.png", [this] {
                                 onMenuCall(OtherVideo);
                               })).at(687, DialogSize.height - 50)};
  // Decided once, when the menu is built: a later update() neither adds nor removes the refresh
  // button.
  if (app->gameVideoModel->isFreshable()) {
    items.push_back(place(LabelButton::createClickedGrayButton("task/btn_refresh.png", [this] {
                      onMenuCall(Refresh);
                    })).at(56, 498));
  }
  add(container, menuAtOrigin(items));
}

// A group of its own, the size of the dialog, so that update() can drop all rows without touching
// the frame, and positions inside it equal those in the dialog.
void VideoLayer::initContent() { content_ = add(container, group(DialogSize)).anchor(0, 0).at(0, 0); }

void VideoLayer::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_UPDATE_VIDEO_ABSTRACT", [this] {
    screens::hideWaiting();
    update();
  });
}

void VideoLayer::onExit() {
  // The listener captures this dialog, so it must not outlive the dialog's time on screen.
  removeAllEventListeners();
  BaseDialog::onExit();
}

void VideoLayer::update() {
  // Read afresh from the model each time; the list built below gets its own copy.
  records_ = app->gameVideoModel->getPlayBackConfig();
  content_->removeAllChildren();
  if (records_.empty()) {
    add(content_, sprite("icon/icon_no_video.png")).at(DialogSize.width / 2, DialogSize.height / 2 + 10);
    add(content_, label("最近15日内，没有玩过游戏，先打几局录下来吧。", 26))
        .at(DialogSize.width / 2, 145)
        .textColor(palette::Mint);
    LabelButton* start = LabelButton::create(Green, "开始游戏", 250, [this] { onMenuCall(StartGame); });
    add(content_, menuAtOrigin({start}));
    place(start).at(DialogSize.width / 2, 73);
    return;
  }
  initLimitLine();
  add(content_, VideoList::create(records_, ListSize)).anchor(0, 0).at(26, 15);
}

// 您是 [会员] 可以查看近期15局录像，升级会员>> 查看更多
void VideoLayer::initLimitLine() {
  const MemberModel& members = *app->memberModel;
  const bool member = members.getMyMemberValid();
  float x = 78;
  // Sets a piece down at the running x and moves x past it, so the sentence closes up whatever its
  // words measure. From 78, a piece 26 wide moves x to 104, and one with a gap of 10 then starts
  // at 114. A null piece is skipped and leaves x alone.
  const auto next = [&](Node* piece, float gap = 0) {
    if (!piece) return;
    add(content_, piece).anchor(anchors::Left).at(x + gap, LimitLineY);
    // The width is unscaled, so a shrunken nameplate has to be multiplied by its scale or it would
    // leave a hole behind it.
    x += gap + piece->width() * piece->scaleX();
  };
  next(label("您", 26));
  if (member) {
    next(label("是", 26));
    MemberNameplateNode* plate = MemberNameplateNode::create();
    plate->updateNameplateFrame(members.getMyMemberType(), members.getMyMemberLevel(), members.getYearMemberStatus(),
                                members.getMaxShowLevel());
    next(plate, 10);
    x += 10;
  }
  // The link is offered to anyone not at level 9 and not in a game. Without it the sentence ends
  // here, hence the comma only when more follows.
  const bool more = members.getMyMemberLevel() != TopMemberLevel && !app->gameModel->isInGame();
  next(label(str_format("可以查看近期%d局录像%s", app->gameVideoModel->getMaxWatchVideoNum(), more ? "，" : ""), 26));
  if (!more) return;
  // Members and others see different words and colours, yet both tags lead to the same page of the
  // shop; the tag travels by value in the callback.
  const int tag = member ? UpgradeMember : BecomeMember;
  MenuItem* link = LabelButton::createLabelButton(
      member ? "升级会员>>" : "成为会员>>", [this, tag] { onMenuCall(tag); },
      member ? Color{0, 255, 0} : palette::Figure, 26, false, false, 0, false);
  // The link needs a menu as its parent to be tapped, so it cannot go through next(); x is moved
  // on by hand, by its gap of 2 and its width.
  add(content_, menuAtOrigin({link}));
  place(link).anchor(anchors::Left).at(x + 2, LimitLineY);
  x += 2 + link->width();
  next(label("查看更多", 26), 2);
  if (!member) next(sprite(config::getNonMemberNameplate()), 2);
}

void VideoLayer::onMenuCall(int tag) {
  playClick();
  // Without a connection, starting a game or buying membership opens the feedback dialog instead.
  const bool online = app->remoteModel->isOnline();
  switch (tag) {
    case OtherVideo:
      PlatformFunction::reportClickEvent("大厅-录像-他人牌局-点击");
      return dispatchEvent("EVT_VIDEO_OTHER");
    case Refresh: return dispatchEvent("EVT_UPDATE_VIDEO_ABSTRACT");
    case StartGame: return online ? dispatchEvent("EVT_QUICK_ENTER") : dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
    case BecomeMember:
    case UpgradeMember:
      online ? dispatchEvent("NTF_SHOW_SHOP", ShopMemberPage) : dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
      // The membership branch alone closes the list. Removal comes last, because the dialog may be
      // destroyed by it.
      return removeFromParent();
    default: return;
  }
}

void VideoLayer::onClose(MenuItem*) {
  // Sound and report come before the removal, after which this object should not be used.
  playClick();
  PlatformFunction::reportClickEvent("大厅-录像-关闭-点击");
  removeFromParent();
}
