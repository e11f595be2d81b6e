#pragma once

#include <vector>

#include "LocalServer/game/GameServer.h"
#include "LocalServer/game/ddz/DDZTable.h"

namespace server {

// The Dou Di Zhu tables that are open, and the door of the player's requests to the one at which he sits.
class DDZTables {
 public:
  DDZTables(World& world, GameServer& game);

  // Opens a table; nothing is dealt until its startHand().
  DDZTable* open(DDZTable::Setup setup);
  // Stops the table and forgets it.
  void close(DDZTable* table);
  // The open table at which the user sits, or null.
  DDZTable* tableOf(uint64_t user) const;

 private:
  World& world_;
  std::vector<engine::RefPtr<DDZTable>> tables_;
};

}  // namespace server
