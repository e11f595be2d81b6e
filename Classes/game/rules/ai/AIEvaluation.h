#pragma once

#include <vector>

#include "game/rules/ai/AITable.h"
#include "records/CardPattern.h"

// AIOpt is the computer player's reasoning. It works on value counts alone, and its moves are patterns that keep
// their 2s apart; an empty pattern is a pass. Here are its measures of hands and plays, and its view of the others.
namespace AIOpt {

using Patterns = std::vector<QVCARDPATTERN>;

// A seat with no more cards than this is close to going out.
inline constexpr int ShortHand = 9;

int GetPointPower(const ValueCounts& counts);
// The plays that it takes to empty the hand.
int GetTaopaiCounts(const ValueCounts& counts);
// A joker can carry every one of those plays but the last.
bool JokersCanFinish(const ValueCounts& counts);
// A chance that grows with the number of something for each play that the hand needs.
bool GetValByShare(int number, const ValueCounts& counts);
bool HasKaidianPattern(const ValueCounts& counts);

// The point power of a play's cards.
int GetShouPaiPower(const QVCARDPATTERN& pattern);
// How much more power the answer spends than the play that it answers.
int GetGain(const QVCARDPATTERN& answer, const QVCARDPATTERN& pattern);
// The weakest first, and of equally weak ones the smallest.
Patterns SortPatterns(Patterns patterns);

// In the hand, and in goki mode not passed.
bool MayAct(const AITable& table, int seat);
// In turn order after the seat.
std::vector<int> GetEnemiesInHand(const AITable& table, int seat);

enum class Role { Partner, Enemy };
// Some value from the 5s to the Aces is held exactly n times, or n is 0.
bool HasSameCountTPSelf(const ValueCounts& counts, int n);
// A partner or an enemy that may act holds exactly n cards of a value between `above` and `below`.
bool HasSameCountTP(const AITable& table, int seat, int n, Role role, int above, int below);
bool IsShortEnemy(const AITable& table, int seat, int other);
// A short enemy holds exactly n cards of a higher plain value.
bool HasSameCountByenemyCountLess(const AITable& table, int seat, int n, int above);
// The partners or enemies that may act after the seat and before the max seat.
int CountWaiting(const AITable& table, int seat, int maxSeat, Role role);

// Where the round would stand if a seat passed.
struct PassOutcome {
  int next;
  int maxSeat;  // Negative when the leader has gone out.

  // Nobody is left to answer, and `next` wins the lead.
  bool isSettled() const { return next == maxSeat || maxSeat < 0; }
};
PassOutcome SimulatePass(const AITable& table, int seat, int maxSeat, const QVCARDPATTERN& pattern);

}  // namespace AIOpt
