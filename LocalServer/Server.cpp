/*
 * Brings up the accounts, the game side and the web side in that order, stopping at the first that
 * fails, and then gives the game side its turns. The owner sleeps in waitForInput without the lock
 * and calls advance to handle what came.
 */
#include "LocalServer/Server.h"

#include <poll.h>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/state/SmallGames.h"

namespace server {

bool Server::start(const std::string& dataFolder, int webPort, int webSocket) {
  if (!engine::files::makeFolder(dataFolder) || !world.accounts.open(dataFolder + "/accounts.db")) {
    engine::log::error("cannot keep the accounts in %s", dataFolder.c_str());
    return false;
  }
  world.dataFolder = dataFolder;
  smallGames(world);
  if (!game.start()) {
    engine::log::error("cannot listen for the game's connections on 127.0.0.1");
    return false;
  }
  if (!web.start(webPort, webSocket)) {
    if (webSocket >= 0) {
      engine::log::error("cannot serve the web on socket %d: no IPv4 socket, bound already, is open under that number",
                         webSocket);
    } else {
      engine::log::error("cannot listen on port %d", webPort);
    }
    return false;
  }
  return true;
}

std::vector<int> Server::waitForInput(const std::vector<int>& others, int millis) {
  std::vector<pollfd> watched;
  for (const int handle : others) watched.push_back({handle, POLLIN});
  for (const int handle : game.handles()) watched.push_back({handle, POLLIN});
  // The result is not needed: after a time-out or a signal the revents are still zero and the list
  // comes out empty.
  poll(watched.data(), watched.size(), millis);

  std::vector<int> ready;
  // The others were put in first, so their indexes match; the game's own handles come after them
  // and are not reported.
  for (size_t i = 0; i < others.size(); ++i) {
    if (watched[i].revents) ready.push_back(others[i]);
  }
  return ready;
}

void Server::advance(int frames) {
  // Held through all the frames, so web threads that need the world wait until the last one.
  const std::lock_guard lock(world.mutex);
  game.serve();
  for (int frame = 0; frame < frames; ++frame) engine::stepWithoutStage();
}

}  // namespace server
