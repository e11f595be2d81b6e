/*
 * Feeds a table view with the tasks of one list and reuses its rows. The row count and the rows
 * both come from tasks_, so replacing it is followed at once by a reload. While the layer is
 * entered, NTF_UPDATE_TASK_LIST makes it read the list from the model again. Touches and
 * highlights are passed on to the row.
 */
#include "features/welfare/tasks/TaskLayer.h"

#include "app/Application.h"
#include "features/welfare/tasks/GameTaskCell.h"

TaskLayer* TaskLayer::create(Size size, int list) {
  auto* layer = make<TaskLayer>();
  return layer->init(size, list) ? layer : nullptr;
}

bool TaskLayer::init(Size size, int list) {
  size_ = size;
  list_ = list;
  setSize(size);
  tasks_ = app->taskModel->getEnabledTasks(list);
  table_ = add(this, make<engine::TableView>(this, size)).at(0, 10 * win::scaleY);
  table_->setDelegate(this);
  table_->reloadData();
  return true;
}

void TaskLayer::updateData(const TaskModel::Tasks& tasks) {
  tasks_ = tasks;
  table_->reloadData();
}

void TaskLayer::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_UPDATE_TASK_LIST", [this](Event* event) {
    // The event carries a list number; news of another list is ignored.
    if (event->asInt() == list_) updateData(app->taskModel->getEnabledTasks(list_));
  });
}

void TaskLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

Size TaskLayer::cellSizeForTable(engine::TableView*) { return {win::width(), 135 * win::scaleY}; }

engine::TableViewCell* TaskLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const TaskProfile& task = tasks_.at(static_cast<size_t>(index));
  if (auto* cell = table->dequeueCell<GameTaskCell>()) {
    cell->updateData(task);
    return cell;
  }
  return GameTaskCell::create(cellSizeForTable(table), task);
}

void TaskLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  // The cast holds because tableCellAtIndex hands out no other kind of cell.
  static_cast<GameTaskCell*>(cell)->onMenuClick();
}

void TaskLayer::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  static_cast<GameTaskCell*>(cell)->setHighlight(true);
}

void TaskLayer::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
  static_cast<GameTaskCell*>(cell)->setHighlight(false);
}
