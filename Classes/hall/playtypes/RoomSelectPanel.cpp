/*
 * Offers a short list of other room types in a table that serves as its own data source and
 * delegate. setTableInfo computes the entries, fits background and table to their number, and
 * opens the panel. Rows refer to entries_ by index, so the list and the table have to change
 * together. Closing also removes the panel from its parent, so each opening starts from a newly
 * created one.
 */
#include "hall/playtypes/RoomSelectPanel.h"

#include "app/Application.h"
#include "config/Profile.h"
#include "hall/HallKit.h"
#include "models/table/RoomModel.h"
#include "records/RoomType.h"

namespace {

// Rows appear in this order, the extras after the play types.
const CELLCONTENTINFO PlayTypes[] = {{2, "大王2杀1"}, {1, "开点发4"},  {3, "经典普够"},
                                     {4, "我是头科"}, {5, "青岛普够"}, {6, "6副牌够级"}};
const CELLCONTENTINFO Extras[] = {{kPrivyRoomType, "私人场"}, {0, "单机场"}};

constexpr int HighlightTag = 0;
constexpr int NameTag = 1;
constexpr float ListHeight = 490;
constexpr float LeastHeight = 350;
constexpr int ListZ = 4;

// Cells are recycled while the table reloads, so the two children are found by tag and given new
// contents.
class RoomSelectCell : public engine::TableViewCell {
 public:
  RoomSelectCell(Size size, const std::string& name) {
    setSize(size);
    add(this, nineSlice("bg/bg_c3441b.png", size)).centered().tag(HighlightTag).hidden();
    add(this, label(name, 36)).centered().tag(NameTag);
  }
  // This is the row number, not a room type; entries_ turns it into one.
  int getRoomSelectId() const { return index(); }
  void updateCellView(const std::string& name) {
    if (auto* text = childByTag<Label>(NameTag)) text->setText(name);
    // A recycled cell may still carry the highlight of its former row.
    setHighlighted(false);
  }
  void setHighlighted(bool on) {
    if (Node* back = childByTag(HighlightTag)) back->setVisible(on);
    if (Node* text = childByTag(NameTag)) text->setColor(on ? palette::Figure : colors::White);
  }
};

}  // namespace

std::vector<CELLCONTENTINFO> RoomSelectPanel::entriesBeside(int typeShown) {
  std::vector<CELLCONTENTINFO> entries;
  for (const CELLCONTENTINFO& entry : PlayTypes) {
    // A play type without rooms is left out. The extras below are not tested for rooms, only
    // against the type shown and, for the private tables, the profile.
    if (entry.roomType != typeShown && !app->roomModel->getListRoomInfo(entry.roomType).empty()) {
      entries.push_back(entry);
    }
  }
  for (const CELLCONTENTINFO& entry : Extras) {
    if (entry.roomType == typeShown) continue;
    if (entry.roomType == kPrivyRoomType && !profile::isPrivyEnabled()) continue;
    entries.push_back(entry);
  }
  return entries;
}

bool RoomSelectPanel::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  return true;
}

void RoomSelectPanel::initView() {
  const std::string picture = "bg/bg_room_select.png";
  const Size whole = pictureSize(picture);
  background_ = add(this, nineSlice(picture, {whole.width, whole.height + 210}, {0, whole.height / 2, whole.width, 3}))
                    .scale(win::scaleFit)
                    .anchor(anchors::Top)
                    .at(win::width() / 2, win::height() - 90 * win::scaleY)
                    .hidden();
  // Without its picture the panel has no table either, so setTableInfo and onTouchBegan test
  // background_ first.
  if (!background_) return;
  table_ = add(background_, make<engine::TableView>(this, Size{CellSize.width, ListHeight}))
               .anchor(0, 0)
               .at(10, 30)
               .z(ListZ);
  table_->setDelegate(this);
}

void RoomSelectPanel::setTableInfo(int typeShown) {
  entries_ = entriesBeside(typeShown);
  if (!background_) return;
  // The table is as high as its rows, and the background adds one row of margin but keeps at least
  // 350. Three entries give rows of 210, a background of 350 and a table at y 70; seven give 490,
  // 560 and 35.
  const float rows = CellSize.height * static_cast<float>(entries_.size());
  background_->setSize({background_->width(), std::max(LeastHeight, rows + CellSize.height)});
  table_->setSize({CellSize.width, rows});
  table_->setPosition(10, (background_->height() - rows) / 2);
  table_->reloadData();
  // This is a toggle, so the panel has to be hidden when setTableInfo is called; on an open one
  // the call would close it.
  setBgVisible();
}

void RoomSelectPanel::setBgVisible() {
  if (background_->isVisible()) return shrinkPanel();
  magnifierPanel();
}

void RoomSelectPanel::magnifierPanel() { background_->setVisible(true); }

// The panel goes on the next frame, after the touch that closed it.
void RoomSelectPanel::shrinkPanel() {
  dispatchEvent("EVT_UPDATE_TRIANGLE");
  // Hidden at once, so onTouchBegan refuses new touches until the removal takes place.
  background_->setVisible(false);
  runAction(act::sequence(act::delay(0), act::removeSelf()));
}

int RoomSelectPanel::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(entries_.size()); }

engine::TableViewCell* RoomSelectPanel::tableCellAtIndex(engine::TableView* table, int index) {
  const std::string& name = entries_.at(index).name;
  if (auto* cell = table->dequeueCell<RoomSelectCell>()) {
    cell->updateCellView(name);
    return cell;
  }
  return make<RoomSelectCell>(CellSize, name);
}

void RoomSelectPanel::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  playClick();
  const int type = entries_.at(static_cast<RoomSelectCell*>(cell)->getRoomSelectId()).roomType;
  const std::vector<PKROOM> rooms = app->roomModel->getListRoomInfo(type);
  // These two room types go to the level page even when they have a single room.
  if (type != kMobileFeeRoomType && type != kPrivyRoomType && rooms.size() == 1) {
    dispatchEvent("EVT_COMMON_ENTER", rooms.front().roomid);
  } else {
    dispatchEvent("NTF_CHANGE_LEVEL", type);
  }
  setBgVisible();
}

void RoomSelectPanel::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  static_cast<RoomSelectCell*>(cell)->setHighlighted(true);
}

void RoomSelectPanel::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
  static_cast<RoomSelectCell*>(cell)->setHighlighted(false);
}

// Touches are claimed only while the panel is open; otherwise they pass to what lies below.
bool RoomSelectPanel::onTouchBegan(const Touch&) { return background_ && background_->isVisible(); }

void RoomSelectPanel::onTouchEnded(const Touch& touch) {
  if (!background_->isVisible()) return;
  // The bounds are in the parent's coordinates, so the touch is converted through the parent.
  if (!background_->bounds().contains(background_->parent()->toLocal(touch.location))) setBgVisible();
}
