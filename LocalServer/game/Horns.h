#pragma once

namespace server {

class GameServer;
struct World;

// Horns: a player's own words cost one horn prop, and come back to him as the broadcast that every player sees.
void addHornHandlers(GameServer& game, World& world);

}  // namespace server
