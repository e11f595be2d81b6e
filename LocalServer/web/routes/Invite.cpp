// Invitations: a player enters another account's user number as his invitation code, once per account and device;
// the inviter's red packet for him opens once he has won enough hands.

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Welfare.h"

namespace server {
namespace {

constexpr const char* Feature = "invite";

}  // namespace

namespace welfare {

bool hasEnteredInviteCode(const Account& account) {
  const auto stored = account.features.find(Feature);
  return stored != account.features.end() && stored->second["inviter"].asInt64() != 0;
}

}  // namespace welfare

void addInviteRoutes(Routes&) {}

}  // namespace server
