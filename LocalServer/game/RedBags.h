#pragma once

#include "LocalServer/game/GameServer.h"
#include "LocalServer/state/World.h"

namespace server {

// The red bags that the server has announced, whoever sent them, and their grabs: each player takes a share of a bag
// once, into his beans; a bag that was never announced, or a second grab, gets a refusal.
class RedBags {
 public:
  // After whatever else watches the frames that go out.
  RedBags(World& world, GameServer& game);

  static constexpr int Unknown = 1;
  static constexpr int AlreadyGrabbed = 2;
  static constexpr int Empty = 3;
  // Into how many shares a bag's beans go.
  static constexpr int Shares = 10;

 private:
  void onFrame(uint32_t id, const std::string& body);
  void grab(Account& player, const std::string& bagId);

  World& world_;
  GameServer& game_;
};

}  // namespace server
