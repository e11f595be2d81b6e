#pragma once

#include <string>
#include <vector>

// The room in which a recorded hand was played.
struct QVVIDEOROOMINFO {
  int roomid = 0;
  int roomtype = 0;
  int privytype = 0;
  int playtype = 0;
  int chatlevel = 0;
  int cheatlevel = 0;
  int basepoint = 0;
  int cost = 0;
  int totalgames = 0;
  bool tribute = false;
  std::string roomname;
};

// One recorded hand.
struct QVPLAYBACKCONFIG {
  std::string playtime;
  std::string url;  // Of the replay file.
  std::string playbackid;
  int status = 0;
  int currcnt = 0;  // The hand's number within its table's run of games.
  int resulttype = 0;
  int scorechg = 0;
  int moneychg = 0;
  int tableid = 0;
  int scoringmodel = 0;
  int declare = 0;
  int point = 0;
  int burn = 0;
  int burned = 0;
  int burncnt = 0;
  int burnedcnt = 0;
  int stifle = 0;
  int stifled = 0;
  int rank = 0;
  int endtime = 0;
  bool escape = false;
  int guesstype = -1;  // -1 when no guess was placed.
  std::string guesstypename;
  int guessnum = 0;
  int awardmoney = 0;
  int guessedgames = 0;
  int guesstotalgames = 0;
  std::vector<int> props;
  QVVIDEOROOMINFO roominfo;
  bool group = false;  // In a list, alternates from one run of games to the next.
};
