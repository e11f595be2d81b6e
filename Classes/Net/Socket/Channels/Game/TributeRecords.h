#pragma once

#include <string>
#include <vector>

#include "records/Card.h"
#include "records/Tribute.h"

// The lines of the table's game record for the cards that change hands before the play: tributes, returned tributes,
// bought cards and the first-play showing. Seats are screen seats; the online table and replays both write them.

// With no texts, one item {no card, heading}; otherwise one item a text, each with the card at its index.
QVTRIBUTELIST getTributeList(int kind, const std::string& heading, const std::vector<std::string>& texts = {},
                             const Cards& cards = {});
// The names of the cards' values, joined with "、".
std::string getTributeValues(const Cards& cards);
// "点贡" to "还贡" for the kinds of TributeKind; empty for others.
std::string getTributeName(int type);

// The movement, when a card moved, then a refusal line when fewer moved than were owed. No line for an unset seat.
std::vector<QVTRIBUTELIST> getTributeLines(int giver, int receiver, int type, const Cards& cards, int needed,
                                           int degree);
// A card bought, or given when there is no cost card (below 1). No line for an unset seat.
std::vector<QVTRIBUTELIST> getBuyCardLines(int seller, int buyer, int bought, int cost);
// A shown 3, or the system's choice when nobody showed one (no seat).
QVTRIBUTELIST getFirstPlayLine(bool shown, int seat, int cardId, int count);
