#pragma once

// What the welfare routes read of one another: the free-bean list shows the sign-in and the invitation code; the
// sign-in and the comeback activity read the player's visits.

#include <cstdint>

#include "LocalServer/state/Account.h"

namespace server::welfare {

// The beans that a player who enters an invitation code gets.
inline constexpr int64_t InviteeBeans = 3000;

bool hasSignedToday(const Account& account);
// Today's sign-in beans before any member bonus.
int64_t signInBeans(const Account& account);
bool hasEnteredInviteCode(const Account& account);

// The days of the player's visits, kept by every login: the day of his first and of his latest, and the day on which
// he came back after an absence of AbsenceDays or more (-1 when he never has).
inline constexpr int64_t AbsenceDays = 7;
struct Visits {
  int64_t first = -1;
  int64_t last = -1;
  int64_t back = -1;
};
Visits visitsOf(const Account& account);
// Notes a login on this day.
void noteVisit(Account& account, int64_t day);

}  // namespace server::welfare
