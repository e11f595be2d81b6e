#pragma once

// The records that the family routes reply with, for every route file of the family.

#include <cstdint>

#include "LocalServer/state/Families.h"
#include "LocalServer/web/Call.h"

namespace server::family {

// "myfamily": the family as the client's QVFAMILYINFO reads it, with its rank and the time left of what is pending.
ValueMap describe(Families& families, const Family& family);
// "memberinfo": the player's copper and role; zeros outside a family.
ValueMap standing(const Family* family, uint64_t user);
// "myfamily" of a login or a player's profile: the badge and the figures that go with it.
ValueMap summary(const Family& family);
// One entry of "memberlist".
ValueMap memberRecord(Families& families, const FamilyMember& member);
// "%Y-%m-%d %H:%M:%S", local time.
std::string timeText(int64_t seconds);

// The player's family, or a refusal with this code when he has none.
struct Membership {
  Family* family = nullptr;
  FamilyMember* member = nullptr;
  ValueMap refusal;
};
Membership membershipOf(Families& families, const Account& player, int refusalCode = NotInFamily);

}  // namespace server::family
