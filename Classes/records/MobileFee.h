#pragma once

#include <string>

// The match for phone credit, as the lobby shows it.
struct QVMOBILEFEEINFO {
  int totalgames = 0;
  int applycost = 0;
  int score = 0;
  int firstfee = 0;
  std::string time;
  int minmoney = 0;
  int games = 0;  // Played so far.
  bool isapply = false;
  std::string piclobby;
  std::string picshare;
  std::string picrule;
  std::string newpicrule;
};

// One prize won.
struct MOBILEFEEREWARDVO {
  std::string orderid;
  std::string feedate;
  std::string name;
  int rank = 0;
  int fee = 0;
  int status = 0;
};
