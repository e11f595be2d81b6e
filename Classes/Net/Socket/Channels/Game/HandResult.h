#pragma once

#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/rules/values/ResultVO.h"

class ResultItem;

// The result of an online or replayed hand as the settlement screen shows it, built from the server's six items.

// The TeamResult of side A (the first three lines, side 0) or B (the last three, side 1). Ranks are 0 (first) to 5.
int getResultType(const ResultVO::Ranks& ranks, int side);

// Who is who in a result, for the table that shows it: the online table's players, or a replay's.
struct ResultSeating {
  std::function<int(uint64_t user)> lineSeat;   // The seat that a line names.
  std::function<int(uint64_t user)> shownSeat;  // 0 for the player whose team comes first.
  std::function<std::string(uint64_t user)> nickOf;
  uint64_t me = 0;         // Whose room fee and discount the result carries.
  bool scoreMode = false;  // The lines count scores instead of beans.
  bool live = false;       // At the table: the cards left are shown, and a player gone broke is offered a top-up.
};
// The online table's.
ResultSeating onlineSeating();

// Null, after logging, unless there are six items: a damaged result shows no settlement. The lines come in the
// order of the shown seat 0's team first, each team in server order, while he is among them; as they came otherwise.
ResultVO* createResultVO(const google::protobuf::RepeatedPtrField<ResultItem>& items, ResultVO::Type type,
                         const ResultSeating& seating = onlineSeating());
