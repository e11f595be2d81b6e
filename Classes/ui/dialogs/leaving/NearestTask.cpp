/*
 * Goes once through the enabled tasks of the general group and keeps the one that counts games and
 * has the fewest left.
 */
#include "ui/dialogs/leaving/NearestTask.h"

#include "app/Application.h"

namespace {

constexpr int GeneralTasks = 0;

bool countsGames(const TaskProfile& task) { return task.type == 1 || task.type == 2; }
int64_t gamesLeft(const TaskProfile& task) { return int64_t{task.total} - task.num; }

}  // namespace

std::optional<TaskProfile> nearestRewardedTask() {
  std::optional<TaskProfile> nearest;
  for (const TaskProfile& task : app->taskModel->getEnabledTasks(GeneralTasks)) {
    // Only strictly fewer replaces the choice: of tasks with 5, 3 and 3 left, the second wins.
    if (countsGames(task) && gamesLeft(task) > 0 && (!nearest || gamesLeft(task) < gamesLeft(*nearest))) nearest = task;
  }
  return nearest && !nearest->rewards.empty() ? nearest : std::nullopt;
}
