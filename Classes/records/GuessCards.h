#pragma once

#include <string>
#include <vector>

// One thing to bet on.
struct QVGUESSITEM {
  int type = 0;
  std::string name;
  int mul = 0;  // The payout multiple.
};

// The schedule of a placed bet.
struct QVNEXTGUESSCARD {
  int guesscardtype = 0;
  int type = 0;
  std::string name;
  int num = 0;
  int mul = 0;
  int guessedgames = 0;
  int totalgames = 0;
};

// The configuration of one kind of guess.
struct QVGUESSINFO {
  int guesscardtype = 0;
  std::vector<QVGUESSITEM> items;
  std::vector<int> nums;   // The stakes on offer.
  std::vector<int> games;  // The game counts on offer.
  std::vector<int> playtypes;
  QVNEXTGUESSCARD schedule;
};

// A bet to place.
struct QVGUESSINPUT {
  int guesscardtype = 0;
  int type = 0;
  int game = 0;
  int num = 0;
};
