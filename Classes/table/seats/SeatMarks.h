#pragma once

#include "records/Card.h"
#include "ui/View.h"

// What a seat and the local seat bar draw alike.
namespace seatmarks {

// The cards of a play in the order of a hand: the replay keeps its suits as dealt.
Cards sortedForShow(const Cards& ids);

// "N张" for a play of 5 to 11 cards, the number and "张" from 12 on; null below 5. Anchored at its middle.
Node* cardCount(int count);
// Between a play and its count.
constexpr float CountGap = 8;
// The flash behind a large play, which removes itself.
Node* playFlash();

// Whether "fromid" gains the money of a "SHOW_GAME_MONEY" of this "type", and "toid" loses it; otherwise the other way.
constexpr bool fromGains(int type) { return type == 2 || type == 3; }

// The amount with its sign, centred.
Node* moneyChange(int amount, bool gain);

// The rank picture after going out, for ranks 0 to 5; null otherwise.
Sprite* rankPicture(int rank);

// Moves a node that runs past the window's left or right edge along its parent's x so far that it stands whole.
void keepInsideWindow(Node* node);

}  // namespace seatmarks
