/*
 * Maps a membership to the picture files shown beside a name. The general functions pick a series
 * by member type and pass the level on, while the functions for one series can also be called
 * directly. Personal nameplates are separate: they go by id and exist only for the ids listed
 * here.
 */
#include "config/Nameplates.h"

#include <array>

#include "config/Lookup.h"
#include "util/Format.h"

namespace config {
namespace {

enum MemberType { Lapsed = 0, Year = 1, Month = 2, Trial = 3 };
constexpr int LapsedYear = -1;

// By variant.
constexpr std::array YearCircles{"", ""};
constexpr std::array MonthCircles{"", ""};

// Must stay in ascending order, because the lookup is a binary search.
constexpr std::array PersonalNameplates{1001, 1101, 1102, 1103, 1201};

// Levels below 1 use picture 1, and levels above 9 use picture 9 with a suffix. Year level 12 thus
// gives member/nameplate/year_nameplate9_more.png.
std::string nameplateOfLevel(const char* series, int level) {
  constexpr int LastPictured = 9;
  return util::str_format("member/nameplate/%s_nameplate%d%s.png", series, std::clamp(level, 1, LastPictured),
                          level > LastPictured ? "_more" : "");
}

}  // namespace

std::string getMemberNameplate(int memberType, int level, int expiredKind) {
  switch (memberType) {
    case Lapsed:
      // Level 0 has to be caught here, since nameplateOfLevel would raise it to 1 and show a
      // lapsed nameplate.
      if (level == 0) return "";
      // Any kind other than -1 counts as a lapsed month membership.
      return expiredKind == LapsedYear ? getMemberInvalidYearNameplate(level) : getMemberInvalidMonthNameplate(level);
    case Year: return getMemberYearNameplate(level);
    case Month: return getMemberMonthNameplate(level);
    case Trial: return getTryOutMemberNameplate();
    default: return "";
  }
}

std::string getMemberYearNameplate(int level) { return nameplateOfLevel("year", level); }

std::string getMemberMonthNameplate(int level) { return nameplateOfLevel("month", level); }

std::string getMemberInvalidYearNameplate(int level) { return nameplateOfLevel("invalid_year", level); }

std::string getMemberInvalidMonthNameplate(int level) { return nameplateOfLevel("invalid_month", level); }

std::string getNonMemberNameplate() { return "member/nameplate/non_nameplate.png"; }

std::string getTryOutMemberNameplate() { return "member/nameplate/tryout_nameplate.png"; }

std::string getMemberNameplateCrown() { return "member/nameplate/nameplate_crown.png"; }

std::string getMemberCircle(int memberType, int level, int variant) {
  if (memberType == Year) return getMemberYearCircle(level, variant);
  // A trial member shares the month ring, although the nameplate has a picture of its own for
  // trials.
  if (memberType == Month || memberType == Trial) return getMemberMonthCircle(level, variant);
  return "";
}

std::string getMemberYearCircle(int, int variant) { return rowOr(YearCircles, variant, ""); }

std::string getMemberMonthCircle(int, int variant) { return rowOr(MonthCircles, variant, ""); }

std::string getPersonalNameplateFile(int id) {
  // The check comes first so that an unlisted id gives "" and not the path of a picture that is
  // not listed.
  return isHavePersonalNameplateFile(id) ? util::str_format("icon/personalnameplate/nameplate_%d.png", id) : "";
}

bool isHavePersonalNameplateFile(int id) { return std::ranges::binary_search(PersonalNameplates, id); }

}  // namespace config
