#pragma once

#include <string>
#include <vector>

#include "LocalServer/game/Competitions.h"
#include "LocalServer/game/GameServer.h"
#include "LocalServer/game/Recorder.h"
#include "LocalServer/game/RedBags.h"
#include "LocalServer/game/SmallGameTable.h"
#include "LocalServer/game/Table.h"
#include "LocalServer/game/ddz/DDZTables.h"
#include "LocalServer/web/WebServer.h"

namespace server {

// The whole local server. The web side has threads of its own; the game side moves when its owner calls.
struct Server {
  // False, with one logged line, when the accounts cannot be kept or a port is taken. A web socket given, bound and
  // listening already, is served in place of the web port.
  bool start(const std::string& dataFolder, int webPort, int webSocket = -1);

  // Sleeps until something arrives for the game side or on `others`, at most so long. Gives those of the others that
  // are ready.
  std::vector<int> waitForInput(const std::vector<int>& others, int millis);
  // Handles what has arrived, then steps the game's clock.
  void advance(int frames);

  World world;
  GameServer game{world};
  WebServer web{world};
  engine::RefPtr<Table> table = Table::create(world, game);
  // After the Gouji table, whose requests they share.
  DDZTables ddz{world, game};
  engine::RefPtr<Competitions> competitions =
      engine::make<Competitions>(world, game, ddz, [this] { return table->playing(); });
  Recorder recorder{world, game};
  RedBags redBags{world, game};
  SmallGameTable smallGameTable{world, game};
};

}  // namespace server
