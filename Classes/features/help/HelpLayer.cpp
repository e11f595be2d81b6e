/*
 * Builds the help window, slides it in from the right and swaps one of three prebuilt pages into a
 * shared content layer. init makes the frame and tabs first and the pages after, because the pages
 * take their size from contentLayer_; it shows no page itself, so displayTagContent has to be
 * called for one to appear. The pages stay alive in contents_, indexed by the Tab values, while
 * the selected one is also a child of contentLayer_. Touches on the channel label of the about
 * page feed two separate checks, a hold timer and a run of quick taps.
 */
#include "features/help/HelpLayer.h"

#include "Engine/core/Clock.h"
#include "Engine/widget/ScrollView.h"
#include "config/DisplayText.h"
#include "config/Settings.h"
#include "features/help/RulePannel.h"
#include "records/InnerLink.h"
#include "ui/scroll/SlideModule.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

using engine::ScrollView;

namespace {

constexpr float SlideSeconds = 0.3F;
constexpr float HoldSeconds = 10;
constexpr int64_t TapGapMs = 500;
constexpr int ReviewTaps = 10;
// Goes out as the type of a QVINNERLINK, while the equal number below is the payload of a menu
// event. The two are independent, so changing one must not change the other.
constexpr int LeaveReviewLink = 7;
constexpr int ContactUsMenu = 7;

const std::vector<HelpContentLayoutInfo> ScoreRows{{"help/score_1.png", 0}};

float W() { return win::sizeDevice.width; }
float H() { return win::sizeDevice.height; }
float fit() { return win::scaleFit; }

void openPage(const std::string& url) {
  playClick();
  EventWrapper::dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", url}, {"title", ""}});
}

}  // namespace

bool HelpLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  initContents();
  doMoveToScene();
  listenToBackKey([this] {
    // The back key can be pressed again while the slide-out still plays; the flag keeps that press
    // from reporting and leaving twice.
    if (closing_) return;
    PlatformFunction::reportClickEvent("大厅-帮助-安卓物理返回键-关闭-点击");
    closing_ = true;
    doBackToScene();
  });
  return true;
}

Node* HelpLayer::createSpriteWithLabel(const std::string& text, Color color, Size size) {
  Node* tab = group(size);
  add(tab, label(text, 32)).centered().color(color).outline(color, 1).scale(fit());
  return tab;
}

void HelpLayer::initView() {
  add(this, nineSlice("bg/bg_common.png", win::sizeDevice)).centered();
  // With fit() at 1 the layer is 130 shorter than the window: 120 for the banner and 10 at the
  // foot. It must exist before initContents, which reads its size.
  contentLayer_ = add(this, make<Layer>()).size(W(), H() - 130 * fit()).at(0, 10 * fit());
  NineSlice* banner =
      add(this, nineSlice("bg/bg_banner_com.png", {W() / fit(), 120})).scale(fit()).anchor(anchors::TopLeft).at(0, H());
  // Without the banner picture the frame is measured from the top edge of the window instead.
  const float bannerBottom = H() - (banner ? 120 * fit() : 0);
  frame_ = add(this, nineSlice("bg/bg_frame.png", {194, 100}))
               .scale(fit())
               .anchor(anchors::Bottom)
               .at(0, bannerBottom + 13 * fit());
  const Size tabSize{(194 - 14) * fit(), (120 - 14) * fit()};
  Menu* menu = add(this, menuAtOrigin()).z(1);
  const struct {
    const char* text;
    int tag;
  } tabs[] = {{"基本规则", Rules}, {"积分等级", Scores}, {"关于&反馈", About}};
  tabs_.resize(TabCount);
  // Centre of the rightmost tab: 12 of margin and half of 180 + 14, so 109 from the right edge
  // when fit() is 1.
  const float firstX = W() - 12 * fit() - (tabSize.width + 14 * fit()) / 2;
  const float y = H() - tabSize.height / 2;
  for (const auto& tab : tabs) {
    // Tabs are placed by their distance from About. With fit() at 1, About stands at W() - 109,
    // Scores at W() - 289 and Rules at W() - 469.
    const float x = firstX - static_cast<float>(About - tab.tag) * tabSize.width;
    MenuItem* item = add(menu, menuItem(createSpriteWithLabel(tab.text, palette::Mint, tabSize),
                                        createSpriteWithLabel(tab.text, colors::White, tabSize),
                                        createSpriteWithLabel(tab.text, colors::White, tabSize),
                                        [this, tag = tab.tag] {
                                          playClick();
                                          displayTagContent(tag);
                                        }))
                         .tag(tab.tag)
                         .at(x, y);
    // Stored by tag and not by order of creation, so that displayTagContent can index with a Tab
    // value.
    tabs_[tab.tag] = item;
  }
  add(menu, LabelButton::createButtonBack([this] { onMenuBack(); }))
      .scale(fit())
      .anchor(anchors::Left)
      .at(14 * fit(), y);
}

// The order of these calls must match the Tab values. displayTagContent looks a page up by its tab
// number and casts the one at Rules to RulePannel unchecked.
void HelpLayer::initContents() {
  const Size area = contentLayer_->size();
  contents_.emplace_back(build<RulePannel>());
  contents_.emplace_back(createRuleAndScoreLayer(ScoreRows, area));
  contents_.emplace_back(createAboutLayer());
}

// Stacks the rows in one holder and returns it on a plain layer or, when it is too tall, inside a
// scroll view. displayTagContent tells the two apart with a dynamic_cast and adds a slider only to
// the scrolling kind.
Node* HelpLayer::createRuleAndScoreLayer(const std::vector<HelpContentLayoutInfo>& rows, Size area) {
  Node* holder = group();
  Vec2 point{0, 10};
  Size size;
  // The list reads from the top down but is laid out from the bottom up, so it is walked
  // backwards, starting at y 10. A last row 300 high with an overlap of 20 puts the row before it
  // at 10 + 300 - 20 = 290.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    Sprite* picture = add(holder, sprite(row->picture)).anchor(anchors::BottomLeft).at(point);
    // A picture that did not load takes no space, so the rows above it move down.
    if (!picture) continue;
    point.y += picture->size().height - row->overlap;
    size = {std::max(size.width, picture->size().width), point.y};
  }
  place(holder).anchor(anchors::BottomLeft).size(size).scale(win::scaleX);
  const Size scaled = size * win::scaleX;
  Layer* page = make<Layer>();
  if (scaled.height > area.height) {
    page->setSize({area.width, scaled.height});
    add(page, holder).at((area.width - scaled.width) / 2, 0);
    ScrollView* view = make<ScrollView>(area, ScrollView::Direction::Vertical, page);
    view->setContentSize({area.width, scaled.height});
    return view;
  }
  page->setSize(area);
  // A page that fits hangs from the top of the area, with the spare height left below.
  add(page, holder).at((area.width - scaled.width) / 2, area.height - scaled.height);
  return page;
}

Node* HelpLayer::createAboutLayer() {
  Layer* page = make<Layer>();
  page->setSize(contentLayer_->size());
  Sprite* picture = sprite("help/about_common.png");
  const float pictureHeight = picture ? picture->size().height * win::scaleX : 0;
  LabelButton* faq = LabelButton::create(LabelButtonStyle::Blue, "常见问题", 250,
                                         [] { EventWrapper::dispatchEvent("SHOW_FAQ_DIALOG"); });
  // The spare height is split in three: above the picture, below the buttons and between them. The
  // middle share comes out 40 * fit() larger, since the sum sets aside 160 * fit() and only 120 of
  // it is used above the picture.
  const float gap = (H() - 130 * fit() - pictureHeight - faq->size().height * fit() - 30 * fit()) / 3;
  if (picture) add(page, picture).scale(win::scaleX).anchor(anchors::Top).at(W() / 2, H() - 120 * fit() - gap);
  // Measured up from the picture's lower edge, so the links lie over the picture and follow it
  // when gap changes.
  const float linkY = H() - 120 * fit() - gap - pictureHeight + 5 * win::scaleX;
  Menu* menu = add(page, menuAtOrigin());
  const float linkX = W() / 2 - 220 * win::scaleX;
  add(menu, LabelButton::createLabelButton(
                "沐禾游戏用户服务协议", [] { openPage(settings::CONTRACT_LINK()); }, colors::White, 24, false, false, 0,
                true))
      .scale(fit())
      .anchor(anchors::Right)
      .at(linkX - 23 * fit(), linkY);
  add(menu, LabelButton::createLabelButton(
                "沐禾游戏隐私保护指引", [] { openPage(settings::PRIVACY_POLICY_LINK()); }, colors::White, 24, false,
                false, 0, true))
      .scale(fit())
      .anchor(anchors::Left)
      .at(linkX + 23 * fit(), linkY);
  add(menu, LabelButton::create(LabelButtonStyle::Green, "联系我们", 250,
                                [] {
                                  playClick();
                                  EventWrapper::dispatchEvent("NTF_SHOW_MORE_MENU_RESULT", ContactUsMenu);
                                }))
      .scale(fit())
      .anchor(anchors::BottomRight)
      .at(W() / 2 - 100 * win::scaleX, gap);
  add(menu, faq).scale(fit()).anchor(anchors::BottomLeft).at(W() / 2 + 100 * win::scaleX, gap);
  Label* channel = add(page, label("渠道号：" + config::getShownChannel(), 24))
                       .anchor(anchors::BottomRight)
                       .scale(fit())
                       .at(W() - 20 * win::scaleX, 20 * win::scaleY);
  // Taller than the label by 30 and set 15 lower, so the touch area reaches 15 scaled units beyond
  // the text both above and below.
  channelHotspot_ = add(page, group({channel->size().width, channel->size().height + 30}))
                        .anchor(anchors::BottomRight)
                        .scale(fit())
                        .at(W() - 20 * win::scaleX, 20 * win::scaleY - 15 * fit());
  return page;
}

// Switches the shown page; a number outside the tabs falls back to Rules. Pages are moved in and
// out rather than rebuilt, so their state lasts between visits unless it is reset here.
void HelpLayer::displayTagContent(int tab) {
  if (tab < 0 || tab >= TabCount) tab = Rules;
  // The old tab is enabled before the new one is disabled. When both are the same tab, it
  // therefore still ends up disabled.
  if (tabs_[selected_]) tabs_[selected_]->setEnabled(true);
  // This also drops the slider of the last page, which is made anew below. The page itself
  // survives through its reference in contents_.
  contentLayer_->removeAllChildren();
  selected_ = tab;
  MenuItem* item = tabs_[tab];
  if (item) item->setEnabled(false);
  if (frame_ && item) frame_->setX(item->position().x);
  Node* content = contents_[tab];
  contentLayer_->addChild(content);
  if (tab == Rules) {
    // RulePannel includes the 10 * fit() bottom margin in its own positions, so the layer must not
    // add it a second time.
    contentLayer_->setPosition({0, 0});
    static_cast<RulePannel*>(content)->resetView();
    return;
  }
  contentLayer_->setPosition({0, 10 * fit()});
  if (auto* view = dynamic_cast<ScrollView*>(content)) {
    // A kept page would otherwise reopen at the place it was last scrolled to.
    view->setOffset(view->minOffset());
    SlideModule* slide =
        add(contentLayer_.get(), SlideModule::create("", "icon/icon_slide.png", view->size().height, view))
            .at(W() - 30 * fit(), view->size().height / 2);
    if (slide) slide->setSlideView(view->contentSize().height - view->size().height, 60, view->size().height / 2, 150);
  }
}

void HelpLayer::onMenuBack() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  PlatformFunction::reportClickEvent("大厅-帮助-关闭-点击");
  doBackToScene();
}

void HelpLayer::doMoveToScene() {
  setPosition({W(), 0});
  runAction(act::moveTo(SlideSeconds, {0, 0}));
}

void HelpLayer::doBackToScene() { leave(act::moveTo(SlideSeconds, {W(), 0})); }

// Arms the hold timer only on the about page: the hotspot outlives its page's removal from the
// layer, so the selected tab is checked first.
bool HelpLayer::onTouchBegan(const Touch& touch) {
  if (selected_ == About && channelHotspot_ && channelHotspot_->isShown() &&
      channelHotspot_->contains(touch.location)) {
    holding_ = true;
    scheduleOnce("hold", HoldSeconds, [this] { delayTime(); });
  }
  return true;
}

// Lifting the finger before the timer fires cancels the hold. The release point alone decides
// whether the touch counts as a tap.
void HelpLayer::onTouchEnded(const Touch& touch) {
  unschedule("hold");
  holding_ = false;
  if (selected_ == About && channelHotspot_ && channelHotspot_->contains(touch.location)) checkReview();
}

void HelpLayer::delayTime() {
  // Clearing the flag while reading it lets one touch send the event at most once.
  if (!std::exchange(holding_, false)) return;
  dispatchEvent("NTF_CHANGE_SERVER");
}

// Counts taps no more than 500 ms apart. Ten taps 400 ms apart send the event at the tenth, 3600
// ms after the first. A tap 600 ms after the last one clears the run and is not counted itself, so
// the next tap is number one. Zero in lastTapMs_ means there is no earlier tap to compare with.
void HelpLayer::checkReview() {
  const int64_t now = engine::clock::nowMillis();
  ++tapCount_;
  if (lastTapMs_ != 0 && now - lastTapMs_ > TapGapMs) {
    tapCount_ = 0;
    lastTapMs_ = 0;
    return;
  }
  lastTapMs_ = now;
  if (tapCount_ < ReviewTaps) return;
  tapCount_ = 0;
  // The event carries a pointer to this local, so a listener must copy what it needs and not keep
  // the pointer.
  QVINNERLINK leaveReview{.type = LeaveReviewLink};
  dispatchEvent("EVT_INNER_LINK", &leaveReview);
}

void HelpLayer::onExit() {
  // Drops a hold still being timed, whose callback uses this layer.
  unscheduleAll();
  removeAllEventListeners();
  ModalLayer::onExit();
}
