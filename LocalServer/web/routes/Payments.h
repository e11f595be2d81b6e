#pragma once

#include <cstdint>
#include <string>

#include "LocalServer/state/Account.h"

namespace server::payments {

// What a pack for cash brings, from its name ("10万豆", "3000沐禾币").
struct Pack {
  int64_t beans = 0;
  int64_t coins = 0;
};
Pack packOf(int goods);

// Whether the player has ever paid cash.
bool hasPaid(const Account& account);
// Whether the player paid cash on that day (membership::today()'s count).
bool paidOn(const Account& account, int64_t day);
// The beans that the running offers add to a purchase of the pack, which ends them.
int64_t takeOfferBonus(Account& player, int goods);

}  // namespace server::payments
