/*
 * Searches a hand for one answer to a play, each function with its own idea of what may be spent.
 * A Challenge first works out whether the play can be answered at all, the value to exceed and the
 * number n of cards wanted; the functions then walk the values upward and return the first draw
 * that suits them. Where wild cards may fill a gap, the draw must also pass isMetBy. The empty
 * pattern means that nothing was found, so callers can chain these searches from cheap to costly.
 */
#include "game/rules/ai/AIAnswers.h"

#include <algorithm>

#include "game/rules/ai/AICandidates.h"
#include "game/rules/ai/CardOpt.h"
#include "game/rules/ai/Challenge.h"
#include "game/rules/cards/Counting.h"

using namespace CardValue;

namespace AIOpt {
namespace {

QVCARDPATTERN withinBudget(const Draw& answer, const QVCARDPATTERN& pattern, int budget) {
  return GetGain(answer.pattern(), pattern) <= budget ? answer.pattern() : QVCARDPATTERN();
}

// The 4s answer only as a whole group, and without wild cards.
bool isUsable(const ValueCounts& hand, int value, int n) { return value == Four ? hand[value] == n : hand[value] > 0; }

}  // namespace

QVCARDPATTERN BeatAppropriate(const ValueCounts& hand, const QVCARDPATTERN& pattern, int budget) {
  const Challenge challenge(hand, pattern);
  if (!challenge.isOpen) return {};
  // With no ordinary group to match, the reserved part is the whole answer.
  if (challenge.n == 0) return withinBudget(challenge.reserved, pattern, budget);
  for (int value = std::max(challenge.value + 1, Five); value <= Two; ++value) {
    // For n = 2 above a Nine, a pair of Jacks fits but three Tens are skipped, as they would have
    // to be broken; only the 2s may be split. The first fit ends the search, even when it is over
    // budget.
    if (hand[value] == challenge.n || (value == Two && hand[value] > challenge.n)) {
      return withinBudget(challenge.with(value, challenge.n), pattern, budget);
    }
  }
  return {};
}

QVCARDPATTERN TiepaiLessOne(const ValueCounts& hand, const QVCARDPATTERN& pattern, int budget) {
  constexpr int Reach = 3;
  const Challenge challenge(hand, pattern);
  if (!challenge.isOpen || challenge.n == 0) return {};
  // Both chances are drawn once, before the loop, so they hold for every value tried. The jokers
  // are also checked against what the reserved part leaves over.
  const bool jokerOk = GetValByShare(counting::jokers(hand), hand) && counting::jokers(challenge.reserved.rest()) > 0;
  const bool twoOk = GetValByShare(hand[Two], hand);

  for (int value = std::max(challenge.value + 1, Five); value <= std::min(challenge.value + Reach, Two); ++value) {
    // For n = 3 over a Nine, the values Ten to Queen are tried, and one held exactly twice
    // qualifies.
    if (hand[value] != challenge.n - 1) continue;
    Draw draw = challenge.with(value, hand[value]);
    // From Ten up a 2 is preferred as the filler, below that a joker if one is allowed. A group of
    // 2s can be filled only by a joker. With neither allowed the draw stays one short, and isMetBy
    // judges it as it is.
    if (twoOk && value < Two && (value >= Ten || !jokerOk)) {
      draw.take(Two, 1);
    } else if (jokerOk) {
      draw.takeOneOf(SmallJoker, BigJoker);
    }
    if (challenge.isMetBy(draw) && GetGain(draw.pattern(), pattern) <= budget) return draw.pattern();
  }
  return {};
}

QVCARDPATTERN ChaipaiForBeat(const ValueCounts& hand, const QVCARDPATTERN& pattern, int from, int to, int budget,
                             bool allowOne) {
  const Challenge challenge(hand, pattern);
  if (!challenge.isOpen || challenge.n == 0) return {};

  // What may be left of the broken group, from the choosiest demand to the mildest.
  enum class Leftover { MatchesAGroup, Several, Any };
  const auto suits = [&](int leftover, Leftover demand) {
    // Taking 2 from five Tens leaves 3, enough for every demand if another group matches; taking 2
    // from three leaves 1, which passes only under Any with allowOne.
    if (leftover < (demand == Leftover::Any && allowOne ? 1 : 2)) return false;
    return demand != Leftover::MatchesAGroup || HasSameCountTPSelf(hand, leftover);
  };
  for (Leftover demand : {Leftover::MatchesAGroup, Leftover::Several, Leftover::Any}) {
    // Every demand starts again from the lowest value and tries just its first fit. If that is
    // over budget, the next demand follows, not the next value.
    int value = std::max(from, challenge.value + 1);
    while (value < to && !suits(hand[value] - challenge.n, demand)) ++value;
    if (value >= to) continue;
    const QVCARDPATTERN answer = withinBudget(challenge.with(value, challenge.n), pattern, budget);
    if (!answer.isEmpty()) return answer;
  }

  // The 2s are a last resort for ranges that reach beyond the Ace, and nothing is asked of what
  // remains of them.
  if (to <= Ace || challenge.value >= Two || hand[Two] < challenge.n) return {};
  return withinBudget(challenge.with(Two, challenge.n), pattern, budget);
}

QVCARDPATTERN BeatWhatever(const ValueCounts& hand, const QVCARDPATTERN& pattern) {
  const Challenge challenge(hand, pattern);
  if (!challenge.isOpen) return {};
  // The walk ends at the Ace because 2s serve as wild cards here; an answer of wild cards alone is
  // tried last.
  for (int value = challenge.value + 1; value <= Ace; ++value) {
    const Draw draw = challenge.filled(value);
    if (isUsable(hand, value, challenge.n) && challenge.isMetBy(draw)) return draw.pattern();
  }
  const Draw wild = challenge.wildOnly();
  return challenge.isMetBy(wild) ? wild.pattern() : QVCARDPATTERN();
}

QVCARDPATTERN JokermuchAfterBeat(const ValueCounts& hand, const QVCARDPATTERN& pattern) {
  const Challenge challenge(hand, pattern);
  if (!challenge.isOpen) return {};
  // Judges the cards left after the draw, so a cheap answer that spoils the finish is passed over
  // for a higher one.
  const auto finishes = [&](const Draw& draw) { return challenge.isMetBy(draw) && JokersCanFinish(draw.rest()); };
  for (int value = challenge.value + 1; value <= Ace; ++value) {
    const Draw draw = challenge.filled(value);
    if (isUsable(hand, value, challenge.n) && finishes(draw)) return draw.pattern();
  }
  const Draw wild = challenge.wildOnly();
  return finishes(wild) ? wild.pattern() : QVCARDPATTERN();
}

QVCARDPATTERN GetPatternByJokertoomuch2(const ValueCounts& hand, const QVCARDPATTERN& pattern) {
  if (hand[Four] > 0 || !JokersCanFinish(hand)) return {};
  for (const QVCARDPATTERN& answer : GetPatternsByStifle2(hand, pattern)) {
    // The first match wins, so the order of GetPatternsByStifle2 decides which answer counts as
    // the weakest.
    if (answer.hasJoker() && JokersCanFinish(Draw(hand).take(answer).rest())) return answer;
  }
  return {};
}

bool AIplayJipaiNormal(const ValueCounts& hand, const QVCARDPATTERN& answer, const QVCARDPATTERN& pattern,
                       bool pointNotOpened, bool roundBack) {
  if (!CardOpt::IsGoJiPattern(answer)) return false;
  // A goki answer to a lesser play needs no dice.
  if (!CardOpt::IsGoJiPattern(pattern)) return true;
  int eagerness = 1;
  if (pointNotOpened && CardOpt::IsKaiDianPattern(pattern)) {
    eagerness = 3;
  } else if (roundBack && CardOpt::IsKaiDianPattern(answer)) {
    eagerness = 2;
  }
  // With four possible answers the share is 4, 8 or 12 depending on the eagerness. When both
  // conditions hold, the threefold one counts.
  return GetValByShare(eagerness * GetPatternsByCmn2(hand, pattern).size(), hand);
}

}  // namespace AIOpt
