/*
 * Shows the full-window rank screen, which slides up from below the window and slides down again
 * when it is left. Both tabs and the opening type lead to displayTagContent, which moves the
 * highlight and replaces the list under the banner with a new RankInfoLayer. Only one list exists
 * at a time, so a change of tab builds its list anew. The back button and the back key differ in
 * their report and sound, then take the same way out.
 */
#include "app/Application.h"
#include "features/rank/RankInfoLayer.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TabBanner.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

// The values index tabs_, so they must keep to the order in which initView fills it.
enum Tab { ScoreTab = 0, WealthTab = 1 };
constexpr float SlideSeconds = 0.3F;
constexpr Size FrameSize{194, 100};
constexpr float BannerHeight = 120;

// A centred caption, outlined in its own colour, on a tab of that size.

}  // namespace

bool RankingListLayer::init(int type) {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView(type);
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-排行-安卓物理返回键-返回-点击");
    doBackToScene();
  });
  return true;
}

MenuItem* RankingListLayer::createTab(const std::string& text, int tag) {
  const float sf = win::scaleFit;
  // A tab is 14 smaller than the frame in width and than the banner in height, which gives 180 by
  // 106 before scaling.
  const Size tabSize{(FrameSize.width - 14) * sf, (BannerHeight - 14) * sf};
  MenuItem* item = TabBanner::tab(text, tabSize, [this, tag] { onMenuCall(tag); });
  place(item).tag(tag);
  return item;
}

void RankingListLayer::initView(int type) {
  const float W = win::width();
  const float H = win::height();
  const float sf = win::scaleFit;
  add(this, nineSlice("bg/bg_common.png", {W, H})).centered();
  // The list's area starts 10 above the window's foot and is 130 lower than the window, so its top
  // meets the banner's bottom edge, 120 below the window's top.
  content_ = add(this, make<Layer>()).size(W, H - 130 * sf).at(0, 10 * sf);
  NineSlice* banner =
      add(this, nineSlice("bg/bg_banner_com.png", {W / sf, BannerHeight})).scale(sf).anchor(anchors::TopLeft).at(0, H);
  const float bannerBottom = H - BannerHeight * sf;
  frame_ = add(this, nineSlice("bg/bg_frame.png", FrameSize))
               .scale(sf)
               .anchor(anchors::Bottom)
               .at(W / 2, bannerBottom + 13 * sf);
  (void)banner;

  Menu* menu = add(this, menuAtOrigin());
  MenuItem* score = add(menu, createTab("积分榜", ScoreTab));
  MenuItem* wealth = add(menu, createTab("财富榜", WealthTab));
  const float tabWidth = wealth->width();
  const float tabY = H - wealth->height() / 2;
  // Half of the tab plus 14 is half of the highlight frame, so the frame around the right tab ends
  // 12 from the window's edge. Unscaled, in a window 1280 wide with a tab of 180, the centre is at
  // 1280 - 12 - 97 = 1171.
  wealth->setPosition(W - 12 * sf - (tabWidth + 14 * sf) / 2, tabY);
  score->setPosition(wealth->x() - tabWidth, tabY);
  tabs_ = {score, wealth};
  add(menu, LabelButton::createButtonBack([this] {
        util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
        PlatformFunction::reportClickEvent("大厅-排行-返回-点击");
        doBackToScene();
      }))
      .scale(sf)
      .anchor(0, 0.5F)
      .at(14 * sf, tabY);
  // Comes last, because it needs the frame, the content layer and the filled tabs.
  displayTagContent(type);
}

void RankingListLayer::displayTagContent(int type) {
  frame_->setSize(FrameSize);
  // The tab being left is enabled before tab_ changes, as its index is lost afterwards. The chosen
  // tab stays disabled, so it can't be tapped again to rebuild its own list.
  tabs_[tab_]->setEnabled(true);
  tab_ = type == rank::Wealth ? WealthTab : ScoreTab;
  tabs_[tab_]->setEnabled(false);
  frame_->setPosition(tabs_[tab_]->x(), frame_->y());
  content_->removeAllChildren();
  add(content_, RankInfoLayer::create(type));
}

void RankingListLayer::onMenuCall(int tag) {
  playClick();
  PlatformFunction::reportClickEvent(tag == ScoreTab ? "大厅-排行-积分榜-点击" : "大厅-排行-财富榜-点击");
  displayTagContent(tag == ScoreTab ? rank::Score : rank::Wealth);
}

void RankingListLayer::onEnter() {
  // The start position is set before the action, so that the slide begins just below the window.
  setPosition(0, -win::height());
  runAction(act::moveTo(SlideSeconds, {0, 0}));
  ModalLayer::onEnter();
}

void RankingListLayer::doBackToScene() { leave(act::moveTo(SlideSeconds, {0, -win::height()})); }
