// The real-name verification, and the trial time of a player who has not passed it while the server requires it.
// Only the masked name and number are kept, with whether the player was of age.

#include "LocalServer/state/Credentials.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Verification.h"

namespace server {
namespace {

namespace cred = credentials;
using namespace verification;

constexpr int Rejected = 3;

// A number that fails the check is a rejected submission, which the client shows with its reason.
ValueMap authenticate(Call& call) {
  Account& player = *call.player;
  if (!cred::hasIdentity(player)) {
    if (failed(checkIdentity(call.text("name"), call.text("id")))) {
      return {{"status", Rejected}, {"desc", "姓名与身份证号不符"}};
    }
    cred::setIdentity(player, call.text("name"), call.text("id"), now());
  }
  return cred::realNameOf(player);
}

ValueMap report(Call& call) {
  if (cred::isOnTrial(call.world, *call.player)) cred::spendTrial(*call.player, call.number("exptime"));
  return cred::trialOf(call.world, *call.player);
}

}  // namespace

void addIdentityRoutes(Routes& routes) {
  routes.forPlayer["/realname/info"] = [](Call& call) { return cred::realNameOf(*call.player); };
  routes.forPlayer["/realname/auth"] = authenticate;
  routes.forPlayer["/experience/info"] = [](Call& call) { return cred::trialOf(call.world, *call.player); };
  routes.forPlayer["/experience/report"] = report;
}

}  // namespace server
