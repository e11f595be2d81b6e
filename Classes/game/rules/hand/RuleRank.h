#pragma once

#include "records/Seat.h"

// The places of a hand, 0 (first) to 5. Seats that go out take them from the top, in rank_out, and seats that fall
// from the bottom, in rank_last; a seat without a place is Unset in both. The caller keeps and raises the counters.
class RuleRank {
 public:
  static PerSeat<int> updateRankOut(int cnt_out, int seat, PerSeat<int> rank_out);
  static PerSeat<int> updateRankLast(int cnt_last, int seat, const PerSeat<int>& rank_out, PerSeat<int> rank_last,
                                     const PerSeat<int>& revolt);
  // All six places: those still free go to the seats that hold cards, in turn order after this seat.
  static PerSeat<int> updateRemainRank(int seat, const PerSeat<int>& rank_out, const PerSeat<int>& rank_last,
                                       const PerSeat<int>& revolt);

  // The seat's team holds the first three places.
  static bool isTop3(int seat, const PerSeat<int>& rank);
  // How the hand went for the seat's team, a TeamResult: a team that holds the first three places sweeps; otherwise
  // its places count 4, 2, 0, 0, -2 and -4 from the first, and their sum wins, draws or loses. The settlement's title
  // and the players' records both follow it, the other team's result being the mirror of this one.
  static int teamResult(int seat, const PerSeat<int>& rank);
  // Unset when nobody holds the place.
  static int seatWithPlace(int place, const PerSeat<int>& rank);
};
