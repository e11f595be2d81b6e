#pragma once

// What the welfare routes read of one another: the free-bean list shows the sign-in and the invitation code.

#include <cstdint>

#include "LocalServer/state/Account.h"

namespace server::welfare {

// The beans that a player who enters an invitation code gets.
inline constexpr int64_t InviteeBeans = 3000;

bool hasSignedToday(const Account& account);
// Today's sign-in beans before any member bonus.
int64_t signInBeans(const Account& account);
bool hasEnteredInviteCode(const Account& account);

}  // namespace server::welfare
