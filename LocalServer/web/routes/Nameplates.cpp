// The player's own nameplates, which the hall shows beside his head: a member wears the honour plate while his
// membership runs. The pictures come with the game, so no address goes with them.

#include "LocalServer/state/Nameplates.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"

namespace server {

void addNameplateRoutes(Routes& routes) {
  routes.forPlayer["/nameplate/info"] = [](Call& call) {
    ValueList worn;
    if (membership::isCurrent(membership::stateOf(*call.player), membership::today())) {
      worn.push_back(ValueMap{{"id", nameplates::Honour}, {"nameplateurl", ""}});
    }
    return ValueMap{{"nameplateinfo", worn}};
  };
}

}  // namespace server
