#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A player's profile.
struct QVUSERINFO {
  uint64_t id = 0;
  int idtype = 0;
  std::string refid;  // The account name.
  int face = 0;       // The number of a built-in avatar.
  std::string avatarurl;
  std::string avatar;
  int gender = 0;
  std::string email;
  std::string mobile;
  uint64_t coin = 0;
  std::string nick;
  int manager = 0;  // Not 0 for a manager of the hall.
};

// A player's beans, score and playing statistics.
struct QVGAMEINFO {
  uint64_t id = 0;
  int score = 0;
  int game = 0;  // Games played.
  int win = 0;
  int draw = 0;
  int lose = 0;
  int break_ = 0;
  int escape = 0;
  uint64_t money = 0;
  int charm = 0;
  int creditlevel = 0;
  int creditscore = 0;
  std::string creditdesc;
  int creditcolor = 0;
  int cardage = 0;
  int point = 0;
  int nopoint = 0;  // game - point
  int beatpoint = 0;
  int declares = 0;
  int declaresucc = 0;
  int burn = 0;
  int beburned = 0;
  int stifle = 0;
  int bestifled = 0;
  int touke = 0;
  int dala = 0;
  int quansanhu = 0;
  int bequansanhued = 0;
};

// The state of a player's identity verification.
struct QVREALNAME {
  std::string id;  // The identity number.
  std::string name;
  int status = 0;
  std::string date;
  std::string desc;
  bool adult = false;
};

// A player's name with the membership that is shown beside it.
struct QVCOMMONVIPINFO {
  uint64_t userid = 0;
  std::string nick;
  int viptype = 0;
  int viplevel = 0;
  int yearflag = 0;
};

struct QVPERSONALNAMEPLATE {
  int id = 0;
  std::string extra;
  std::string nameplateurl;
};

// One change of the credit score.
struct QVCREDITRECORDITEM {
  int creditscore = 0;
  int changescore = 0;
  std::string createtime;
  std::string remark;
  std::string url;
};

struct QVCREDITRECORD {
  std::string creditdesc;
  std::vector<QVCREDITRECORDITEM> items;
};

// The server's answer to an uploaded avatar.
struct QVIMGUPLOAD {
  int code = 0;
  std::string reason;
  std::string contacturl;
  std::map<std::string, std::string> options;  // What `erroptions` is to other replies.
  std::string avatarurl;
  std::string avatar;
};
