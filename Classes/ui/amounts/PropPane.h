/*
 * Pairs a reusable table cell with the row that owns the props and feeds them to it. The row keeps
 * the data and the gray state, and the cells only display what they are given.
 */
#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Prop.h"
#include "ui/View.h"

// A prop's icon on a disc, with its count below.
class PropCell : public engine::TableViewCell {
 public:
  static constexpr Size CellSize{130, 118};

  PropCell(const QVPROPNUM& prop, bool gray);
  static PropCell* create(const QVPROPNUM& prop, bool gray) { return make<PropCell>(prop, gray); }

  // Serves new and reused cells alike, so it must set everything that depends on the prop or on
  // `gray`.
  void update(const QVPROPNUM& prop, bool gray);

 private:
  RefPtr<Sprite> icon_;
  RefPtr<Label> countLabel_;
};

// A row of props, which scrolls when it would be wider than `maxWidth`.
class PropPane : public Node, private engine::TableViewDataSource {
 public:
  PropPane(std::vector<QVPROPNUM> props, int maxWidth);
  static PropPane* create(const std::vector<QVPROPNUM>& props, int maxWidth) { return make<PropPane>(props, maxWidth); }

  void grayAll() { showGray(true); }
  void clearGray() { showGray(false); }

 private:
  void showGray(bool gray);

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(props_.size()); }
  Size cellSizeForTable(engine::TableView*) override { return PropCell::CellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

  std::vector<QVPROPNUM> props_;
  // Read whenever a cell is filled, so cells that scroll into view later match the rest.
  bool gray_ = false;
  RefPtr<engine::TableView> tableView_;
};
