/*
 * Looks games up across lists kept by type, swaps the engine's search paths while a game runs, and
 * keeps the queue of games waiting for an update. setSearchPath() and resumeSearchPath() work as a
 * pair, the first saving what the second restores. The running id, the queue and the update paths
 * lie outside `state_`, so they survive reset().
 */
#include "models/games/AttachedGameModel.h"

#include <utility>

#include "Engine/core/Files.h"
#include "models/Lookup.h"

void AttachedGameModel::setAttachedGameConfig(const Games& games, ATTACHEDGAMETYPE type) {
  if (!games.empty()) state_.lists[type] = games;
}

AttachedGameModel::Games AttachedGameModel::getAttachedGameList(ATTACHEDGAMETYPE type) const {
  return valueOr(state_.lists, type);
}

QVATTACHEDGAMEINFO AttachedGameModel::getAttachedGameInfo(int id) const { return copyOf(findGame(id)); }

const QVATTACHEDGAMEINFO* AttachedGameModel::findGame(int id) const {
  for (const auto& [type, games] : state_.lists) {
    // The pointer leads into the stored list and holds only until that list is replaced or reset,
    // so getAttachedGameInfo() copies from it at once.
    if (const auto* game = findBy(games, &QVATTACHEDGAMEINFO::id, id)) return game;
  }
  return nullptr;
}

void AttachedGameModel::setSearchPath(const Paths& paths) {
  // The current paths must be read before the next line replaces them. Given {a, b}, the engine
  // gets {b, a}.
  state_.savedSearchPaths = engine::files::searchPaths();
  engine::files::setSearchPaths({paths.rbegin(), paths.rend()});
}

void AttachedGameModel::resumeSearchPath() {
  runningId_ = NoGame;
  engine::files::setSearchPaths(std::exchange(state_.savedSearchPaths, {}));
}

bool AttachedGameModel::appendWaitingUpdateGame(int id) {
  if (contains(waitingIds_, id)) return false;
  waitingIds_.push_back(id);
  return true;
}

bool AttachedGameModel::removeWaitingUpdateGame(int id) { return eraseFirst(waitingIds_, id); }

void AttachedGameModel::setUpdateSearchPath(int id, const Paths& paths) {
  Paths& known = updatePaths_[id];
  for (const std::string& path : paths) {
    if (!contains(known, path)) known.push_back(path);
  }
}

AttachedGameModel::Paths AttachedGameModel::getUpdateSearchPath(int id) const { return valueOr(updatePaths_, id); }
