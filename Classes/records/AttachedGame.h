#pragma once

#include <string>

// Where a list of attached games is shown.
enum class ATTACHEDGAMETYPE { Hall = 1, Compete = 2 };

struct QVATTACHEDGAMEINFO {
  int id = 0;
  int version = 0;
  std::string name;
  std::string packageurl;
  std::string iconurl;
  std::string updateurl;
  std::string main;  // Its first script.
  std::string packagename;
  bool active = false;
  std::string sha256;  // Of the package, in hex: a package with another digest is not unpacked.
};
