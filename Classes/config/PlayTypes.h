#pragma once

#include <string>

// The six ways to play Gouji, numbered from 1. A number outside them gives "" or -1.
namespace config {

std::string getPlayName(int playType, bool tribute = false);
// The play type at a position of the hall.
int getPlayType(int position);

// The name that is printed on the table's felt.
std::string getThemeBgFileByPlayType(int playType);
std::string getThemeBgFile(int themeType, int playType);

}  // namespace config
