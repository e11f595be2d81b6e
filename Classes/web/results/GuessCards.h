#pragma once

#include <vector>

#include "records/GuessCards.h"
#include "web/WebResult.h"

struct GuessCardsInfoResult : WebResult {
  std::vector<QVGUESSINFO> items;
};

struct GuessCardsInputResult : WebResult, QVNEXTGUESSCARD {};
