#pragma once

#include <map>
#include <vector>

#include "Engine/widget/ScrollView.h"

namespace engine {

class TableView;

// One row or column of a table view, which places it by its bottom-left corner.
class TableViewCell : public Node {
 public:
  static constexpr int NoIndex = -1;

  int index() const { return index_; }

 private:
  friend class TableView;

  int index_ = NoIndex;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;

  virtual int numberOfCellsInTableView(TableView* table) = 0;
  // Override the first when all cells are of one size, else the second.
  virtual Size cellSizeForTable(TableView* table) { return {}; }
  virtual Size cellSizeAtIndex(TableView* table, int index) { return cellSizeForTable(table); }
  // A cell from dequeueCell(), or a new one, filled for this index.
  virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  // A press highlights a cell. It is unhighlighted when the press becomes a drag, or just before it counts as touched.
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
  virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
  virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
};

// A list, top down or left to right, of which only the cells in view exist.
class TableView : public ScrollView {
 public:
  // Asks the data source nothing until reloadData(), or else until the table first enters the scene.
  TableView(TableViewDataSource* dataSource, Size viewSize, Direction direction = Direction::Vertical);

  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  void setDelegate(TableViewDelegate* delegate);

  // Asks for everything again and scrolls to the start, which the delegate hears.
  void reloadData();
  // The same, but stays as far from the start as it was, if the list is still that long.
  void reloadInPlace();
  // Asks again for one cell, if it is in view.
  void reloadCell(int index);

  // Null unless it is in view.
  TableViewCell* cellAt(int index) const;
  // A cell that has left the view, or null.
  TableViewCell* dequeueCell();
  template <class Cell>
  Cell* dequeueCell() {
    return dynamic_cast<Cell*>(dequeueCell());
  }

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  void onScrolled() override;

 private:
  bool isHorizontal() const { return direction() == Direction::Horizontal; }
  int cellCount() const { return static_cast<int>(edges_.size()) - 1; }
  float distanceFromStart(Vec2 inContainer) const;
  int indexAt(float distance) const;
  void measureCells();
  void showCell(int index);
  void recycleCell(int index);
  RefPtr<TableViewCell> releasePress();

  TableViewDataSource* dataSource_;
  TableViewDelegate* tableDelegate_ = nullptr;
  std::vector<float> edges_;  // How far from the start each cell begins, and the last one ends. Empty until loaded.
  std::map<int, RefPtr<TableViewCell>> shown_;
  std::vector<RefPtr<TableViewCell>> spare_;
  RefPtr<TableViewCell> pressed_;
};

}  // namespace engine
