#pragma once

#include "LocalServer/game/GameServer.h"
#include "LocalServer/state/World.h"

namespace server {

// 猜大小 on the attached channel: the server throws three dice for every guess that carries the player's access
// token, and keeps his streak and his best one.
class SmallGameTable {
 public:
  SmallGameTable(World& world, GameServer& game);

 private:
  void handle(Account& player, const AttachedMsg& message);

  World& world_;
  GameServer& game_;
};

}  // namespace server
