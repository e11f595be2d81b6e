#pragma once

#include <cstdint>
#include <string>

#include "ui/View.h"

// The cells that the settlement and the settlement sheet share.
namespace resultcell {

// A score of the table, 28 points with an outline; "/" where the room does not count it; yellow for the first team.
Label* score(int value, bool slashed, bool highlighted);
// The dot of a player's side: red for an odd real seat, blue for an even one.
std::string teamMark(bool oddSeat);
// "+" before 0 and above.
std::string signedText(int64_t value);
// A long name, such as a guest's, shrinks to the room that its centred column leaves beside the rank picture.
void keepNameClearOfRank(Node* name, const Node* rank);

}  // namespace resultcell
