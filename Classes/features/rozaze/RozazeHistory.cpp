#include "features/rozaze/RozazeHistory.h"

#include <ctime>

#include "app/Application.h"
#include "config/Props.h"
#include "models/games/RozazeModel.h"
#include "records/Unset.h"
#include "ui/scroll/SlideModule.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr Color Cyan{60, 249, 255};
constexpr Color TabSelected{255, 234, 0};
constexpr float TabWidth = 195;
constexpr Size TableSize{740, 615};
constexpr float DescriptionWidth = 530;

}  // namespace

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
  Node* box = add(this, group()).at(win::center()).scale(win::scaleFit);
  add(box, nineSlice("rozaze/bg_history.png", {740, 710}));
  add(box, nineSlice("rozaze/bg_history_content.png", {740, 635})).at(0, -37);
  content_ = add(this, make<Layer>()).at(0, 0);
  Menu* menu = add(box, menuAtOrigin());
  add(menu, closing::button([this] {
        playClick();
        removeFromParent();
      }))
      .scale(win::scaleExtra)
      .at(360, 345);
  MenuItem* records = add(menu, createTagButton(Records)).at(-245, 314);
  add(menu, createTagButton(Prizes)).at(-40, 314);
  selected_ = records;
  records->setEnabled(false);
  tab_ = Records;
  listenToBackKey([this] { removeFromParent(); });
  return true;
}

Node* RozazeHistoryLayer::createColoredTag(Color color, const std::string& text, bool withBackground) const {
  Sprite* probe = sprite("rozaze/bg_history_selected.png");
  const float height = probe ? probe->height() : 60;
  Node* look = group({TabWidth, height});
  if (withBackground && probe) {
    const float width = probe->width();
    add(look, nineSlice("rozaze/bg_history_selected.png", {TabWidth, height}, {width / 2, 0, 3, height}))
        .at(TabWidth / 2, height / 2);
  }
  add(look, label(text, 30)).at(TabWidth / 2, height / 2).textColor(color);
  return look;
}

MenuItem* RozazeHistoryLayer::createTagButton(int tab) {
  const std::string text = tab == Records ? "获奖记录" : "奖品说明";
  MenuItem* button = menuItem(createColoredTag(Cyan, text, false), createColoredTag(TabSelected, text, true),
                              createColoredTag(TabSelected, text, true), nullptr);
  button->setCallback([this, tab](MenuItem* sender) { onClickTag(sender, tab); });
  return button;
}

void RozazeHistoryLayer::onClickTag(MenuItem* button, int tab) {
  playClick();
  if (selected_) selected_->setEnabled(true);
  selected_ = button;
  button->setEnabled(false);
  content_->removeAllChildren();
  showTag(tab);
}

void RozazeHistoryLayer::showTag(int tab) {
  tab_ = tab;
  if (tab == Records) return dispatchEvent("EVT_ROZAZE_RECORD");
  add(content_, build<RozazeItemLayer>()).anchor(0, 0).at(0, 0);
}

void RozazeHistoryLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_ROZAZE_RECORD", [this] {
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

void RozazeTableLayer::initTable(bool empty, const std::string& emptyText) {
  Node* node = add(this, group()).at(win::center()).scale(win::scaleFit);
  if (empty) {
    add(node, label(emptyText, 26));
    return;
  }
  auto* table = add(node, make<engine::TableView>(this, TableSize)).anchor(0, 0).at(-370, -345).get();
  table->setDelegate(this);
  table->reloadData();
  SlideModule* slide =
      add(node, SlideModule::create("", "icon/icon_slide.png", TableSize.height / 2, table)).at(362, -35);
  slide->setSlideView(-table->minOffset().y, 60, TableSize.height / 2, 150);
}

void RozazeTableLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

RozazeRecordCell* RozazeRecordCell::create(const QVROZAZERECORD& record) {
  RozazeRecordCell* cell = make<RozazeRecordCell>();
  cell->initView();
  cell->updateView(record);
  return cell;
}

void RozazeRecordCell::initView() {
  setSize({740, 90});
  add(this, nineSlice("rozaze/bg_history.png", {680, 2})).at(370, 2);
  add(this, label("消耗", 26)).anchor(anchors::BottomLeft).at(30, 43).textColor(Cyan);
  cost_ = add(this, label("", 26)).anchor(anchors::BottomLeft).at(100, 43);
  time_ = add(this, label("", 26)).anchor(anchors::TopLeft).at(30, 38).textColor(Cyan);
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
  if (auto* cell = table->dequeueCell<RozazeRecordCell>()) {
    cell->updateView(record);
    return cell;
  }
  return RozazeRecordCell::create(record);
}

RozazeItemCell* RozazeItemCell::create(int propId) {
  RozazeItemCell* cell = make<RozazeItemCell>();
  cell->setSize({740, 122});
  cell->updateView(propId);
  return cell;
}

void RozazeItemCell::updateView(int propId) {
  removeAllChildren();
  add(this, nineSlice("rozaze/bg_history.png", {680, 2})).at(370, 2);
  Node* icon = add(this, group()).at(85, 61).scale(0.85f);
  if (const std::string picture = config::getPropIconFile(propId); !picture.empty()) add(icon, sprite(picture));
  Label* description = label(config::getPropDes(propId), 26);
  const bool wraps = description->width() > DescriptionWidth;
  add(this, label(config::getPropName(propId), 26)).anchor(anchors::BottomLeft).at(170, wraps ? 83.33f : 62);
  add(this, description)
      .anchor(anchors::TopLeft)
      .at(170, wraps ? 79.33f : 58)
      .textColor(Cyan)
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
