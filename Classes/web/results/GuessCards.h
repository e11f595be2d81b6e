#pragma once

#include <vector>

#include "records/GuessCards.h"
#include "records/Prop.h"
#include "web/WebResult.h"

struct GuessCardsInfoResult : WebResult {
  std::vector<QVGUESSINFO> items;
};

// The bet now running, and the totals of the props that paid for it.
struct GuessCardsInputResult : WebResult, QVNEXTGUESSCARD {
  std::vector<QVPROPNUM> props;
};
