/*
 * Turns decisions made on value counts into cards of an actual hand. Computer seats get their
 * pattern from AIOpt, while the automatic moves are worked out here by simple searches from the
 * lowest value up. Each path ends in transToCardIDs, so the counts or table given must describe
 * the same cards as the hand. No state is kept between calls.
 */
#include "game/rules/ai/AIRuleDefaultOption.h"

#include "Engine/core/Log.h"
#include "game/rules/ai/AIBeat.h"
#include "game/rules/ai/AILead.h"
#include "game/rules/ai/CardOpt.h"
#include "game/rules/ai/Challenge.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "records/PlayType.h"

using namespace CardValue;

namespace {

QVCARDPATTERN burningLead(const ValueCounts& counts) {
  Draw draw(counts);
  const int lowest = counting::lowestHeld(counts, Four, Ace);
  // Only wild cards and 3s are left here; the wild cards go first and the 3s last.
  if (lowest == Unset)
    return (counting::wildCards(counts) > 0 ? draw.takeAllWildCards() : draw.takeAll(Three)).pattern();
  draw.takeAll(lowest);
  // The 4s go without a joker, so this must come before the joker check.
  if (lowest == Four) return draw.pattern();
  if (counting::jokers(counts) == 0) {
    engine::log::warning("[ERROR NO JOKERS!]AIRuleDefaultOption::playDefaultBurn");
    return {};
  }
  // The last group above the 3s takes all the 2s along, as no later group could carry them. With 7
  // 7 2 and a joker, everything goes in one play.
  if (counting::valuesHeld(counts, Four, Ace) == 1) draw.takeAll(Two);
  return draw.takeOneOf(SmallJoker, BigJoker).pattern();
}

// The lowest value that the automatic lead picks freely; lower cards wait until nothing else is
// held.
int lowestFreeValue(int playType) {
  switch (playType) {
    case PlayType::Classic:
    case PlayType::Qingdao: return Three;
    case PlayType::FirstOut: return Four;
    default: return Five;
  }
}

// A group of the right size, or else part of a larger one, or else whatever the wild cards can make up.
Draw plainestAnswer(const Challenge& challenge, const ValueCounts& counts) {
  // Nothing plain beats 2s, so only wild cards can answer.
  if (challenge.value == Two) return challenge.wildOnly();
  // Exact groups are tried over the whole range before any group is split: against two 7s, a hand
  // with 9 9 9 K K answers with the kings.
  for (int value = challenge.value + 1; value <= Two; ++value) {
    if (counts[value] == challenge.n) return challenge.with(value, challenge.n);
  }
  // Against 3s, 4s that may not be split are left out of the two searches below; the exact match
  // above can still play them whole.
  const bool foursGoWhole = challenge.value == Three && RuleCardPattern::isUnsliptableValue(Four);
  const int first = foursGoWhole ? Five : challenge.value + 1;
  for (int value = first; value <= Two; ++value) {
    if (counts[value] > challenge.n) return challenge.with(value, challenge.n);
  }
  for (int value = first; value <= Ace; ++value) {
    if (const Draw draw = challenge.filled(value); challenge.isMetBy(draw)) return draw;
  }
  // Nothing was found. The caller tests whatever comes back against the challenge, so this need
  // not be a valid answer.
  return challenge.reserved;
}

}  // namespace

Cards AIRuleDefaultOption::playDefault(int seat, const QVCARDPATTERN& lastMax, const Cards& hand,
                                       const AITable& table) {
  return transToCardIDs(AIOpt::AIzhudongPlay(table, seat, lastMax), hand);
}

AIRuleDefaultOption::Move AIRuleDefaultOption::beatDefault(int seat, int maxSeat, const QVCARDPATTERN& roundMax,
                                                           const Cards& hand, const AITable& table) {
  // Answering a partner leaves give at false; only the answer to an enemy can give way.
  if (CardOpt::IsAlly(seat, maxSeat)) return {transToCardIDs(AIOpt::AIbeatAlly2(table, seat, maxSeat, roundMax), hand)};
  const AIOpt::Answer answer = AIOpt::AIbeatEnemy(table, seat, maxSeat, roundMax);
  return {transToCardIDs(answer.pattern, hand), answer.give};
}

Cards AIRuleDefaultOption::playDefaultBurn(const Cards& hand, const ValueCounts& counts) {
  return transToCardIDs(burningLead(counts), hand);
}

Cards AIRuleDefaultOption::playDefault(const Cards& hand, const ValueCounts& counts, int playType) {
  int value = counting::lowestHeld(counts, lowestFreeValue(playType), BigJoker);
  // Reached when nothing from the free values up is held; the 4s then go before the 3s.
  if (value == Unset) value = counts[Four] > 0 ? Four : Three;
  // Jokers are led one at a time, any other value as its whole group.
  return transToCardIDs(Draw(counts).take(value, value >= SmallJoker ? 1 : counts[value]).pattern(), hand);
}

Cards AIRuleDefaultOption::beatWhatever(const QVCARDPATTERN& roundMax, const Cards& hand, const ValueCounts& counts) {
  const Challenge challenge(counts, roundMax);
  if (RuleCardPattern::isMax(roundMax) || !challenge.hasJokers) return {};
  const Draw answer = plainestAnswer(challenge, counts);
  // The final test covers every branch of the search, and an answer that fails it becomes a pass.
  return challenge.isMetBy(answer) ? transToCardIDs(answer.pattern(), hand) : Cards();
}

Cards AIRuleDefaultOption::transToCardIDs(const QVCARDPATTERN& pattern, const Cards& hand) {
  return Draw::pick(pattern, hand);
}
