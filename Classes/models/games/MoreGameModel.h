#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/MoreGames.h"

// The other apps that the hall promotes, the recommended one first, and the secret tasks that come with them.
class MoreGameModel : public Model {
 public:
  MoreGameModel() : Model("MoreGameModel") {}

  void reset() override { state_ = {}; }

  void setGameInfo(const std::vector<QVMOREGAME>& games) { state_.games = games; }
  QVMOREGAME getRecommendInfo() const { return state_.games.empty() ? QVMOREGAME{} : state_.games.front(); }
  // The rest, then a "coming soon" entry whose id is Unset.
  std::vector<QVMOREGAME> getListGameInfo() const;
  std::string getPackageByID(int id) const { return gameOf(id).package_andr; }
  std::string getDownloadByID(int id) const { return gameOf(id).download_andr; }

  void setSecretTasks(const std::vector<SECRETTASK>& tasks);
  // Those still running, each `duration` being the seconds left, or negative for no limit.
  std::vector<SECRETTASK> getSecretTasks() const;
  // Seconds since they were stored.
  int getSecretTaskTime() const;

 private:
  QVMOREGAME gameOf(int id) const;

  struct State {
    std::vector<QVMOREGAME> games;
    std::vector<SECRETTASK> secretTasks;
    int64_t secretTasksStoredAt = 0;
  } state_;
};
