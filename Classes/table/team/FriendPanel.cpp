/*
 * Lists players in a paged grid on a card that opens and closes by scaling its pointer.
 * updataFriendInfo empties the card and passes the list to setTeamInfo, which stores it and builds
 * a new background and grid; the grid then asks back for its cells by index. The pointer's
 * visibility is the open state, which both the toggle and the touch listener read.
 */
#include "table/team/FriendPanel.h"

#include "table/seats/RoleOnlooking.h"

namespace {

constexpr Color Teal{0, 136, 125};
constexpr Vec2 BodyAnchor{0.8727273f, 1};
constexpr float BodyWidth = 550;
constexpr float RowHeight = 130;
constexpr float Margin = 30;
constexpr int Columns = 4;
constexpr int RowsOnAPage = 3;
constexpr float CellScale = 0.65f;
constexpr float OpenSeconds = 0.1f;

}  // namespace

// Rows are rounded up and capped at one page: 5 players give (5 + 3) / 4 = 2, while 13 would give
// 4 and get 3, the rest going to another page.
int FriendPanel::getBgHeight(int count) {
  if (count <= 0) return 0;
  return std::min(RowsOnAPage, (count + Columns - 1) / Columns);
}

bool FriendPanel::init() {
  pointer = add(this, sprite("bg/bg_privy_triangle_white.png")).anchor(anchors::Top).color(Teal).cascading();
  if (!pointer) return false;
  body_ = add(pointer, make<Sprite>()).anchor(BodyAnchor).at(pointer->size().width / 2, 0);
  add(body_, nineSlice("bg/bg_white.png", {BodyWidth, RowHeight})).anchor(BodyAnchor).color(Teal);
  pointer->setVisible(false);
  // Zero scale lets the first opening grow from nothing.
  pointer->setScale(0);
  return true;
}

void FriendPanel::onEnter() {
  Sprite::onEnter();
  engine::TouchHandlers touches;
  // A closed panel claims no touches, so they reach the table.
  touches.began = [this](const Touch&) { return getViewVisible(); };
  touches.ended = [this](const Touch& touch) {
    const Node* parent = body_->parent();
    // The bounds are in the parent's space, so the touch is converted before the test. A tap
    // outside the card closes it.
    if (!body_->bounds().contains(parent ? parent->toLocal(touch.location) : touch.location)) setBgVisible();
  };
  touches.swallows = getViewVisible();
  touchListener = listenToTouches(std::move(touches));
}

void FriendPanel::onExit() {
  if (touchListener) touchListener->remove();
  touchListener = nullptr;
  Sprite::onExit();
}

void FriendPanel::updataFriendInfo(const std::vector<QVDISPLAYEDINFO>& list) {
  body_->removeAllChildren();
  players.clear();
  setTeamInfo(list);
}

void FriendPanel::setTeamInfo(const std::vector<QVDISPLAYEDINFO>& list) {
  if (list.empty()) return;
  players = list;
  setBgContentSize();
}

void FriendPanel::setBgContentSize() {
  const int rows = getBgHeight(static_cast<int>(players.size()));
  // Two rows give 2 * 130 + 30 = 290.
  const Size size{BodyWidth, RowHeight * rows + Margin};
  place(body_).size(size).anchor(BodyAnchor).at(pointer->size().width / 2, 0);
  NineSlice* background = add(body_, nineSlice("bg/bg_white.png", size)).anchor(0, 0).at(0, 0).color(Teal);
  if (background) updataViewBg(background, rows);
}

void FriendPanel::updataViewBg(Node* background, int rows) {
  PageScrollView* grid =
      add(background, PageScrollView::create(this, {BodyWidth - Margin, RowHeight * rows})).anchor(0, 0).at(15, Margin);
  grid->setRowsAndColumns(rows, Columns);
  grid->setDelegate(this);
  grid->setPageMarkPosHeight(-17);
  // Loading comes last, once the grid has its shape and delegate.
  grid->loadPageNode();
}

PageScrollViewCell* FriendPanel::pageCellAtIndex(PageScrollView*, int index) {
  RoleOnlooking* cell = RoleOnlooking::create();
  cell->setScale(CellScale);
  // at() throws on an index beyond the list, so players must stay in step with the grid.
  cell->setUserVo(UserVO::create(players.at(index)));
  return cell;
}

void FriendPanel::pageCellTouched(PageScrollView*, PageScrollViewCell* cell) {
  if (auto* head = dynamic_cast<RoleOnlooking*>(cell)) head->touchCallFunc();
}

void FriendPanel::pageCellHighlight(PageScrollView*, PageScrollViewCell* cell) {
  if (auto* head = dynamic_cast<RoleOnlooking*>(cell)) head->selectHighlight();
}

void FriendPanel::pageCellUnhighlight(PageScrollView*, PageScrollViewCell* cell) {
  if (auto* head = dynamic_cast<RoleOnlooking*>(cell)) head->unselectHighlight();
}

void FriendPanel::setBgVisible() {
  if (getViewVisible()) {
    shrinkPanel();
    if (touchListener) touchListener->setSwallowing(false);
  } else {
    magnifierPanel();
    if (touchListener) touchListener->setSwallowing(true);
  }
}

// The pointer hides only after the 0.1 seconds of shrinking, so getViewVisible stays true until
// then.
void FriendPanel::shrinkPanel() { pointer->runAction(act::sequence(act::scaleTo(OpenSeconds, 0), act::hide())); }

void FriendPanel::magnifierPanel() {
  // It must be shown first, or it would grow unseen.
  pointer->setVisible(true);
  pointer->runAction(act::scaleTo(OpenSeconds, 1));
}
