#pragma once

#include <array>

#include "LocalServer/state/Account.h"
#include "LocalServer/state/Rooms.h"

namespace server::horns {

// What a player's own horn costs in horns, by how many he has sent that day: the n-th costs the cost of the first step
// whose range holds n. The client shows the price of the next one on its send button, and the table once the price
// is about to rise.
struct Step {
  int min = 0;
  int max = NoUpperLimit;
  int cost = 1;
};
inline constexpr std::array<Step, 3> Steps{{{0, 10, 1}, {11, 20, 2}, {21, NoUpperLimit, 3}}};

int sentToday(const Account& player);
void countSent(Account& player);
int costOf(int nth);

}  // namespace server::horns
