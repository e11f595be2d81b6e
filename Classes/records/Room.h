#pragma once

#include <cstdint>
#include <map>
#include <string>

// The address of a game server.
struct PKCONNINFO {
  std::string ip;
  uint16_t port = 0;
};

// Where the server seats the player.
struct PKMATCHINFO {
  int roomid = 0;
  int tableid = 0;
  int seatid = 0;
};

// The play type whose rules allow the double kill.
inline constexpr int kDoubleKillPlayType = 2;

// A game room: its stakes, its rules and the time limits of a hand's phases.
struct PKROOM {
  int roomid = 0;
  int roomtype = 0;
  int playtype = 0;
  int matchtype = 0;
  std::string roomname;
  std::string second_name;
  int cost = 0;
  int base_point = 0;
  int money_min = 0;
  int money_max = 0;
  int score_min = 0;
  int chatlevel = 0;
  int cheatlevel = 0;
  int pcnt = 0;  // Players online.
  int totalgames = 0;
  int liuju_time = 0;
  int xuandian_time = 0;
  int geming_time = 0;
  int wantdoor_time = 0;
  int shaopai_time = 0;
  int maipai_time = 0;
  int handcards_time = 0;
  int followcards_time = 0;
  bool tribute = false;
  int diangong_time = 0;
  int shaogong_time = 0;
  int mengong_time = 0;
  int lagong_time = 0;
  int quangong_time = 0;
  int huangong_time = 0;
  int shangban_time = 0;
  bool doublekill = false;
  bool floattype = false;
  int scoremul = 0;
  int hacklevel = 0;
  bool ownerkick = false;
  // The figures ("score", "game", "escape") that the room hides from other players, each with its threshold.
  std::map<std::string, int64_t> hidedetail;
};
