#pragma once

#include <map>
#include <vector>

#include "records/Card.h"

// The cards of Dou Di Zhu: an id is value * 10 + the server's suit digit, on the Gouji value scale (0 is "3", 11 "A",
// 12 "2", 13 and 14 the jokers, whose ids are 135 and 146). The suit only orders equal values.
namespace ddz {

inline constexpr int Two = 12;
inline constexpr int SmallJoker = 13;
inline constexpr int BigJoker = 14;

constexpr int cardValue(int id) { return id / 10; }
constexpr int cardSuit(int id) { return id % 10; }

// Less-than predicates: values descending (equal values by suit ascending), and the reverse.
bool compareDesc(int a, int b);
bool compareAsc(int a, int b);

// Value -> the ids of that value, in the order in which they come in the cards. Walked from the lowest value.
using FaceCount = std::map<int, Cards>;
FaceCount getFaceCount(const Cards& cards);

// What may hang on a three or a four, from the lowest value up. Single wings: the cards of values held once, then
// every card of values held two or three times. Pair wings: two cards of each value held twice, then of each held
// three times. Values held four times give no wings.
Cards getAttachViceCards(const FaceCount& faces);
std::vector<Cards> getAttachVicePairs(const FaceCount& faces);

}  // namespace ddz

// The order in which a play is shown.
class RuleFormat {
 public:
  // A three with wings shows the three first, a four with wings the four; other plays are sorted.
  static Cards getFormatted(int pattern, Cards cards);
  // With k = 0 the cards sorted by compareDesc; otherwise the cards of values held exactly k times first.
  static Cards orderCountDesc(Cards cards, int k);
};
