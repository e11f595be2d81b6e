#pragma once

#include <string>
#include <vector>

#include "records/Unset.h"

// The kinds of tribute. With Buy they are also the kinds of a CardMoveVO.
namespace TributeKind {
inline constexpr int Buy = 0;     // 买3买4
inline constexpr int Point = 1;   // 点贡
inline constexpr int Burn = 2;    // 烧贡
inline constexpr int Stifle = 3;  // 闷贡
inline constexpr int Last = 4;    // 落贡
inline constexpr int Top3 = 5;    // 圈贡
inline constexpr int Back = 6;    // 还贡
}  // namespace TributeKind

// So many cards that one seat owes another.
struct QVTRIBUTE {
  int seat_from = Unset;
  int seat_to = Unset;
  int count = 0;
  bool is_natural_point = false;  // The other side of the tribute holds a natural point.
  float time_out = 0;             // Seconds for choosing the cards; 0 for no clock.

  bool operator==(const QVTRIBUTE&) const = default;
};

// A piece of a record line: a text, then a card's picture.
struct QVTRIBUTECONTENT {
  static constexpr int NoCard = -1;

  int card = NoCard;
  std::string text;

  bool operator==(const QVTRIBUTECONTENT&) const = default;
};

// One line of the table's game record; the payload of "SHOW_TRIBUTE_RECORD".
struct QVTRIBUTELIST {
  static constexpr int Heading = 0;
  static constexpr int OurGain = 1;
  static constexpr int OurLoss = 2;
  static constexpr int Other = 3;

  int kind = Heading;
  std::vector<QVTRIBUTECONTENT> items;

  bool operator==(const QVTRIBUTELIST&) const = default;
};
