#pragma once

// Relief for a player who can afford no room. The game server gives him beans as soon as a hand leaves him there, as
// often a day as his membership allows; sharing his bust once a day brings more.

#include <cstdint>
#include <optional>

#include "LocalServer/state/Account.h"

namespace server::relief {

struct Grant {
  int64_t beans = 0;
  int times = 0;  // Today's, this one included.
  int timesPerDay = 0;
};

// Below the cheapest room's minimum.
bool isBroke(const Account& player);
// Today's next relief for a broke player; nothing when he is not broke or has had all of today's.
std::optional<Grant> grant(Account& player);
// A hand has left him broke: the share's relief is due until he takes it.
void noteBust(Account& player);

}  // namespace server::relief
