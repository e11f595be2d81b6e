#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/AttachedGame.h"

// The scripted mini-games: their lists, the one that is running, and their updates.
class AttachedGameModel : public Model {
 public:
  AttachedGameModel() : Model("AttachedGameModel") {}

  using Games = std::vector<QVATTACHEDGAMEINFO>;
  using Paths = std::vector<std::string>;

  static constexpr int NoGame = -1;

  void reset() override { state_ = {}; }

  // An empty list changes nothing.
  void setAttachedGameConfig(const Games& games, ATTACHEDGAMETYPE type);
  Games getAttachedGameList(ATTACHEDGAMETYPE type) const;
  bool hasAttachedInfo() const { return state_.lists.contains(ATTACHEDGAMETYPE::Hall); }
  bool isValidGameId(int id) const { return findGame(id); }
  // An empty record for a game that no list holds.
  QVATTACHEDGAMEINFO getAttachedGameInfo(int id) const;

  bool isGameRunning() const { return state_.running; }
  void setGameRunning(bool running) { state_.running = running; }
  int getRunningGameId() const { return runningId_; }
  void setRunningGameId(int id) { runningId_ = state_.lastPlayedId = id; }
  int getLastPlayedGameId() const { return state_.lastPlayedId; }
  std::string getScriptPath() const { return state_.scriptPath; }
  void setScriptPath(const std::string& scriptPath) { state_.scriptPath = scriptPath; }
  std::string getAccessToken() const { return state_.accessToken; }
  void setAccessToken(const std::string& accessToken) { state_.accessToken = accessToken; }
  // Lends the engine's search paths to a game, the last given first, until it ends.
  void setSearchPath(const Paths& paths);
  void resumeSearchPath();

  // One game is updated at a time; the others wait. Both changes tell whether they did anything.
  int getUpdateGameId() const { return updatingId_; }
  void setUpdateGameId(int updatingId) { updatingId_ = updatingId; }
  std::vector<int> getWaitingUpdateGameList() const { return waitingIds_; }
  bool appendWaitingUpdateGame(int id);
  bool removeWaitingUpdateGame(int id);
  // The search paths that a game's updates have brought. Setting adds those that are new.
  void setUpdateSearchPath(int id, const Paths& paths);
  Paths getUpdateSearchPath(int id) const;

 private:
  const QVATTACHEDGAMEINFO* findGame(int id) const;

  struct State {
    std::map<ATTACHEDGAMETYPE, Games, std::greater<>> lists;  // The highest type first: its record of a game wins.
    bool running = false;
    int lastPlayedId = NoGame;
    std::string scriptPath;
    std::string accessToken;
    Paths savedSearchPaths;
  } state_;
  int runningId_ = NoGame;
  int updatingId_ = NoGame;
  std::vector<int> waitingIds_;
  std::map<int, Paths> updatePaths_;
};
