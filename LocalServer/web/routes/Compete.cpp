// The Dou Di Zhu competitions as the hall lists them, the player's records of those he finished, and the attached
// games' competition area, which this server does not have. Joining and playing go over the game connection.

#include "LocalServer/state/Competitions.h"
#include "LocalServer/web/Call.h"

namespace server {

void addCompeteRoutes(Routes& routes) {
  routes.forPlayer["/compete/cfg"] = [](Call& call) {
    ValueList infos;
    for (const compete::Competition& competition : compete::all()) {
      const int freeLeft = compete::freeEntriesLeft(*call.player, competition);
      infos.push_back(compete::describe(competition, call.world.webAddress, freeLeft));
    }
    return ValueMap{{"info", infos}};
  };
  routes.forPlayer["/compete/record"] = [](Call& call) {
    return ValueMap{{"record", compete::recordsOf(*call.player)}};
  };
  routes.forPlayer["/smallgame/open"] = [](Call&) { return ValueMap{{"isopen", false}}; };
  for (const compete::Competition& competition : compete::all()) {
    routes.pictures[competition.icon] = std::string(competition.icon).substr(1);
  }
}

}  // namespace server
