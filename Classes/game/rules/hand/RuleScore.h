#pragma once

#include "records/Seat.h"

// What a hand scores for each seat, in multiples of a base. The lists are those of RuleTribute.
class RuleScore {
 public:
  static int getRankScore(int place);
  // Gives the seat and its partners this score.
  static void setTeamScore(int seat, PerSeat<int>& scores, int value);

  static PerSeat<int> getScoreTeam(const PerSeat<int>& rank, int base);
  static PerSeat<int> getScorePoint(const PerSeat<int>& declare, const PerSeat<int>& point, int base);
  static PerSeat<int> getScoreBurn(const PerSeat<int>& burn, const PerSeat<int>& burnFlag, int base);
  static PerSeat<int> getScoreStifle(const PerSeat<int>& stifled, int base);
};
