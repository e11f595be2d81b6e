/*
 * Shows the comeback window, with its list of groups beside the pane of the chosen group, and the
 * hall button that leads to it. The groups come from the activity model and are turned into list
 * rows, while selectedIndex_ and current_ remember the choice between refreshes. A touch on a row
 * or a fresh set of data updates the rows first, then redraws the table and rebuilds the pane from
 * current_. The window and the button both listen to NTF_UPDATE_RETURN while on stage and drop
 * their listeners on exit.
 */
#include "features/comeback/ReturnActivityLayer.h"

#include "Engine/animation/Armature.h"
#include "app/Application.h"
#include "features/comeback/ReturnTaskPanel.h"
#include "models/rewards/ActivityModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TabBanner.h"
#include "util/EffectUtil.h"
#include "util/TimeUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

// The panel holds its title and the period above the group list and the pane.
constexpr Size FrameSize{1035, 580};
constexpr Size PaneSize{660, 410};
constexpr float FadeSeconds = 0.3F;
constexpr float RiseUnits = 20;
constexpr Size ButtonSize{100, 100};
// Room left on both sides for the cross, which stands out of the frame's corner.
constexpr float CrossRoom = 80;

void close(ReturnActivityLayer* layer) { layer->removeFromParent(); }

}  // namespace

bool ReturnActivitySprite::init() {
  setSize(size_);
  // Added before the two faces, so that the frame lies beneath the title.
  selected_ = add(this, nineSlice("bg/bg_frame.png", size_)).anchor(anchors::BottomLeft).at(0, 0);
  normal_ = add(this, group(size_)).anchor(anchors::BottomLeft).at(0, 0);
  current_ = add(this, group(size_)).anchor(anchors::BottomLeft).at(0, 0);
  dot_ = add(this, sprite("bg/bg_tip_update.png")).scale(0.4F).at(size_.width - 15, size_.height - 15);
  return true;
}

// Fills the row anew for any group: both faces are rebuilt because they hold the title as drawn
// content, then one of them is shown. The dot depends on tipPoint alone, so a chosen row can carry
// it too.
void ReturnActivitySprite::updataView(int index, const QVRETURNMENUITEM& row) {
  index_ = index;
  row_ = row;
  normal_->removeAllChildren();
  add(normal_, TabBanner::face(row.title, palette::Mint, size_, 1)).anchor(anchors::BottomLeft).at(0, 0);
  current_->removeAllChildren();
  add(current_, TabBanner::face(row.title, colors::White, size_, 1)).anchor(anchors::BottomLeft).at(0, 0);
  if (row.selected) {
    showSelect();
  } else {
    hideSelect();
  }
  if (dot_) dot_->setVisible(row.tipPoint);
}

void ReturnActivitySprite::showSelect() {
  if (selected_) selected_->setVisible(true);
  current_->setVisible(true);
  normal_->setVisible(false);
}

void ReturnActivitySprite::hideSelect() {
  if (selected_) selected_->setVisible(false);
  current_->setVisible(false);
  normal_->setVisible(true);
}

ReturnActivityCell* ReturnActivityCell::create(Size size) {
  auto* cell = make<ReturnActivityCell>();
  return cell->init(size) ? cell : nullptr;
}

bool ReturnActivityCell::init(Size size) {
  setSize(size);
  sprite_ = add(this, ReturnActivitySprite::create(size)).anchor(anchors::Center).at(size.width / 2, size.height / 2);
  return sprite_ != nullptr;
}

void ReturnActivityCell::updateCellView(int index, const QVRETURNMENUITEM& row) {
  row_ = row;
  index_ = index;
  sprite_->updataView(index, row);
}

bool ReturnActivityLayer::init() {
  if (!initWithColor(Shade)) return false;
  initView();
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("回归有豪礼-安卓物理返回键-关闭-点击");
    close(this);
  });
  return true;
}

void ReturnActivityLayer::initView() {
  // Wider than the design's 1024 units, it is kept within a narrow window.
  const float widest = win::width() / (FrameSize.width + CrossRoom);
  // The smaller of the two scales wins. In a window 1024 units wide, widest is 1024 / (1035 + 80),
  // about 0.92, so a larger fitted scale is cut down to that.
  background_ = add(this, group(FrameSize))
                    .anchor(anchors::Center)
                    .scale(std::min(framing::fitScale(FrameSize, win::scaleFit * win::scaleExtra), widest))
                    .at(win::center());
  framing::panel(background_);
  framing::title(background_, "回归有豪礼");
  const Size size = FrameSize;
  paneHolder_ = add(background_, group(PaneSize)).anchor(anchors::BottomRight).at(size.width - 90, 20);
  framing::cross(background_, [this](MenuItem* sender) { onMenuClose(sender); })->setZ(4);
  // The order matters: initTable reloads the table, which asks for rows_ at once, and updateView
  // looks up current_, so initData has to fill both beforehand. The pane's holder must exist by
  // then as well.
  initData();
  initTable();
  updateView();
}

bool ReturnActivityLayer::isShowTipPoint(const QVRETURNITEM& group) {
  return std::ranges::any_of(group.tasks,
                             [](const QVRETURNTASKITEM& task) { return task.rewardstatus == comeback::Claimable; });
}

// The index is both read and corrected. With three groups and a remembered index of 4, it becomes
// 0 and the first row is marked; with index 2 it stays and the third row is marked. Without groups
// it is left as it was, so callers must check for empty rows before using it.
std::vector<QVRETURNMENUITEM> ReturnActivityLayer::rowsOf(const std::vector<QVRETURNITEM>& groups, int& selectedIndex) {
  std::vector<QVRETURNMENUITEM> rows;
  for (const QVRETURNITEM& group : groups)
    rows.push_back({group.tasktype, group.iteamtitle, false, isShowTipPoint(group)});
  if (rows.empty()) return rows;
  // A refresh with fewer groups than the remembered row selects the first.
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(rows.size())) selectedIndex = 0;
  rows[static_cast<size_t>(selectedIndex)].selected = true;
  return rows;
}

// Takes a new copy of the groups and derives everything else from it. selectedIndex_ is kept from
// the last time, which is how a refresh leaves the same position open; with no rows current_ falls
// back to an empty item.
void ReturnActivityLayer::initData() {
  groups_ = app->activityModel->getReturnActivityList();
  rows_ = rowsOf(groups_, selectedIndex_);
  current_ = rows_.empty() ? QVRETURNMENUITEM{} : rows_[static_cast<size_t>(selectedIndex_)];
}

std::string ReturnActivityLayer::getTimeDesc(const std::string& text) {
  const std::tm time = util::TimeUtil::GetDatetimeFromFormatString(text);
  // The tm fields count years from 1900 and months from 0, so February 2021 arrives as 121 and 1
  // and needs both offsets.
  return str_format("%d年%d月%d日", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

void ReturnActivityLayer::initTable() {
  // The period is read and written once, when the window is built; updateData does not touch this
  // label.
  const QVRETURNCONFIG config = app->activityModel->getReturnActivityCfg();
  const float width = background_->width();
  add(background_, label(getTimeDesc(config.begintime) + " - " + getTimeDesc(config.endtime), 24))
      .color(palette::Figure)
      .at(width - 420, 458);
  table_ = add(background_, make<engine::TableView>(this, Size{200, 410})).anchor(0, 0).at(85, 20);
  table_->setDelegate(this);
  table_->reloadData();
}

void ReturnActivityLayer::updateView() {
  paneHolder_->removeAllChildren();
  // The pane is found by task type, not by row index. If no group matches, an empty one is passed
  // on instead of reading past the end of the list.
  const auto found = std::ranges::find(groups_, current_.tasktype, &QVRETURNITEM::tasktype);
  const QVRETURNITEM group = found == groups_.end() ? QVRETURNITEM{} : *found;
  add(paneHolder_, ReturnTaskPanel::create(group)).anchor(0, 0).at(0, 0);
}

// Takes a used cell when the table has one and makes a new one otherwise. Either way the cell is
// filled completely, since a used one still shows its former row.
engine::TableViewCell* ReturnActivityLayer::tableCellAtIndex(engine::TableView* table, int index) {
  auto* cell = table->dequeueCell<ReturnActivityCell>();
  if (!cell) cell = ReturnActivityCell::create(RowSize);
  cell->updateCellView(index, rows_.at(static_cast<size_t>(index)));
  return cell;
}

void ReturnActivityLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
  // The cast holds because tableCellAtIndex hands out no other kind of cell.
  auto* cell = static_cast<ReturnActivityCell*>(touched);
  // Read before the reload, which may give the cell to another row.
  current_ = cell->getActivityInfo();
  selectedIndex_ = cell->getActivityId();
  updateSelectData(current_);
  updateView();
  playClick();
}

// Marks by task type, so groups must differ in type for just one row to be highlighted. The flags
// have to be set before the reload, which copies them into the cells.
void ReturnActivityLayer::updateSelectData(const QVRETURNMENUITEM& row) {
  for (QVRETURNMENUITEM& each : rows_) each.selected = each.tasktype == row.tasktype;
  table_->reloadInPlace();
}

void ReturnActivityLayer::updateData(const std::vector<QVPROPNUM>& rewards) {
  // The event passes the address of this local list, which ends with the function, so a listener
  // that needs the rewards later must copy them.
  const std::vector<QVPROPNUM> shown = rewards;
  // rows_ must be renewed before the reload, and current_ before the pane is rebuilt, or the
  // claimed task would still show its old state.
  initData();
  table_->reloadInPlace();
  updateView();
  dispatchEvent("NTF_GET_REWARD", &shown);
}

void ReturnActivityLayer::enterSceneAnimation() {
  EffectUtil::doFadeInAndMoveAction(this, FadeSeconds, Shade.a, 0, nullptr);
  if (!background_) return;
  // Lets the fade reach the panel's children; otherwise only the holder itself would change its
  // opacity.
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndMoveAction(background_, FadeSeconds, 255, RiseUnits, nullptr);
}

void ReturnActivityLayer::onMenuClose(MenuItem*) {
  playClick();
  PlatformFunction::reportClickEvent("回归有豪礼-关闭-点击");
  close(this);
}

void ReturnActivityLayer::onCloseLayer() { close(this); }

void ReturnActivityLayer::onEnter() {
  ModalLayer::onEnter();
  // Registered on entering and removed in onExit, so a window off the stage does not react. The
  // update event's rewards go straight into updateData.
  addEventListener("NTF_UPDATE_RETURN", &ReturnActivityLayer::updateData);
  addEventListener("NTF_REMOVE_RETURN", [this] { onCloseLayer(); });
  enterSceneAnimation();
}

void ReturnActivityLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

bool Returnbutton::init() {
  setSize(ButtonSize);
  initView();
  return true;
}

void Returnbutton::initView() {
  // Builds a whole new face per call, because the normal and the pressed look are separate nodes,
  // each with its own running animation. The pressed one passes its tint down to the armature.
  const auto look = [](bool pressed) {
    auto* armature = engine::playingArmature("bh_ManyWelfare", "bh_regression", 0.5F, engine::Armature::Loop::Forever);
    Sprite* face = make<Sprite>();
    face->setSize(armature->size());
    add(face, armature).anchor(anchors::Bottom).at(armature->width() / 2, 0);
    if (pressed) place(face).cascading().color(palette::Pressed);
    return face;
  };
  MenuItem* item = menuItem(look(false), look(true), [this](MenuItem* sender) { onClick(sender); });
  add(add(this, menuAtOrigin()).get(), item).anchor(anchors::Bottom).at(ButtonSize.width / 2, 0);
  dot_ = add(this, sprite("bg/bg_tip_update.png")).scale(0.4F).at(85, 90);
  // Visibility is settled here, once, while the dot is checked again at each NTF_UPDATE_RETURN.
  setVisible(app->activityModel->getReturnActivityCfg().showstatus == 1);
  onUpdateTip();
}

void Returnbutton::onUpdateTip() {
  if (dot_) dot_->setVisible(app->activityModel->isHaveAwardGet());
}

void Returnbutton::onClick(MenuItem*) {
  playClick();
  PlatformFunction::reportClickEvent("大厅-回归好礼-点击");
  // The button opens nothing itself; it sends one event for the activity and another about the
  // welfare panel.
  dispatchEvent("EVT_RETURN_ACTIVITY", 1);
  dispatchEvent("NTF_WELFAREPANLE_HIDE");
}

void Returnbutton::onEnter() {
  Node::onEnter();
  addEventListener("NTF_UPDATE_RETURN", [this] { onUpdateTip(); });
}

void Returnbutton::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Node::onExit();
}
