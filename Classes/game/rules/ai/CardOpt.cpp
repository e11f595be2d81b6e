/*
 * Answers the computer player's questions about cards and partners by handing them to the rule
 * classes, and replays the turn order on plain per-seat arrays. A pass is followed through by
 * UpdatePassed, then CalNextPlaySeatId, then UpdateRound, each reading the options that the step
 * before has left. The class code here keeps no state: the two update methods change the caller's
 * arrays in place, so a caller that only wants to look ahead passes a copy.
 */
#include "game/rules/ai/CardOpt.h"

#include <algorithm>

#include "Engine/core/Random.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/turn/RuleAlly.h"
#include "game/rules/turn/RuleGokiMode.h"
#include "records/Turn.h"

namespace {

bool isBurner(int option) { return option == Option::ChosenToBurn || option == Option::Burning; }

}  // namespace

int CardOpt::GetCardCountsByValCounts(const ValueCounts& counts) { return counting::cards(counts); }

bool CardOpt::IsAlly(int a, int b) { return RuleAlly::isAlly(a, b); }

bool CardOpt::InGoujiMode(const PerSeat<bool>& is_operable) { return RuleGokiMode::isInGokiMode(is_operable); }

QVCARDPATTERN CardOpt::GetPatternFormatted(const QVCARDPATTERN& pattern) {
  return RuleCardPattern::getPatternFormatted(pattern);
}

bool CardOpt::IsGoJiPattern(const QVCARDPATTERN& pattern) {
  const QVCARDPATTERN formatted = GetPatternFormatted(pattern);
  // Any joker is enough; without one, the size of the group has to suffice for its value.
  return formatted.hasJoker() || RuleCardPattern::isGokiGroup(formatted.value_other, formatted.cnt_other);
}

bool CardOpt::IsKaiDianPattern(const QVCARDPATTERN& pattern) {
  return IsGoJiPattern(pattern) && pattern.cnt_value2 == 0 && !pattern.hasJoker();
}

bool CardOpt::IsMax(const QVCARDPATTERN& pattern) {
  return pattern.cnt_r_joker >= (RuleCardPattern::isSixDecks() ? 3 : 1);
}

int CardOpt::CalNextPlaySeatId(int seat, const QVCARDPATTERN& pattern, const PerSeat<bool>& is_operable,
                               const PerSeat<int>& option) {
  if (!isSeat(seat)) return 0;
  // A burning leader cannot be answered, so the turn returns to it at once.
  if (is_operable[seat] && option[seat] == Option::Burning) return seat;
  const bool challenge = InGoujiMode(is_operable) && IsGoJiPattern(pattern) && HasOppo(seat, is_operable);
  for (int next : seatsAfter(seat)) {
    if (!is_operable[next] || option[next] != Option::MayAct) continue;
    // In a challenge, seats that have an opposite are skipped unless they are the leader's own. If
    // seat 0 leads and everybody has an opposite, only oppositeOf(0) is asked.
    if (!challenge || !HasOppo(next, is_operable) || next == oppositeOf(seat)) return next;
  }
  // Nobody may answer: returning the leader itself is the sign on which UpdateRound starts a new
  // round.
  return seat;
}

// Giving way needs an opposite that has not passed, both seats before passed, and at least one of
// the two seats after still to act.
bool CardOpt::CanGive(int seat, const PerSeat<int>& option, const PerSeat<bool>& is_operable) {
  const auto stands = [&](int steps, int wanted) {
    return is_operable[seatAfter(seat, steps)] && option[seatAfter(seat, steps)] == wanted;
  };
  return HasOppo(seat, is_operable) && option[oppositeOf(seat)] != Option::Passed && stands(-2, Option::Passed) &&
         stands(-1, Option::Passed) && (stands(1, Option::MayAct) || stands(2, Option::MayAct));
}

void CardOpt::UpdatePassed(int seat, PerSeat<int>& option, const PerSeat<bool>& is_operable) {
  // Set first, so that isDone below already counts this pass.
  option[seat] = Option::Passed;
  const auto isDone = [&](int other) { return !is_operable[other] || option[other] == Option::Passed; };
  for (int giver : AllSeats) {
    if (!is_operable[giver] || option[giver] != Option::GaveWay) continue;
    // A seat that gave way gets its turn back once both seats after it have passed or gone out.
    if (isDone(seatAfter(giver, 1)) && isDone(seatAfter(giver, 2))) option[giver] = Option::MayAct;
    // Ends at the first seat that gave way, whether or not it was restored.
    return;
  }
}

void CardOpt::UpdateRound(int& current, int& maxSeat, PerSeat<int>& option, const PerSeat<bool>& is_operable) {
  // The round is over only when the turn is back at the leader.
  if (current != maxSeat) return;
  const bool leaderLeft = !is_operable[current];
  const bool leaderBurns = !leaderLeft && isBurner(option[current]);
  for (int seat : AllSeats) {
    if (!is_operable[seat]) continue;
    // The others are marked as passed, which leaves the burning leader to play on alone.
    if (leaderBurns && seat != current) {
      option[seat] = Option::Passed;
    } else if (leaderLeft || !isBurner(option[seat])) {
      option[seat] = Option::MayAct;
    }
  }
  if (!leaderLeft) return;

  const auto others = seatsAfter(current);
  const auto heir = std::ranges::find_if(others, [&](int seat) { return is_operable[seat]; });
  // The lead falls to the next seat still in the hand; with none left, current stays as it is.
  if (heir != others.end()) current = *heir;
  maxSeat = NoLeader;
}

bool CardOpt::GetValByChance(float probability) {
  // Certain and impossible chances are settled without drawing a random number.
  return probability >= 1 || (probability > 0 && engine::random::fraction() < probability);
}
