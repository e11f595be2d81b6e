/*
 * Prepares the stored games for display and works out which secret tasks still run. The tasks are
 * stored unchanged with the time of their arrival, and each read subtracts the time passed since,
 * so no timer is needed.
 */
#include "models/games/MoreGameModel.h"

#include <algorithm>

#include "Engine/core/Clock.h"
#include "models/Lookup.h"
#include "records/Unset.h"

std::vector<QVMOREGAME> MoreGameModel::getListGameInfo() const {
  // Works on a copy: the first game is left out and a closing entry without a real id is added, so
  // the result is never empty.
  std::vector<QVMOREGAME> games = state_.games;
  if (!games.empty()) games.erase(games.begin());
  games.push_back({.id = Unset, .name = "敬请期待"});
  return games;
}

QVMOREGAME MoreGameModel::gameOf(int id) const {
  // Searches from the back, so the last of several records with one id wins.
  const auto last = std::ranges::find(state_.games.rbegin(), state_.games.rend(), id, &QVMOREGAME::id);
  return last == state_.games.rend() ? QVMOREGAME{} : *last;
}

void MoreGameModel::setSecretTasks(const std::vector<SECRETTASK>& tasks) {
  state_.secretTasks = tasks;
  state_.secretTasksStoredAt = engine::clock::nowSeconds();
}

std::vector<SECRETTASK> MoreGameModel::getSecretTasks() const {
  const int elapsed = getSecretTaskTime();
  // A negative duration never runs out. One of 100 is kept at 99 seconds and dropped at 100.
  auto running = filtered(state_.secretTasks,
                          [elapsed](const SECRETTASK& task) { return task.duration < 0 || elapsed < task.duration; });
  for (SECRETTASK& task : running) {
    // After 40 seconds, 100 reads as 60; the filter above keeps the result above 0.
    if (task.duration >= 0) task.duration -= elapsed;
  }
  return running;
}

int MoreGameModel::getSecretTaskTime() const {
  return static_cast<int>(engine::clock::nowSeconds() - state_.secretTasksStoredAt);
}
