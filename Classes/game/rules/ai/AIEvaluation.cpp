/*
 * Measures hands and plays from their value counts and looks at the other seats through an
 * AITable. The hand measures build on GetTaopaiCounts, and the comparisons of plays build on the
 * power of the formatted pattern. Questions about other seats go through MayAct, except
 * GetEnemiesInHand, which also lists enemies that have passed. Nothing here changes the table:
 * SimulatePass plays a pass through on a copy of the options.
 */
#include "game/rules/ai/AIEvaluation.h"

#include <algorithm>

#include "game/rules/ai/CardOpt.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/Draw.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/cards/RuleCardsPower.h"

using namespace CardValue;

namespace AIOpt {
namespace {

bool actsAs(Role role, const AITable& table, int seat, int other) {
  return CardOpt::IsAlly(seat, other) == (role == Role::Partner) && MayAct(table, other);
}

int formattedPower(const QVCARDPATTERN& pattern) { return GetShouPaiPower(CardOpt::GetPatternFormatted(pattern)); }

}  // namespace

// Both terms are whole numbers: the cast drops the fraction, and the integer division lets the 4s
// add nothing until Two - Four of them are held.
int GetPointPower(const ValueCounts& counts) {
  // The four-deck power, in which the 4s count as well.
  return static_cast<int>(RuleCardsPower::getFourPower(counts)) + counts[Four] / (Two - Four);
}

int GetTaopaiCounts(const ValueCounts& counts) {
  // Each plain value held is one play, with wild cards riding along on a group from the 5s up.
  // Three 3s and a joker make two plays, as nothing can carry the joker; wild cards with no plain
  // card at all count as 0.
  const int plain = counting::valuesHeld(counts, Three, Ace);
  // 3s and 4s take no wild cards along.
  const bool wildAlone = plain > 0 && counting::valuesHeld(counts, Five, Ace) == 0 && counting::wildCards(counts) > 0;
  return plain + wildAlone;
}

// With four plays, three jokers are enough (4 - 3 = 1), but two are not (4 - 2 = 2).
bool JokersCanFinish(const ValueCounts& counts) { return GetTaopaiCounts(counts) - counting::jokers(counts) <= 1; }

bool GetValByShare(int number, const ValueCounts& counts) {
  const int plays = GetTaopaiCounts(counts);
  // No plays means no divisor, so then the number alone decides. Otherwise 2 out of 5 plays gives
  // a chance of 0.4, and a number as large as the plays is certain.
  return plays == 0 ? number > 0 : CardOpt::GetValByChance(static_cast<float>(number) / plays);
}

bool HasKaidianPattern(const ValueCounts& counts) { return RuleCardPattern::hasOpenPattern(counts); }

int GetShouPaiPower(const QVCARDPATTERN& pattern) { return GetPointPower(Draw::countsOf(pattern)); }

int GetGain(const QVCARDPATTERN& answer, const QVCARDPATTERN& pattern) {
  return formattedPower(answer) - formattedPower(pattern);
}

Patterns SortPatterns(Patterns patterns) {
  std::ranges::stable_sort(patterns, {}, [](const QVCARDPATTERN& pattern) {
    // The pair compares power first and the cards other than jokers second; full ties keep the
    // order in which they came.
    return std::pair(formattedPower(pattern), pattern.cnt_other + pattern.cnt_value2);
  });
  return patterns;
}

bool MayAct(const AITable& table, int seat) {
  // Outside goki mode a seat that has passed still counts as able to act.
  return table.is_operable[seat] && !(table.option[seat] == Option::Passed && CardOpt::InGoujiMode(table.is_operable));
}

std::vector<int> GetEnemiesInHand(const AITable& table, int seat) {
  std::vector<int> enemies;
  for (int other : seatsAfter(seat)) {
    if (table.is_operable[other] && !CardOpt::IsAlly(seat, other)) enemies.push_back(other);
  }
  return enemies;
}

bool HasSameCountTPSelf(const ValueCounts& counts, int n) {
  // An n of 0 stands for a group that is played whole, which leaves no remainder to match.
  return n == 0 || counting::holdsExactly(counts, n, Five, Ace);
}

bool HasSameCountTP(const AITable& table, int seat, int n, Role role, int above, int below) {
  // Both bounds are exclusive: above Seven and below Ten looks at the 8s and 9s only.
  return n == 0 || std::ranges::any_of(seatsAfter(seat), [&](int other) {
           return actsAs(role, table, seat, other) &&
                  counting::holdsExactly(table.counts[other], n, above + 1, below - 1);
         });
}

bool IsShortEnemy(const AITable& table, int seat, int other) {
  return actsAs(Role::Enemy, table, seat, other) && CardOpt::GetCardCountsByValCounts(table.counts[other]) <= ShortHand;
}

bool HasSameCountByenemyCountLess(const AITable& table, int seat, int n, int above) {
  return std::ranges::any_of(seatsAfter(seat), [&](int other) {
    return IsShortEnemy(table, seat, other) && counting::holdsExactly(table.counts[other], n, above + 1, Ace);
  });
}

int CountWaiting(const AITable& table, int seat, int maxSeat, Role role) {
  int waiting = 0;
  for (int other : seatsAfter(seat)) {
    // The max seat ends the walk and is not counted itself.
    if (other == maxSeat) break;
    waiting += actsAs(role, table, seat, other);
  }
  return waiting;
}

PassOutcome SimulatePass(const AITable& table, int seat, int maxSeat, const QVCARDPATTERN& pattern) {
  PerSeat<int> option = table.option;
  // The pass has to be recorded before the next seat is looked for, since it can also bring a seat
  // that gave way back into the round.
  CardOpt::UpdatePassed(seat, option, table.is_operable);
  PassOutcome outcome{CardOpt::CalNextPlaySeatId(maxSeat, pattern, table.is_operable, option), maxSeat};
  // Works on the outcome in place: if the turn is back at a leader who has gone out, it moves next
  // to an heir and clears maxSeat, which isSettled relies on.
  CardOpt::UpdateRound(outcome.next, outcome.maxSeat, option, table.is_operable);
  return outcome;
}

}  // namespace AIOpt
