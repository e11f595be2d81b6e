#pragma once

#include <string>
#include <vector>

#include "ui/View.h"

// What a room's card says of it, for the join dialog and the last settings: whose it is, its kind, the play line,
// the scoring of practice, a duel's terms or the chosen rules.
struct PrivyRoomSummary {
  std::string owner;  // Nickname.
  int kind = 0;       // The privy type.
  int playType = 0;
  bool tribute = false;
  int games = 0;
  int base = 0;
  std::string scoring;  // Practice only.
  std::vector<std::string> options;
};

namespace privy_card {

inline constexpr Size PanelSize{750, 560};

// The play type with its tribute: "开点发4-进贡".
std::string playName(int playType, bool tribute);
// Adds the card to a panel of PanelSize, from its bottom-left corner. Gives the x at which the lines below the rules
// start: 75 beside three columns of rules, 115 otherwise.
float addCard(Node* panel, const PrivyRoomSummary& room);

}  // namespace privy_card
