// The Dou Di Zhu competitions as the hall lists them, the player's records of those he finished, and whether the small
// games' competition area is open in their place. Joining and playing go over the game connection.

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
  routes.forPlayer["/smallgame/open"] = [](Call& call) {
    constexpr int CompetitionArea = 2;
    return ValueMap{{"isopen", call.number("type") == CompetitionArea && call.world.smallGameCompetitions}};
  };
  for (const compete::Competition& competition : compete::all()) {
    routes.pictures[competition.icon] = std::string(competition.icon).substr(1);
  }
}

}  // namespace server
