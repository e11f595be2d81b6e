/*
 * Turns the outcome of a hand into points per seat, each kind of score in a fresh list that sums
 * to zero. The team score goes in full to each member of a team. Point, burn and stifle scores
 * instead move between two opponents through one helper, which ignores a missing seat.
 */
#include "game/rules/hand/RuleScore.h"

#include <algorithm>

#include "game/rules/hand/RuleRank.h"
#include "game/rules/turn/RuleAlly.h"
#include "records/SeatStatus.h"

namespace {

constexpr int Top3Score = 12;
constexpr int PointScore = 2;
constexpr int DeclareScore = 4;

// Seats 0, 2 and 4 are one team. The place scores sum to zero, so the other team's total is just
// the negative of this one.
int evenTeamScore(const PerSeat<int>& rank) {
  if (RuleRank::isTop3(0, rank)) return Top3Score;
  if (RuleRank::isTop3(1, rank)) return -Top3Score;
  return RuleScore::getRankScore(rank[0]) + RuleScore::getRankScore(rank[2]) + RuleScore::getRankScore(rank[4]);
}

// Nothing changes hands within a team.
void transfer(PerSeat<int>& scores, int loser, int winner, int amount) {
  if (!isSeat(loser) || !isSeat(winner) || RuleAlly::isAlly(loser, winner)) return;
  scores[loser] -= amount;
  scores[winner] += amount;
}

}  // namespace

int RuleScore::getRankScore(int place) {
  static constexpr std::array Scores{4, 2, 0, 0, -2, -4};
  return place >= 0 && place < std::ssize(Scores) ? Scores[place] : 0;
}

void RuleScore::setTeamScore(int seat, PerSeat<int>& scores, int value) {
  if (!isSeat(seat)) return;
  scores[seat] = value;
  for (int partner : partnersOf(seat)) scores[partner] = value;
}

PerSeat<int> RuleScore::getScoreTeam(const PerSeat<int>& rank, int base) {
  PerSeat<int> scores{};
  const int score = evenTeamScore(rank) * base;
  setTeamScore(0, scores, score);
  setTeamScore(1, scores, -score);
  return scores;
}

PerSeat<int> RuleScore::getScorePoint(const PerSeat<int>& declare, const PerSeat<int>& point, int base) {
  PerSeat<int> scores{};
  for (int seat : AllSeats) {
    const int opposite = oppositeOf(seat);
    const bool openedAlone = point[seat] == PointState::Opened && point[opposite] != PointState::Opened;
    if (openedAlone) transfer(scores, opposite, seat, PointScore * base);
    if (declare[seat] == DeclareState::Declared) {
      // A negative amount turns the transfer round. With base 1, a declarer that opened alone gets
      // 2 + 4 = 6, and one whose opposite opened too pays 4.
      transfer(scores, opposite, seat, (openedAlone ? DeclareScore : -DeclareScore) * base);
    }
  }
  return scores;
}

PerSeat<int> RuleScore::getScoreBurn(const PerSeat<int>& burn, const PerSeat<int>& burnFlag, int base) {
  static constexpr std::array FactorByFlag{1, 2, 4};
  PerSeat<int> scores{};
  for (int seat : AllSeats) {
    // A negative flag must be skipped before it serves as an index; flags from 2 up share the
    // factor 4.
    if (burnFlag[seat] < 0) continue;
    transfer(scores, burn[seat], seat, FactorByFlag[std::min<int>(burnFlag[seat], FactorByFlag.size() - 1)] * base);
  }
  return scores;
}

PerSeat<int> RuleScore::getScoreStifle(const PerSeat<int>& stifled, int base) {
  PerSeat<int> scores{};
  // The visited seat is the loser here, whereas in the burn list it is the winner.
  for (int seat : AllSeats) transfer(scores, seat, stifled[seat], base);
  return scores;
}
