#pragma once

#include <string>

// What a table shows while waiting and at the settlement.
namespace config {

int getRoomTipNum();
// "" for an index outside the tips.
std::string getRoomTip(int index);

// A comment on a result: kinds 0 and 3 are wins, 2 is a draw. All calls within one second agree.
std::string getResultText(int kind);
// The pictures of a column's head and of a rank, both counted from 0; the first for a number outside them.
std::string getResultTitle(int column);
std::string getResultRank(int rank);

}  // namespace config
