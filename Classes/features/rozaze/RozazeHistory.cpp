/*
 * Shows the history dialog of the wheel, with one tab for the player's draws and one for the
 * prizes. The draws are requested by an event each time their tab shows, and their table is built
 * when the notification of the answer arrives; the prizes are read from the model at once. Both
 * tables share a base that lays out the list, its empty text and the scroll indicator. They stand
 * on a content layer of their own beside the box, so a change of tab can clear them without
 * touching the panel.
 */
#include "features/rozaze/RozazeHistory.h"

#include <ctime>

#include "app/Application.h"
#include "config/Props.h"
#include "models/games/RozazeModel.h"
#include "records/Unset.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/scroll/SlideModule.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr Size BoxSize{740, 710};
constexpr Size TabSize{200, 76};
constexpr float TabBottom = 528;  // Under the title's line.
constexpr Size WellSize{712, 500};
constexpr float WellBottom = 14;
// The tables, from the window's middle, where the box's middle lies.
constexpr Size TableSize{740, 484};
constexpr Vec2 TableCorner{-370, -337};
constexpr float Rule = 680;
constexpr float DescriptionWidth = 530;

// The panel's, which the tables over it share.
float boxScale() { return framing::fitScale(BoxSize, win::scaleFit); }

}  // namespace

// The parts of std::tm need shifting, as years count from 1900 and months from 0: a tm_year of 124
// and a tm_mon of 2 print as "2024-03".
std::string RozazeHistoryLayer::timeText(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  localtime_r(&time, &parts);
  return str_format("%04d-%02d-%02d %02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                    parts.tm_min);
}

bool RozazeHistoryLayer::init() {
  tab_ = Unset;
  if (!initWithColor(Shade)) return false;
  Node* box = add(this, group(BoxSize)).anchor(anchors::Center).at(win::center()).scale(boxScale()).get();
  framing::panel(box);
  framing::title(box, "幸运转盘");
  // The tables stand over this well, on the content layer.
  add(box, nineSlice("bg/bg_gray_round.png", WellSize)).anchor(anchors::Bottom).at(BoxSize.width / 2, WellBottom);
  content_ = add(this, make<Layer>()).at(0, 0);
  // Two tabs of 200 start at 370 - 200 = 170 and end at 570, centred in the box of 740.
  tabs_ = std::make_unique<TabStrip>(box, Vec2{BoxSize.width / 2 - TabSize.width, TabBottom}, TabSize,
                                     std::vector<std::string>{"获奖记录", "奖品说明"},
                                     [this](int tab) { onClickTag(tab == 0 ? Records : Prizes); });
  tabs_->select(0);
  // Only records which tab is chosen. Its content is asked for in onEnter, once the listeners are
  // in place.
  tab_ = Records;
  framing::cross(box, [this] {
    playClick();
    removeFromParent();
  });
  listenToBackKey([this] { removeFromParent(); });
  return true;
}

void RozazeHistoryLayer::onClickTag(int tab) {
  // A tap on the open tab is ignored, so it neither clears the table nor sends another request.
  if (tab == tab_) return;
  playClick();
  tabs_->select(tab == Records ? 0 : 1);
  content_->removeAllChildren();
  showTag(tab);
}

void RozazeHistoryLayer::showTag(int tab) {
  tab_ = tab;
  // The content stays empty until NTF_ROZAZE_RECORD arrives and its listener adds the table.
  if (tab == Records) return dispatchEvent("EVT_ROZAZE_RECORD");
  add(content_, build<RozazeItemLayer>()).anchor(0, 0).at(0, 0);
}

void RozazeHistoryLayer::onEnter() {
  ModalLayer::onEnter();
  // Registered before showTag sends the request, so that the answer is heard however soon it
  // comes.
  addEventListener("NTF_ROZAZE_RECORD", [this] {
    // The player may have changed to the prizes while the answer was on its way; the records must
    // not replace them then.
    if (tab_ != Records) return;
    content_->removeAllChildren();
    add(content_, build<RozazeRecordLayer>()).anchor(0, 0).at(0, 0);
  });
  addEventListener("NTF_ROZAZE_CLOSE", [this] { removeFromParent(); });
  showTag(tab_);
}

void RozazeHistoryLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

// The derived layer must have filled its list before this call, because reloadData asks this
// object for the count and the cells. The node stands in the window's middle, which makes the
// table's corner relative to the middle of the box.
void RozazeTableLayer::initTable(bool empty, const std::string& emptyText) {
  Node* node = add(this, group()).at(win::center()).scale(boxScale());
  if (empty) {
    // With the table's foot at -337 and a height of 484, the text is centred at -95.
    add(node, label(emptyText, 26)).at(0, TableCorner.y + TableSize.height / 2);
    return;
  }
  auto* table = add(node, make<engine::TableView>(this, TableSize)).anchor(0, 0).at(TableCorner).get();
  table->setDelegate(this);
  table->reloadData();
  SlideModule* slide = add(node, SlideModule::create("", "icon/icon_slide.png", TableSize.height / 2, table))
                           .at(362, TableCorner.y + TableSize.height / 2);
  slide->setSlideView(-table->minOffset().y, 60, TableSize.height / 2, 150);
}

void RozazeTableLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

RozazeRecordCell* RozazeRecordCell::create(const QVROZAZERECORD& record) {
  RozazeRecordCell* cell = make<RozazeRecordCell>();
  // The labels have to exist before updateView writes to them.
  cell->initView();
  cell->updateView(record);
  return cell;
}

void RozazeRecordCell::initView() {
  // The height must equal the 90 that RozazeRecordLayer reports for its cells, or the rows would
  // overlap or gape.
  setSize({740, 90});
  add(this, nineSlice("bg/bg_ffffff.png", {Rule, 2})).at(370, 2).color(palette::Mint).opacity(70);
  add(this, label("消耗", 26)).anchor(anchors::BottomLeft).at(30, 43).textColor(palette::Mint);
  cost_ = add(this, label("", 26)).anchor(anchors::BottomLeft).at(100, 43);
  time_ = add(this, label("", 26)).anchor(anchors::TopLeft).at(30, 38).textColor(palette::Mint);
  awards_ = add(this, label("", 26)).anchor(anchors::BottomRight).at(710, 43).textColor(palette::Figure);
}

void RozazeRecordCell::updateView(const QVROZAZERECORD& record) {
  cost_->setText(record.cost);
  time_->setText(RozazeHistoryLayer::timeText(record.time));
  awards_->setText(record.awards);
}

bool RozazeRecordLayer::init() {
  records_ = app->rozazeModel->getRecords();
  initTable(records_.empty(), "您当前的获奖记录为空，去转一下吧！");
  return true;
}

engine::TableViewCell* RozazeRecordLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const QVROZAZERECORD& record = records_[static_cast<size_t>(index)];
  // A cell that scrolled out of view is refilled if the table has one to spare; a new one is built
  // only otherwise.
  if (auto* cell = table->dequeueCell<RozazeRecordCell>()) {
    cell->updateView(record);
    return cell;
  }
  return RozazeRecordCell::create(record);
}

RozazeItemCell* RozazeItemCell::create(int propId) {
  RozazeItemCell* cell = make<RozazeItemCell>();
  // This height, too, is given a second time, as the 122 of RozazeItemLayer.
  cell->setSize({740, 122});
  cell->updateView(propId);
  return cell;
}

void RozazeItemCell::updateView(int propId) {
  // The icon may be missing and the layout depends on the description's length, so a reused cell
  // is emptied and built again.
  removeAllChildren();
  add(this, nineSlice("bg/bg_ffffff.png", {Rule, 2})).at(370, 2).color(palette::Mint).opacity(70);
  Node* icon = add(this, group()).at(85, 61).scale(0.85f);
  if (const std::string picture = config::getPropIconFile(propId); !picture.empty()) add(icon, sprite(picture));
  Label* description = label(config::getPropDes(propId), 26);
  // The width is measured while the label is still one line. A longer text wraps, and the name and
  // the description both move up by 21.33 to make room, which keeps the gap of 4 between them.
  const bool wraps = description->width() > DescriptionWidth;
  add(this, label(config::getPropName(propId), 26)).anchor(anchors::BottomLeft).at(170, wraps ? 83.33f : 62);
  add(this, description)
      .anchor(anchors::TopLeft)
      .at(170, wraps ? 79.33f : 58)
      .textColor(palette::Mint)
      .wrap(wraps ? DescriptionWidth : 0);
}

bool RozazeItemLayer::init() {
  propIds_ = app->rozazeModel->getPropIds();
  initTable(propIds_.empty(), "");
  return true;
}

engine::TableViewCell* RozazeItemLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const int propId = propIds_[static_cast<size_t>(index)];
  if (auto* cell = table->dequeueCell<RozazeItemCell>()) {
    cell->updateView(propId);
    return cell;
  }
  return RozazeItemCell::create(propId);
}
