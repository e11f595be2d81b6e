/*
 * Serves two routes to the same task lists and rewards. EVT_TASK is answered with begin, finish
 * and failed events, while EVT_TASK_UPDATE runs silent requests and shows only the award. On the
 * quiet route a finished task comes round twice: its list is read and stored, then a claiming
 * EVT_TASK_UPDATE is dispatched back to this controller, which fetches the reward. Member tasks
 * have their own web calls and their own list in the model; the other kinds share list 0.
 */
#include "controllers/rewards/TaskController.h"

#include <string>

#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/rewards/TaskModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/Task.h"

namespace {

using Kind = QVTASKDATA::Kind;

// The list of TaskModel that a kind reads or writes.
int listOf(int kind) { return kind == Kind::kMemberTasks || kind == Kind::kClaimMemberTask ? Kind::kMemberTasks : 0; }

// An empty name drops the brackets too, giving "恭喜获得任务奖励" instead of an empty pair.
std::string awardText(const std::string& name) {
  return "恭喜获得" + (name.empty() ? std::string() : "【" + name + "】") + "任务奖励";
}

// Table tasks take the general call, so they read the same list as game tasks.
void fetch(int kind, WebCallback<TaskResult> done) {
  if (kind == Kind::kMemberTasks) {
    app->webManager->doGetVipTaskInfo(std::move(done));
  } else {
    app->webManager->doGetTaskInfo(std::move(done));
  }
}

// Expects a claim kind: the list kind kMemberTasks would end up in the general call here, although
// listOf treats both member kinds alike.
void claim(int kind, int id, WebCallback<TaskRewardResult> done) {
  if (kind == Kind::kClaimMemberTask) {
    app->webManager->doGetVipTaskReward(id, std::move(done));
  } else {
    app->webManager->doGetTaskReward(id, std::move(done));
  }
}

// The failure carries the kind, and the server's text as its value.
WebRequest::Hook failedAs(int kind) {
  return [kind](const WebResult& result) {
    // This record lives only until the hook returns, so a listener that needs it later has to copy
    // it.
    const QVTASKDATA failed{kind, result.reason};
    EventWrapper::dispatchEvent("NTF_TASK_FAILED", &failed);
  };
}

}  // namespace

TaskController::TaskController() : BaseController("TaskController") {
  handle({{"EVT_TASK", &TaskController::onTask}, {"EVT_TASK_UPDATE", &TaskController::onTaskUpdate}});
}

void TaskController::onTask(const QVTASKDATA& task) {
  switch (task.kind) {
    case Kind::kGameTasks:
    case Kind::kTableTasks:
    case Kind::kMemberTasks: return doGetTaskList(task);
    case Kind::kClaimGameTask:
    case Kind::kClaimMemberTask: return doGetTaskReward(task);
    case Kind::kFreeMoney: return dispatchEvent("NTF_GET_FREE_MONEY", &task);
    default: return;
  }
}

// The value is a task id in both cases. The list kinds look the task up first, the claim kinds
// claim it directly, and table tasks have no quiet route.
void TaskController::onTaskUpdate(const QVTASKSUBDATA& update) {
  switch (update.kind) {
    case Kind::kGameTasks:
    case Kind::kMemberTasks: return doSilentTaskList(update.kind, static_cast<int>(update.value.asInt64()));
    case Kind::kClaimGameTask:
    case Kind::kClaimMemberTask: return doSilentTaskReward(update);
    default: return;
  }
}

void TaskController::doGetTaskList(const QVTASKDATA& task) {
  dispatchEvent("NTF_TASK_BEGIN", task.kind);
  // The task is copied into the callback, because the reply comes after the event that lent the
  // reference. NTF_SHOW_TASK then points at that copy.
  const auto listed = [task](const TaskResult& result) {
    app->taskModel->setData(result.items, listOf(task.kind));
    dispatchEvent("NTF_TASK_FINISH", task.kind);
    dispatchEvent("NTF_SHOW_TASK", &task);
  };
  WebRequest list = request();
  list.overlay(false).onRefusal(failedAs(task.kind));
  // The table refreshes its panel unasked, so a common error there is not the player's to hear of, nor does the
  // frame wait for the answer.
  if (task.kind == Kind::kTableTasks) {
    list.onFailure([kind = task.kind](const WebResult& result) {
      if (!isCommonError(result, false)) failedAs(kind)(result);
    });
    list.silent().afterFrame();
  }
  fetch(task.kind, list.then(listed));
}

void TaskController::doGetTaskReward(const QVTASKDATA& task) {
  dispatchEvent("NTF_TASK_BEGIN", task.kind);
  const int id = static_cast<int>(task.value.asInt64());
  const auto claimed = [kind = task.kind, id](const TaskRewardResult& result) {
    applyRewards(result);
    // The name is looked up before setData stores the reply's list, which need not hold the
    // claimed task any more. In the other order the text could lose its name.
    dispatchEvent("EVT_SHOW_AWARD_ACTION", awardText(app->taskModel->getTaskProfile(id, listOf(kind)).desc));
    app->taskModel->setData(result.items, listOf(kind));
    dispatchEvent("NTF_TASK_FINISH", kind);
  };
  claim(task.kind, id, request().overlay(false).onRefusal(failedAs(task.kind)).then(claimed));
}

void TaskController::doSilentTaskList(int kind, int taskId) {
  const auto listed = [kind, taskId](const TaskResult& result) {
    app->taskModel->setData(result.items, listOf(kind));
    const TaskProfile profile = app->taskModel->getTaskProfileById(taskId);
    // An id of 0 or less is taken to mean that the fresh list does not have the task; the list
    // stays stored and nothing is claimed.
    if (profile.id <= 0) return;
    // Turns the list kind into its claim kind, so that onTaskUpdate routes the event to
    // doSilentTaskReward: kMemberTasks becomes kClaimMemberTask, kGameTasks becomes
    // kClaimGameTask. The profile goes along to supply the name for the award.
    const QVTASKSUBDATA finished{kind == Kind::kMemberTasks ? Kind::kClaimMemberTask : Kind::kClaimGameTask, profile.id,
                                 profile};
    dispatchEvent("EVT_TASK_UPDATE", &finished);
  };
  fetch(kind, request().silent().then(listed));
}

void TaskController::doSilentTaskReward(const QVTASKSUBDATA& update) {
  const auto claimed = [kind = update.kind, name = update.profile.desc](const TaskRewardResult& result) {
    applyRewards(result);
    // Without a name the reward is still credited, only not shown. The claim from a view differs:
    // it shows the text without a name.
    if (!name.empty()) dispatchEvent("EVT_SHOW_AWARD_ACTION", awardText(name));
    app->taskModel->setData(result.items, listOf(kind));
  };
  claim(update.kind, static_cast<int>(update.value.asInt64()), request().silent().then(claimed));
}

// The growing points and the charm are handed over as the reply gives them, while each entry of
// rewards is an amount to add: 300 beans on a balance of 1000 make 1300. Beans go to the player's
// balance, all other props to the package.
void TaskController::applyRewards(const TaskRewardResult& result) {
  app->memberModel->setMyMemberGrowingPoint(result.vippoint);
  app->userModel->updateInfoCharm(app->userModel->getMyUserId(), result.charmpoint);
  for (const TASKREWARD& reward : result.rewards) {
    if (reward.propid == prop::Beans) {
      rewards::addBeans(reward.num);
    } else {
      app->propsDataModel->increaseIntExpByItemID(reward.propid, reward.num);
    }
  }
}
