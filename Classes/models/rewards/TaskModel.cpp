/*
 * Turns the server's tasks into profiles with a display state, kept in two lists chosen by kind,
 * and filters them for the views. States are computed only when a list is set; a finished hand
 * moves the counts alone.
 */
#include "models/rewards/TaskModel.h"

#include "config/Profile.h"
#include "game/rules/values/ResultVO.h"
#include "models/Lookup.h"

namespace {

// The types of task that the client tells apart.
enum TaskType { PlayHands = 1, WinHands = 2, AlsoPlayHands = 7, Hidden = 9, Betting = 12, OtherGame = 101 };

// The `status` of a task whose reward has been taken.
constexpr int Claimed = 1;

// With 3 of 5 done a task is Unfinished whatever its status; at 5 of 5 the status decides between
// ready and taken.
TaskProfile::State stateOf(const TASKITEM& task) {
  if (task.num < task.total) return TaskProfile::Unfinished;
  return task.status == Claimed ? TaskProfile::RewardTaken : TaskProfile::RewardReady;
}

void updateTaskAfterGame(int teamResult, TaskModel::Tasks& tasks) {
  const bool won = teamResult == TeamResult::Won || teamResult == TeamResult::WonTop3;
  for (TaskProfile& task : tasks) {
    if (task.type == PlayHands || task.type == AlsoPlayHands || (task.type == WinHands && won)) ++task.num;
  }
}

}  // namespace

void TaskModel::setData(const std::vector<TASKITEM>& items, int kind) {
  Tasks& tasks = lists_[listOf(kind)];
  tasks.clear();
  for (const TASKITEM& item : items) tasks.push_back({item, stateOf(item), kind});
  dispatchEvent("NTF_UPDATE_TASK_LIST", kind);
}

TaskModel::Tasks TaskModel::getEnabledTasks(int kind) const {
  return filtered(lists_[listOf(kind)], [](const TaskProfile& task) {
    // A count that a hand has just moved from 4 to 5 of 5 still has the state Unfinished, so the
    // task is left out until setData computes the state anew.
    return isEnabled(task.type) && (task.num < task.total || task.state != TaskProfile::Unfinished);
  });
}

TaskModel::Tasks TaskModel::getTasksInGame(int kind) const {
  return filtered(lists_[listOf(kind)], [](const TaskProfile& task) {
    return task.type != OtherGame && task.state != TaskProfile::RewardTaken;
  });
}

bool TaskModel::isEnabled(int type) {
  switch (type) {
    case OtherGame: return profile::isMoreGameEnabled();
    case Betting: return profile::isBetEnabled();
    default: return type != Hidden;
  }
}

TaskProfile TaskModel::getTaskProfile(int id, int kind) const {
  return copyOf(findBy(lists_[listOf(kind)], &TaskProfile::id, id));
}

TaskProfile TaskModel::getTaskProfileById(int id) const {
  for (const Tasks& tasks : lists_) {
    // The general list is searched first, so its task wins when both lists hold the same id.
    if (const TaskProfile* task = findBy(tasks, &TaskProfile::id, id)) return *task;
  }
  return {};
}

void TaskModel::doUpdateTaskAfterGame(const ResultVO* result) {
  for (Tasks& tasks : lists_) updateTaskAfterGame(result->getRltTypeA(), tasks);
}
