/*
 * Plain data records without logic; numbers start at zero and texts empty until filled in.
 */
#pragma once

#include <string>

// Another app that the more-games page offers.
struct QVMOREGAME {
  int id = 0;
  std::string icon_url;
  std::string alias;
  std::string name;
  std::string desc;
  // Package and download are kept separately for Android and iOS.
  std::string package_andr;
  std::string package_ios;
  std::string download_andr;
  std::string download_ios;
};

struct SECRETTASK {
  std::string iconurl;
  std::string content;
  int weight = 0;
  int duration = 0;
};
