#pragma once

#include <google/protobuf/repeated_field.h>

#include "game/rules/values/ResultVO.h"

class ResultItem;

// The result of an online or replayed hand as the settlement screen shows it, built from the server's six items.

// The TeamResult of side A (the first three lines, side 0) or B (the last three, side 1). Ranks are 0 (first) to 5.
int getResultType(const ResultVO::Ranks& ranks, int side);

// Null, after logging, unless there are six items: a damaged result shows no settlement. The lines come in the
// order of the local team first, each team in server order, while I sit at the table; as they came otherwise.
ResultVO* createResultVO(const google::protobuf::RepeatedPtrField<ResultItem>& items, ResultVO::Type type);
