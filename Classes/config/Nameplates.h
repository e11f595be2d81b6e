#pragma once

#include <string>

// The pictures that stand beside a player's name; "" where there is none.
namespace config {

// Member types: 0 none or lapsed, 1 year, 2 month, 3 trial. `expiredKind` is -1 when a year membership has lapsed.
std::string getMemberNameplate(int memberType, int level, int expiredKind);

std::string getMemberYearNameplate(int level);
std::string getMemberMonthNameplate(int level);
std::string getMemberInvalidYearNameplate(int level);
std::string getMemberInvalidMonthNameplate(int level);
std::string getNonMemberNameplate();
std::string getTryOutMemberNameplate();
std::string getMemberNameplateCrown();

// The ring around a member's avatar, in variant 0 or 1. This edition has no such pictures.
std::string getMemberCircle(int memberType, int level, int variant);
std::string getMemberYearCircle(int level, int variant);
std::string getMemberMonthCircle(int level, int variant);

std::string getPersonalNameplateFile(int id);
bool isHavePersonalNameplateFile(int id);

}  // namespace config
