/*
 * Gives the names and felt pictures of the play types, whose numbers start at 1 while the table
 * starts at 0.
 */
#include "config/PlayTypes.h"

#include "config/Lookup.h"
#include "util/Format.h"

namespace config {
namespace {

constexpr const char* PlayNames[] = {"开点发4", "大王2杀1", "经典普够", "我是头科", "青岛普够", "6副牌够级"};

// Theme types beside those of the play types.
constexpr int ThemeWithOwnPicture = 98;
constexpr int ThemeOfAnyPlayType = 99;

bool isPlayType(int number) { return number >= 1 && number <= std::ssize(PlayNames); }

std::string themePicture(int number) { return util::str_format("theme/txt_theme_%d.png", number); }

}  // namespace

std::string getPlayName(int playType, bool tribute) {
  return rowOr(PlayNames, playType - 1L, std::string()) + (tribute ? "进贡" : "");
}

int getPlayType(int position) { return isPlayType(position) ? position : -1; }

std::string getThemeBgFileByPlayType(int playType) { return isPlayType(playType) ? themePicture(playType) : ""; }

// A theme type of 1 to 6 only permits a picture; playType chooses it. Theme 3 with play type 5
// gives txt_theme_5.png, as does theme 99, while theme 98 ignores the play type.
std::string getThemeBgFile(int themeType, int playType) {
  if (themeType == ThemeWithOwnPicture) return themePicture(themeType);
  return isPlayType(themeType) || themeType == ThemeOfAnyPlayType ? getThemeBgFileByPlayType(playType) : "";
}

}  // namespace config
