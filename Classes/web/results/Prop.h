/*
 * Holders for what prop-related web calls bring back, each adding its own payload to WebResult.
 * Lists start empty and numbers at 0, so a result that was never filled reads as nothing instead
 * of stray memory.
 */
#pragma once

#include <vector>

#include "records/Prop.h"
#include "web/WebResult.h"

struct GetPropsDataResult : WebResult {
  std::vector<tagQVPROPINFO> items;
};

// Its items have neither their status nor their texts.
struct UsePropResult : WebResult {
  std::vector<tagQVPROPINFO> items;
};

struct PausePropTimesResult : WebResult {
  std::vector<int> proplist;
  int pausetimes = 0;
};

struct EscapeResult : WebResult {
  int escape = 0;
};

struct ScoreClearResult : WebResult {
  int score = 0;
};

struct PropConfigResult : WebResult {
  std::vector<QVPROPCONFIG> items;
  int ver = 0;
};

struct PropCostConfigResult : WebResult {
  std::vector<QVPROPCOSTCONFIG> items;
};

struct CharmConfigResult : WebResult {
  std::vector<charmChange> items;
};
