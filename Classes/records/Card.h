#pragma once

#include <array>
#include <vector>

#include "records/Unset.h"

// A card is an int, its id: type + value * 10, plus 256 when it came to its holder as tribute (see RuleCard).
using Cards = std::vector<int>;

// Card values, in the rank order of single cards. Three to Ace are the plain values; 2s and jokers are wild.
namespace CardValue {
inline constexpr int Three = 0;
inline constexpr int Four = 1;
inline constexpr int Five = 2;
inline constexpr int Six = 3;
inline constexpr int Seven = 4;
inline constexpr int Eight = 5;
inline constexpr int Nine = 6;
inline constexpr int Ten = 7;
inline constexpr int Jack = 8;
inline constexpr int Queen = 9;
inline constexpr int King = 10;
inline constexpr int Ace = 11;
inline constexpr int Two = 12;
inline constexpr int SmallJoker = 13;
inline constexpr int BigJoker = 14;
}  // namespace CardValue
inline constexpr int CardValueCount = 15;

// The plain card types. A tribute-marked card has its plain type plus 6.
namespace CardType {
inline constexpr int Spades = 1;
inline constexpr int Hearts = 2;
inline constexpr int Clubs = 3;
inline constexpr int Diamonds = 4;
inline constexpr int SmallJoker = 5;
inline constexpr int BigJoker = 6;
}  // namespace CardType

// How many cards of each value a set of cards holds; RuleCardsPower::getCardCount builds it.
using ValueCounts = std::array<int, CardValueCount>;

// So many copies of each of the listed values.
struct QVCARDCOUNT {
  int count = 0;
  std::vector<int> values;
};

// The composition of the pile from which a hand is dealt.
using QVCARDPILE = std::vector<QVCARDCOUNT>;

// A claim to the first play: so many copies of one card were shown.
struct QVCARDFSTPLAY {
  int cardid = Unset;
  int cnt = -1;

  bool operator==(const QVCARDFSTPLAY&) const = default;
};

// Cards that go from one seat to another.
struct QVCARDMOVE {
  int from = Unset;
  int to = Unset;
  Cards cards;
  int count = 0;  // The number of cards that the tribute asks for; 0 where that does not apply.
};

// One 3 or 4 that a seat bought or was given.
struct QVCARDBUY {
  int buyer = Unset;
  int seller = Unset;
  int value = Unset;
  int payment = Unset;  // The value of the card paid; Unset for a gift.
  int count = 1;

  bool operator==(const QVCARDBUY&) const = default;
};
