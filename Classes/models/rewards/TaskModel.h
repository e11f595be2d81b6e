#pragma once

#include <array>
#include <vector>

#include "models/Model.h"
#include "records/Task.h"

class ResultVO;

// A task, and how it is shown.
struct TaskProfile : TASKITEM {
  enum State { Unfinished = 1, RewardReady = 2, RewardTaken = 3 };

  int state = 0;
  int kind = 0;  // The list that it belongs to.
};

// A task that the server reports finished: the payload of "EVT_TASK_UPDATE". The kind is a QVTASKDATA::Kind.
struct QVTASKSUBDATA {
  int kind = 0;
  engine::Value value;  // The task's id.
  TaskProfile profile;
};

// My tasks: the general list, which is kind 0, and the members' list, which is any other kind.
class TaskModel : public Model {
 public:
  TaskModel() : Model("TaskModel") {}

  using Tasks = std::vector<TaskProfile>;

  void reset() override { lists_ = {}; }

  void setData(const std::vector<TASKITEM>& items, int kind);
  // For the task screen, and for the panel at the table.
  Tasks getEnabledTasks(int kind) const;
  Tasks getTasksInGame(int kind) const;
  static bool isEnabled(int type);

  // An empty profile when there is no such task.
  TaskProfile getTaskProfile(int id, int kind) const;
  TaskProfile getTaskProfileById(int id) const;

  // Moves the counts on ahead of the server's next report; the states wait for it.
  void doUpdateTaskAfterGame(const ResultVO* result);

 private:
  static size_t listOf(int kind) { return kind == 0 ? 0 : 1; }

  std::array<Tasks, 2> lists_;
};
