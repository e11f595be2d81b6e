/*
 * Keeps cells only for the stretch of the list in view, and reuses those that leave it.
 * measureCells() turns the source's sizes into running distances in edges_, and the change of
 * offset that follows leads to onScrolled(), which recycles and shows cells by them. Distances run
 * from the start of the list, but y runs up from the container's bottom, so vertical lists are
 * converted between the two.
 */
#include "Engine/widget/TableView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t MaxSpareCells = 64;

}  // namespace

TableView::TableView(TableViewDataSource* dataSource, Size viewSize, Direction direction)
    : ScrollView(viewSize, direction), dataSource_(dataSource) {}

void TableView::setDelegate(TableViewDelegate* delegate) {
  tableDelegate_ = delegate;
  ScrollView::setDelegate(delegate);
}

void TableView::reloadData() {
  measureCells();
  scrollToStart();
}

void TableView::reloadInPlace() {
  // Vertical offsets count from the bottom, so it is the distance from the top that is carried
  // over. In a window of 100, content growing from 300 to 500 turns offset -150 into -350, both 50
  // from the top.
  const Vec2 fromStart = offset() - Vec2(0, minOffset().y);
  measureCells();
  setOffset(restingOffset(fromStart + Vec2(0, minOffset().y)));
}

void TableView::reloadCell(int index) {
  if (!shown_.contains(index)) return;
  // Recycled first, so that the source can dequeue this very cell and fill it anew.
  recycleCell(index);
  showCell(index);
}

TableViewCell* TableView::cellAt(int index) const {
  const auto cell = shown_.find(index);
  return cell == shown_.end() ? nullptr : cell->second.get();
}

TableViewCell* TableView::dequeueCell() {
  if (spare_.empty()) return nullptr;
  TableViewCell* cell = spare_.back();
  cell->keepForFrame();
  spare_.pop_back();
  return cell;
}

void TableView::onEnter() {
  // Loading leaves at least the 0 in edges_, so a list that proved empty is not asked for again
  // here.
  if (edges_.empty()) reloadData();
  ScrollView::onEnter();
}

bool TableView::onTouchBegan(const Touch& touch) {
  if (!ScrollView::onTouchBegan(touch)) return false;
  pressed_ = cellAt(indexAt(distanceFromStart(container()->toLocal(touch.location))));
  if (pressed_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, pressed_);
  return true;
}

void TableView::onTouchMoved(const Touch& touch) {
  ScrollView::onTouchMoved(touch);
  if (isTouchMoved()) releasePress();
}

void TableView::onTouchEnded(const Touch& touch) {
  ScrollView::onTouchEnded(touch);
  const RefPtr<TableViewCell> cell = releasePress();
  if (cell && tableDelegate_ && contains(touch.location)) tableDelegate_->tableCellTouched(this, cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
  ScrollView::onTouchCancelled(touch);
  releasePress();
}

void TableView::onScrolled() {
  const float nearEdge = distanceFromStart(Vec2(0, height()) - offset());
  const float farEdge = distanceFromStart(Vec2(width(), 0) - offset());
  const auto isInView = [&](int index) { return edges_[index] < farEdge && edges_[index + 1] > nearEdge; };

  // Recycling comes before showing, so that cells which leave can be dequeued for those that
  // enter. The iterator steps on first, as recycleCell() takes its entry out of the map.
  for (auto cell = shown_.begin(); cell != shown_.end();) {
    if (const int index = (cell++)->first; !isInView(index)) recycleCell(index);
  }
  for (int index = std::max(indexAt(nearEdge), 0); index < cellCount() && edges_[index] < farEdge; ++index) {
    if (isInView(index) && !shown_.contains(index)) showCell(index);
  }
  ScrollView::onScrolled();
}

float TableView::distanceFromStart(Vec2 inContainer) const {
  return isHorizontal() ? inContainer.x : contentSize().height - inContainer.y;
}

// -1 before the first cell, and the number of cells behind the last.
int TableView::indexAt(float distance) const {
  // With edges 0, 40, 90, a distance of 40 is cell 1, -5 gives -1 and 90 gives 2.
  return static_cast<int>(std::ranges::upper_bound(edges_, distance) - edges_.begin()) - 1;
}

void TableView::measureCells() {
  while (!shown_.empty()) recycleCell(shown_.begin()->first);
  edges_ = {0};
  const int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
  for (int index = 0; index < count; ++index) {
    const Size cell = dataSource_->cellSizeAtIndex(this, index);
    edges_.push_back(edges_.back() + (isHorizontal() ? cell.width : cell.height));
  }
  setContentSize(isHorizontal() ? Size(edges_.back(), height()) : Size(width(), edges_.back()));
}

void TableView::showCell(int index) {
  // The source may have lost rows that the table has not been told of yet.
  if (index >= dataSource_->numberOfCellsInTableView(this)) return;
  TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
  if (!cell) return;
  cell->index_ = index;
  cell->setAnchor(anchors::BottomLeft);
  // With edges 0, 40, 90, the first row sits at y = 50 and the second at 0.
  cell->setPosition(isHorizontal() ? Vec2(edges_[index], 0) : Vec2(0, edges_.back() - edges_[index + 1]));
  shown_[index] = cell;
  addChild(cell);
}

void TableView::recycleCell(int index) {
  // The index must be a shown one, as an empty map node has no mapped value.
  const RefPtr<TableViewCell> cell = shown_.extract(index).mapped();
  // Done while the cell still has its index, for the delegate to read.
  if (cell == pressed_) releasePress();
  // Without clean-up, so that its animations go on when it is used again.
  cell->removeFromParent(false);
  cell->index_ = TableViewCell::NoIndex;
  // A source that never dequeues must not make the spares pile up.
  if (spare_.size() < MaxSpareCells) spare_.push_back(cell);
}

RefPtr<TableViewCell> TableView::releasePress() {
  // Cleared before the delegate hears of it, so a call that leads back here does not unhighlight
  // twice.
  RefPtr<TableViewCell> cell = std::exchange(pressed_, nullptr);
  if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
  return cell;
}

}  // namespace engine
