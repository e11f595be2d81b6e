#pragma once

#include <cstdint>
#include <string>

// How the player logs in. The numbers are stored.
enum LoginType { kNoLogin = -1, kGuestLogin, kCommonLogin, kWeChatLogin, kAppleLogin, kCustomizedLogin };

// An account that the device remembers for a quick switch.
struct QVACCOUNTINFO {
  std::string name;
  std::string password;
  std::string nick;
  int face = 0;
  std::string avatarurl;
  std::string avatar;
  uint64_t userid = 0;
  int viptype = 0;
  int viplevel = 0;
  int yearflag = 0;
  int maxviplevel = 0;  // The highest member level that has a badge of its own.
};

// What the next automatic login presents.
struct QVVERIFYTOKENINFO {
  uint64_t userid = 0;
  std::string token;
  int logintype = kGuestLogin;
};

// A report against another player's chat.
struct QVREPORTCHATINFO {
  int64_t fromid = 0;
  int64_t toid = 0;
  int64_t lefttime = 0;    // Seconds for which his chat stays hidden.
  int64_t recordtime = 0;  // Device time when the server confirmed it.
};
