#pragma once

#include <span>

struct QVRULEDATA;

// The rules that a private table's owner may choose, as switches of the card patterns. The server and the table both
// apply the chosen options after the play type has configured the patterns, so that a chosen rule plays the same on
// either side.
namespace privy_rules {

// Rule ids, as the rule list of a play type gives them.
inline constexpr int LastThrees = 1;    // 0: 3s are played like any value; 1: only as a seat's last cards.
inline constexpr int LowestReturn = 2;  // The lowest value of an automatic tribute back: 1 the 4s, 2 the 5s, 3 the 6s.

void apply(std::span<const QVRULEDATA> chosen);

}  // namespace privy_rules
