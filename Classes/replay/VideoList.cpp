/*
 * Feeds a TableView from a copy of the records and acts as its delegate. A press and a tap are
 * handled apart: highlighting starts a timer that may reveal the pressed band, and unhighlighting
 * undoes it, while a touch opens the summary or starts the replay. playOwn is static, so the
 * summary can start a replay without a list.
 */
#include "replay/VideoList.h"

#include "Engine/core/Clock.h"
#include "app/Application.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "replay/VideoCell.h"
#include "web/FileLoader.h"

namespace {

constexpr int Uploading = 1;
constexpr int64_t PressShownMillis = 76;
// One's own replay shows every detail.
constexpr int OwnDetails = 1;

}  // namespace

VideoList* VideoList::create(const std::vector<QVPLAYBACKCONFIG>& records, Size size) {
  auto* list = make<VideoList>();
  return list->init(records, size) ? list : nullptr;
}

bool VideoList::init(const std::vector<QVPLAYBACKCONFIG>& records, Size size) {
  // The records have to be in place before reloadData, which makes the table ask for their number
  // and rows.
  records_ = records;
  size_ = size;
  setSize(size);
  table_ = add(this, make<engine::TableView>(this, size)).anchor(0, 0).at(0, 0);
  table_->setDelegate(this);
  table_->reloadData();
  return true;
}

void VideoList::playOwn(const QVPLAYBACKCONFIG& record) {
  // User and detail settings are made before the event, since a cached file can start playing
  // straight from it. Both events carry the url.
  app->gameVideoModel->setLocalUserId(app->userModel->getMyUserId());
  app->gameModel->setAntiCheat(OwnDetails, OwnDetails);
  const bool cached = FileLoader::getInstance()->isFileInNative(record.url);
  dispatchEvent(cached ? "NTF_GET_GAMEVIDEO_DATA" : "EVT_DOWNLOAD_GAME_VIDEO", record.url);
}

int VideoList::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(records_.size()); }

Size VideoList::cellSizeForTable(engine::TableView*) { return VideoCell::CellSize; }

engine::TableViewCell* VideoList::tableCellAtIndex(engine::TableView* table, int index) {
  // A row that scrolled out is reused; setData then redraws it in full.
  VideoCell* cell = table->dequeueCell<VideoCell>();
  if (!cell) cell = make<VideoCell>();
  cell->setData(records_[index]);
  return cell;
}

void VideoList::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  const QVPLAYBACKCONFIG record = static_cast<VideoCell*>(cell)->getData();
  playClick();
  if (record.status == Uploading) return;
  // The event carries the address of this local copy, valid only during the call, so a receiver
  // must copy the record, as VideoAbstract does. A place of 0 has no summary to show.
  if (record.rank != 0) return dispatchEvent("SHOW_VIDEO_ABSTRACT", &record);
  playOwn(record);
}

void VideoList::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  // Nothing is scheduled for such a row, and pressed_ stays null.
  if (static_cast<VideoCell*>(cell)->getData().status == Uploading) return;
  pressed_ = cell->childByTag(VideoCell::PressedTag);
  pressTime_ = engine::clock::nowMillis();
  // Checked 60 times a second, so the 76 milliseconds are passed at about the fifth check, and a
  // quick tap or the start of a scroll does not flash the row.
  schedule("press", 1.F / 60, [this](float) { checkPress(); });
}

void VideoList::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {
  // The timer stops before the pointer is cleared. This also runs for rows that were never marked,
  // hence the null test.
  unschedule("press");
  if (pressed_) pressed_->setVisible(false);
  pressed_ = nullptr;
}

void VideoList::checkPress() {
  if (pressed_ && engine::clock::nowMillis() - pressTime_ >= PressShownMillis) pressed_->setVisible(true);
}
