/*
 * Builds the full-screen frame around four pages and routes the events that reach it while it is
 * on stage. The frame comes first in init, then the pages, and only then SelectPage, which needs
 * both; a tap on a tab returns to SelectPage through onMenuTagCall. tab_ indexes tabs_ and pages_
 * alike, so the two must keep the same order. Listeners live from onEnter to onExit. The layer
 * leaves either by sliding to the left or, when another screen takes over, by immediate removal.
 */
#include "features/account/usercenter/UserCenterLayer.h"

#include "Engine/widget/ScrollView.h"
#include "features/account/usercenter/credit/UserCreditLayer.h"
#include "features/account/usercenter/props/UserPropLayer.h"
#include "features/member/centre/UserMemberLayer.h"
#include "records/User.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TabBanner.h"
#include "util/MusicUtil.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float SlideSeconds = 0.3F;
constexpr Size FrameSize{194, 100};
constexpr float BannerHeight = 120;

// The captions of the tabs, by tab.
constexpr const char* TabTexts[] = {"我的信息", "我的信用", "我的特权", "我的道具"};

// One look of a tab: its caption, outlined in its own colour, on an empty sprite of the tab's size.
void showWaiting() { WaitingLayer::sharedInstance()->show(); }
void hideWaiting() { WaitingLayer::sharedInstance()->hide(); }

}  // namespace

bool UserCenterLayer::init(int tab) {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initFrame();
  InitUI();
  SelectPage(tab);
  listenToBackKey([this] {
    // The layer is still there while it slides out, so the flag keeps a second press of the key
    // from reporting and starting the exit again.
    if (leaving_) return;
    PlatformFunction::reportClickEvent("大厅-个人中心-安卓物理返回键-返回-点击");
    leaving_ = true;
    doBackToScene();
  });
  return true;
}

MenuItem* UserCenterLayer::createTab(const std::string& text, int tag) {
  const float f = win::scaleFit;
  // The frame around the chosen tab is 14 wider than the tab itself: at scaleFit 1 a tab is 180 by
  // 106, the frame 194 wide.
  const Size size{FrameSize.width * f - 14 * f, BannerHeight * f - 14 * f};
  MenuItem* item = TabBanner::tab(text, size, [this](MenuItem* pressed) { onMenuTagCall(pressed); });
  // The tag is the page index that SelectPage receives, and the name is the caption that goes into
  // the click report.
  place(item).tag(tag).name(text);
  return item;
}

void UserCenterLayer::initFrame() {
  const float W = win::width();
  const float H = win::height();
  const float f = win::scaleFit;
  add(this, nineSlice("bg/bg_common.png", {W, H})).centered();
  // Starting at 10 f and 130 f shorter than the window, the container ends at H - 120 f, exactly
  // the lower edge of the banner.
  container_ = add(this, make<Layer>()).size(W, H - 130 * f).at(0, 10 * f);
  // The middle of the banner stretches, its ends keep their shading.
  add(this, nineSlice("bg/bg_banner_com.png", {W / f, BannerHeight}, {19, 0, 1, BannerHeight}))
      .scale(f)
      .anchor(anchors::Bottom)
      .at(W / 2, H - BannerHeight * f)
      .z(1);
  const float bannerBottom = H - BannerHeight * f;
  frame_ = add(this, nineSlice("bg/bg_frame.png", FrameSize))
               .scale(f)
               .anchor(anchors::Bottom)
               .at(W / 2, bannerBottom + 13 * f)
               .z(1);

  Menu* menu = add(this, menuAtOrigin()).z(1);
  tabs_.resize(TabCount);
  float x = 0;
  float y = 0;
  // The tabs are laid from right to left, as the last one is fixed to the window's edge and the
  // others follow by one width each. With W = 1280, f = 1 and tabs 180 wide their centres fall at
  // 1171, 991, 811 and 631; the frame, 97 to each side, then ends 12 short of the edge.
  for (int tag = TabCount - 1; tag >= 0; --tag) {
    MenuItem* item = add(menu, createTab(TabTexts[tag], tag));
    const float width = item->width();
    if (tag == TabCount - 1) {
      x = W - 12 * f - (width + 14 * f) / 2;
      y = H - item->height() / 2;
    } else {
      x -= width;
    }
    item->setPosition(x, y);
    tabs_[tag] = item;
  }
  // y still holds the row height taken from the last tab, which lines the button and the title up
  // with the tabs.
  MenuItem* back =
      add(menu, LabelButton::createButtonBack([this] { MenuBackCall(); })).scale(f).anchor(0, 0.5F).at(14 * f, y);
  Sprite* title =
      add(this, sprite("txt/txt_usercenter.png")).anchor(0, 0.5F).scale(f).at(40 * f + back->width() * f, y).z(1);
  // On a narrow window the tabs reach the title: they are what the player needs.
  const MenuItem* leftmost = tabs_[InfoTab];
  if (title && title->bounds().right() > leftmost->x() - leftmost->width() / 2) title->setVisible(false);
  // Only a starting place: SelectPage moves the frame to the chosen tab before init returns.
  frame_->setPosition(tabs_[TabCount - 1]->x(), frame_->y());
}

void UserCenterLayer::InitUI() {
  // Sized before the pages are made, since they are stored by index. The RefPtr entries keep a
  // page alive while it is out of container_, so it returns with its state when its tab is chosen
  // again.
  pages_.resize(TabCount);
  initItemLayer();
  pages_[CreditTab] = UserCreditLayer::create();
  pages_[MemberTab] = UserMemberLayer::create();
  pages_[PropTab] = UserPropLayer::create();
}

void UserCenterLayer::SelectPage(int tab) {
  // A tab out of range, such as -1 or 4, opens the information page instead.
  if (tab < 0 || tab >= TabCount) tab = InfoTab;
  // The old tab is enabled before the new one is disabled. In that order choosing the current tab
  // again still leaves it disabled, and so does the first call, where tab_ is already InfoTab.
  tabs_[tab_]->setEnabled(true);
  container_->removeAllChildren();
  tab_ = tab;
  tabs_[tab_]->setEnabled(false);
  frame_->setPosition(tabs_[tab_]->x(), frame_->y());
  Node* shown = pages_[tab_];
  // A page that could not be made leaves the container empty, with its tab still marked as chosen.
  if (!shown) return;
  container_->addChild(shown);
  if (tab_ == InfoTab) updateGameInfo();
  // With y running upwards the minimum offset shows the top of the content, so a scrolling page
  // starts from its top at each visit.
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(shown)) scroll->setOffset(scroll->minOffset());
}

void UserCenterLayer::onMenuTagCall(MenuItem* item) {
  playClick();
  PlatformFunction::reportClickEvent(str_format("大厅-个人中心-%s-点击", item->name().c_str()));
  SelectPage(item->tag());
}

void UserCenterLayer::MenuBackCall() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  PlatformFunction::reportClickEvent("大厅-个人中心-返回-点击");
  doBackToScene();
}

void UserCenterLayer::doMoveToScene() {
  // Moved out of view before the action starts, so that the layer does not show at its resting
  // place first.
  setPosition(-win::width(), 0);
  runAction(act::moveTo(SlideSeconds, {0, 0}));
}

// It is removed once it has slid away; the hall that it uncovers meanwhile takes its taps at once.
void UserCenterLayer::doBackToScene() { leave(act::moveTo(SlideSeconds, {-win::width(), 0})); }

void UserCenterLayer::tip(const std::string& text) {
  // A refusal or failure that brings no message therefore shows no toast.
  if (text.empty()) return;
  PromptText(engine::stage().scene(), 300 * win::scaleY, text, 3);
}

void UserCenterLayer::onEnter() {
  // Listening starts anew at each entry; as onExit drops every listener, a layer that enters again
  // does not answer an event twice.
  ModalLayer::onEnter();
  doMoveToScene();
  listen();
}

void UserCenterLayer::onExit() {
  // The listeners capture this, so they must not outlive the layer's time on stage.
  removeAllEventListeners();
  ModalLayer::onExit();
}

void UserCenterLayer::listen() {
  // Events are matched by their exact text, so a name changed here goes unheard unless its sender
  // changes with it.
  addEventListener("NTF_MODIFY_USERINFO_BEGIN", showWaiting);
  addEventListener("NTF_MODIFY_USERINFO_VALIDATE_FALIED", [](Event* refusal) {
    hideWaiting();
    tip(refusal->value()["message"].asString());
  });
  addEventListener("NTF_MODIFY_USERINFO_FAILED", [this] { onModifyFailed(); });
  addEventListener("NTF_MODIFY_USERINFO_FINISH", [this] {
    // A finished change ends through the same call as one given up; only the toast tells them
    // apart.
    onModifyGiveUp();
    tip("修改成功！");
  });
  addEventListener("NTF_MODIFY_GIVEUP", [this] { onModifyGiveUp(); });
  addEventListener("NTF_AVATAR_FAILED", [](Event* reason) { tip(reason->asString()); });
  addEventListener<QVIMGUPLOAD>("NTF_AVATAR_FINISH",
                                [this](const QVIMGUPLOAD& result) { onModifyUserAvatarFinish(result); });
  addEventListener("NTF_AVATAR_CUSTOM", [this] { onAvatarCustom(); });
  addEventListener("NTF_MY_INFO_UPDATE", [this] { onUpdateUserInfo(); });
  addEventListener("NTF_GUEST_UPGRADE_FINISH", [this] { onUpdateUserImage(); });
  addEventListener("NTF_UPDATE_BINDINFO", [this] { onUpdateUserImage(); });
  addEventListener("NTF_RESIGN_BEGIN", showWaiting);
  addEventListener("NTF_RESIGN_FAILED", hideWaiting);
  addEventListener("NTF_RESIGN_FINISH", [this] { onResignFinish(); });
  // Another screen takes the player away at once.
  addEventListener("NTF_MOBILEFEE_INFO_FINISH", [this] { removeFromParent(); });
  addEventListener("NTF_SHOW_LEVEL", [this] { removeFromParent(); });
  addEventListener("NTF_REALNAME_FINISH", [this] { onUpdateRealNameInfo(); });
  // Unlike the two removals above, this request still slides the layer out.
  addEventListener("NTF_USERCENYER_REMOVE", [this] { doBackToScene(); });
}
