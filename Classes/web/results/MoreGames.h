/*
 * Holds the replies for lists of other games, secret tasks and attached games, including whether
 * an attached game is open and the token for access to it.
 */
#pragma once

#include <string>
#include <vector>

#include "records/AttachedGame.h"
#include "records/MoreGames.h"
#include "web/WebResult.h"

struct MoreGameResult : WebResult {
  std::vector<QVMOREGAME> items;
};

struct SecretTaskResult : WebResult {
  std::vector<SECRETTASK> items;
};

struct AttachedGameResult : WebResult {
  std::vector<QVATTACHEDGAMEINFO> games;
};

struct AttachedGameOpenResult : WebResult {
  bool isopen = false;
};

struct AttachedGameCheckResult : WebResult {
  int id = 0;
};

struct AttachedGameAccessTokenResult : WebResult {
  std::string accesstoken;
};
