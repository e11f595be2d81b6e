/*
 * Declares a layer that is both data source and delegate of its own table, so the table calls back
 * into it for rows and touches.
 */
#pragma once

#include "Engine/widget/TableView.h"
#include "models/rewards/TaskModel.h"
#include "ui/View.h"

// The tasks of one list of the welfare page (0 the game tasks, 2 the member tasks), a row each.
class TaskLayer : public Layer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate,
                  public EventWrapper {
 public:
  static TaskLayer* create(Size size, int list);
  virtual bool init(Size size, int list);

  // Does not check which list the tasks belong to; the listener set in onEnter compares the number
  // first.
  void updateData(const TaskModel::Tasks& tasks);

  void onEnter() override;
  void onExit() override;

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(tasks_.size()); }
  Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  Size size_;
  int list_ = 0;
  RefPtr<engine::TableView> table_;
  // The layer's own copy, which keeps count and rows in step between reloads.
  TaskModel::Tasks tasks_;
};
