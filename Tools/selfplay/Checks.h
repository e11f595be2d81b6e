#pragma once

#include <map>
#include <string>

#include "records/Card.h"
#include "records/CardPattern.h"
#include "records/Seat.h"

class ResultVO;

// What must hold of an offline hand whoever plays it. Each check answers what is wrong, or nothing.
namespace selfplay {

// How many cards of each value there are.
using ValueTally = std::map<int, int>;

ValueTally tally(const Cards& cards);
ValueTally tally(const PerSeat<Cards>& hands);
void add(ValueTally& total, const Cards& cards);

// The cards that a deal of the variant gives out.
int cardsDealt(int playType);

// The cards held and those played are the cards dealt.
std::string checkCards(const ValueTally& dealt, const PerSeat<Cards>& hands, const ValueTally& played);

// A play of cards that the seat held, and that the round lets it make.
std::string checkPlay(const Cards& play, const Cards& held, const QVCARDPATTERN& toBeat);

// The places are a permutation and each part of the score is a zero sum.
std::string checkResult(const ResultVO& result);

}  // namespace selfplay
