#pragma once

#include "controllers/BaseController.h"

struct QVTASKDATA;
struct QVTASKSUBDATA;
struct TaskRewardResult;
struct TaskProfile;

// The player's task lists and their rewards: asked for from the task views, or claimed quietly when the server
// reports a finished task.
class TaskController : public BaseController {
 public:
  TaskController();

 private:
  void onTask(const QVTASKDATA& task);
  void onTaskUpdate(const QVTASKSUBDATA& update);

  void doGetTaskList(const QVTASKDATA& task);
  void doGetTaskReward(const QVTASKDATA& task);
  void doSilentTaskList(int kind, int taskId);
  void doSilentTaskReward(const QVTASKSUBDATA& update);

  static void applyRewards(const TaskRewardResult& result);
};
