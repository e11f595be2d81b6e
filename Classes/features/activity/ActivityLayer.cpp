/*
 * Shows one kind of entry at a time and the picture of the chosen entry. Every change of tab goes
 * through displayMenuItem(): displayData() fetches the entries and picks one, the table is
 * reloaded from them, and updateView() loads the picture. A touched row skips the fetch and goes
 * straight to updateView(). The picture may arrive late, so its height is measured again at a
 * touch. Tapping it sends the entry's link as an event, which the layer itself also hears and
 * closes on.
 */
#include "features/activity/ActivityLayer.h"

#include <algorithm>

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "features/activity/ActivityRow.h"
#include "records/Unset.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"
#include "web/ImageLoader.h"

namespace {

// The panel holds its title above the content; the tabs head the list on the left.
constexpr Size FrameSize{897, 570};
// The content takes the lower 500 of the frame's 570, which leaves 70 for the title.
constexpr Size BoxSize{897, 500};
constexpr Vec2 TabCorner{15, 401};
constexpr Size TabSize{95.5F, 52};
constexpr float TableHeight = 370;
enum Tab { ActivityTab = 0, NoticeTab = 1 };
constexpr Size PaneSize{646, 424};
// Half the pane's width of 646, so the picture is centred.
constexpr float PaneX = 323;
constexpr Vec2 RightPanelCorner{882, 15};
constexpr Size RightPanelSize{660, 438};
constexpr float FadeSeconds = 0.3F;
constexpr float RiseUnits = 20;
enum LinkKind { WebLink = 2, InnerLink = 3 };

// The waiting picture's shake, again every five seconds.
Action* shake() {
  // One round goes 5 right, three times 10 right and back, then 5 left. The moves add up to zero,
  // so the picture does not drift however long it runs; 0.7 s of motion is followed by the pause.
  return act::forever(
      act::sequence(act::moveBy(0.05F, {5, 0}),
                    act::repeat(act::sequence(act::moveBy(0.1F, {10, 0}), act::moveBy(0.1F, {-10, 0})), 3),
                    act::moveBy(0.05F, {-5, 0}), act::delay(5)));
}

}  // namespace

bool ActivityLayer::init() {
  if (!initWithColor(Shade)) return false;
  initView();
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-活动-安卓物理返回键-关闭-点击");
    removeFromParent();
  });
  return true;
}

void ActivityLayer::initView() {
  background_ = add(this, group(FrameSize))
                    .anchor(anchors::Center)
                    .scale(framing::fitScale(FrameSize, win::scaleFit * win::scaleExtra))
                    .at(win::center());
  framing::panel(background_);
  framing::title(background_, "活动中心");

  content_ = add(background_, group(BoxSize)).anchor(anchors::BottomLeft).at(0, 0);
  add(content_, nineSlice("bg/bg_round_08463e.png", {191, 438})).anchor(anchors::BottomLeft).at(15, 15);
  add(content_, nineSlice("bg/bg_round_08463e.png", RightPanelSize)).anchor(anchors::BottomRight).at(RightPanelCorner);
  // The waiting picture and its text are added before the scroll pane, so they lie beneath it and
  // a loaded picture covers them. Their x of 552 is the middle of the right panel: 882 - 660 / 2.
  add(content_, sprite("icon/dialog/10.png")).at(552, 284).run(shake());
  add(content_, label("客官稍等，精彩内容马上就来...", 26)).at(552, 200).color(palette::Mint);
  // The pane is 14 smaller than the panel each way, and the shift of 7 leaves an even margin
  // inside the hollow frame.
  Node* pane = add(content_, group(PaneSize)).anchor(anchors::BottomRight).at(RightPanelCorner + Vec2{-7, 7});
  scroll_ = add(pane, make<engine::ScrollView>(PaneSize, engine::ScrollView::Direction::Vertical, group()));
  // An empty group that draws nothing; isOnPicture() uses its bounds as the area that can be
  // tapped.
  pictureArea_ = add(content_, group(RightPanelSize)).anchor(anchors::BottomRight).at(RightPanelCorner);
  add(content_, nineSlice("bg/bg_hollow_rect.png", RightPanelSize)).anchor(anchors::BottomRight).at(RightPanelCorner);

  // Covers the same area as content_; displayData() shows exactly one of the two.
  empty_ = add(background_, group(BoxSize)).anchor(anchors::BottomLeft).at(0, 0).hidden();
  add(empty_, sprite("icon/dialog/19.png")).at(448.5F, 284);
  emptyLabel_ = add(empty_, label("", 26)).at(448.5F, 200).color(palette::Mint);

  initMenu();
  initTable();
  // Comes last, because displayMenuItem() uses the tabs and the table that the two calls above
  // create.
  initData();
}

void ActivityLayer::initMenu() {
  const auto choose = [this](int tab) {
    const int kind = tab == NoticeTab ? ActivityModel::Notice : ActivityModel::Activity;
    playClick();
    PlatformFunction::reportClickEvent(kind == ActivityModel::Notice ? "大厅-活动-公告-点击" : "大厅-活动-活动-点击");
    // No particular entry is asked for: unless one carries this id, displayData() falls back to
    // the first.
    displayMenuItem(kind, Unset);
  };
  tabs_ = std::make_unique<TabStrip>(background_, TabCorner, TabSize, std::vector<std::string>{"活动", "公告"}, choose);
  framing::cross(background_, [this] {
    playClick();
    PlatformFunction::reportClickEvent("大厅-活动-关闭-点击");
    onCloseLayer();
  });
  for (int tab : {ActivityTab, NoticeTab}) {
    // Near the top right corner of each tab: x is 15 + 95.5 - 2 = 108.5 for the first and 204 for
    // the second, y is 401 + 52 - 4 = 449 for both.
    const Vec2 corner = TabCorner + Vec2{TabSize.width * static_cast<float>(tab + 1) - 2, TabSize.height - 4};
    dots_[static_cast<size_t>(tab)] = add(background_, sprite("bg/bg_tip_update.png")).scale(0.5F).at(corner).z(1);
  }
  updateTabDots();
}

void ActivityLayer::initTable() {
  table_ = add(background_, make<engine::TableView>(this, Size{206, TableHeight})).at(15, 24);
  table_->setDelegate(this);
}

void ActivityLayer::initData() {
  displayMenuItem(app->activityModel->getPopUpShowType(), app->activityModel->getPopUpId());
}

void ActivityLayer::displayMenuItem(int kind, int id) {
  // An unknown kind changes nothing: tab, entries and picture stay as they are.
  if (kind != ActivityModel::Notice && kind != ActivityModel::Activity) return;
  tabs_->select(kind == ActivityModel::Notice ? NoticeTab : ActivityTab);
  displayData(kind, id);
  // The cells are filled from entries_, so the reload has to follow displayData().
  table_->reloadData();
  updateView();
}

void ActivityLayer::displayData(int kind, int id) {
  kind_ = kind;
  entries_ = app->activityModel->getActivityInfo(kind);
  const auto found = std::ranges::find(entries_, id, [](const QVACTIVITYVIEW& entry) { return entry.info.id; });
  selectedIndex_ = found == entries_.end() ? 0 : static_cast<int>(found - entries_.begin());
  // Cleared before the empty check, so that an empty tab does not keep the former tab's entry and
  // updateView() finds no address to load.
  selected_ = {};
  emptyLabel_->setText(kind == ActivityModel::Activity ? "当前没有活动哦~" : "当前没有公告哦~");
  const bool empty = entries_.empty();
  content_->setVisible(!empty);
  empty_->setVisible(empty);
  // Nothing below may run on an empty list, since selectedIndex_ is then 0 and points at no entry.
  if (empty) return;
  QVACTIVITYVIEW& chosen = entries_[selectedIndex_];
  chosen.selected = chosen.read = true;
  selected_ = chosen;
  // The flags above change only this layer's copy of the entry. The model has to be told
  // separately, and before updateTabDots(), which asks the model what is still unread.
  app->activityModel->saveRecordActivityInfo(chosen.info.id);
  updateTabDots();
}

void ActivityLayer::updateTabDots() {
  if (Sprite* dot = dots_[ActivityTab].get()) dot->setVisible(app->activityModel->isShowActivityStatus());
  if (Sprite* dot = dots_[NoticeTab].get()) dot->setVisible(app->activityModel->isShowNoticeStatus());
}

void ActivityLayer::updateView() {
  Node* page = scroll_->container();
  page->removeAllChildren();
  // A bare holder for the image. With no image in it yet, measureHeight() gives 0, the value
  // onTouchBegan() takes as a sign to measure again.
  picture_ = add(page, make<Sprite>());
  if (!selected_.info.url.empty()) {
    ImageLoader::getInstance()->loadImage(picture_, selected_.info.url, anchors::Top, "", "", {});
  }
  pictureHeight_ = measureHeight();
  showViewScroll(pictureHeight_);
}

float ActivityLayer::measureHeight() const {
  float height = 0;
  for (const Node* child : picture_->children()) height = std::max(height, child->size().height);
  return height;
}

void ActivityLayer::showViewScroll(float height) {
  // The holder sits at the top of a page as tall as the picture: for a height of 900, at (323,
  // 900) on a page of 646 by 900.
  picture_->setPosition(PaneX, height);
  scroll_->setContentSize({PaneSize.width, height});
  scroll_->setOffset(scroll_->minOffset());
}

engine::TableViewCell* ActivityLayer::tableCellAtIndex(engine::TableView* table, int index) {
  auto* cell = table->dequeueCell<ActivityViewCell>();
  if (!cell) cell = ActivityViewCell::create(CellSize);
  // Done for new and reused cells alike, since a reused one still shows its former entry.
  cell->updateCellView(index, entries_.at(index));
  return cell;
}

void ActivityLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
  // The cast holds because tableCellAtIndex() hands out no other type of cell.
  auto* cell = static_cast<ActivityViewCell*>(touched);
  selected_ = cell->entry();
  for (QVACTIVITYVIEW& entry : entries_) {
    // Entries are matched by id, which also clears the mark of the one chosen before; `read` is
    // only ever set here, not cleared.
    entry.selected = entry.info.id == selected_.info.id;
    entry.read = entry.read || entry.selected;
  }
  selected_.selected = selected_.read = true;
  app->activityModel->saveRecordActivityInfo(selected_.info.id);
  updateTabDots();
  selectedIndex_ = cell->getActivityId();
  updateView();
  // The table is not reloaded on a touch; the notice carries the new index instead.
  dispatchEvent("NTF_UPDATE_ACTIVETY_SELECT", selectedIndex_);
  playClick();
}

bool ActivityLayer::isOnPicture(const Touch& touch) const {
  // The touch is converted to the parent's space, the one the bounds are given in. While the empty
  // page is shown, no touch counts as on the picture.
  return pictureArea_ && content_->isVisible() &&
         pictureArea_->bounds().contains(pictureArea_->parent()->toLocal(touch.location));
}

// A picture that came after the last layout is laid out at the next touch.
bool ActivityLayer::onTouchBegan(const Touch& touch) {
  if (picture_ && pictureHeight_ == 0) {
    pictureHeight_ = measureHeight();
    if (pictureHeight_ > 0) showViewScroll(pictureHeight_);
  }
  // A tap counts only if it begins and ends on the picture without scrolling; armed_ carries the
  // first condition over to onTouchEnded(), and scrolling clears it.
  armed_ = isOnPicture(touch);
  return true;
}

void ActivityLayer::onTouchMoved(const Touch&) {
  if (scroll_->isTouchMoved()) armed_ = false;
}

void ActivityLayer::onTouchEnded(const Touch& touch) {
  if (armed_ && !scroll_->isTouchMoved() && isOnPicture(touch)) onSelect();
  armed_ = false;
}

void ActivityLayer::onSelect() {
  PlatformFunction::reportClickEvent(str_format("大厅-活动-%s-点击", selected_.info.title.c_str()));
  // A copy, so the pointer sent below does not depend on the layer, which closes itself on this
  // very event. The click is reported even for an entry whose link is of neither kind.
  const QVLINKINFO link = selected_.info.link;
  if (link.contenttype != WebLink && link.contenttype != InnerLink) return;
  playClick();
  dispatchEvent("EVT_LINK_INFO", &link);
}

void ActivityLayer::onCloseLayer() { removeFromParent(); }

void ActivityLayer::onEnter() {
  ModalLayer::onEnter();
  // Any sender of a link closes the layer, not only its own picture.
  addEventListener("EVT_LINK_INFO", [this] { onCloseLayer(); });
  EffectUtil::doFadeInAndMoveAction(this, FadeSeconds, Shade.a, 0, nullptr);
  if (!background_) return;
  // Set before the fade, so that the panel's children fade along with it. The shade behind fades
  // only to its own alpha and does not move, while the panel goes to 255.
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndMoveAction(background_, FadeSeconds, 255, RiseUnits, nullptr);
}

void ActivityLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}
