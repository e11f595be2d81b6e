#include "game/rules/ai/AILead.h"

#include <algorithm>
#include <optional>

#include "game/rules/ai/AIEvaluation.h"
#include "game/rules/ai/CardOpt.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/Draw.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "records/SeatStatus.h"

using namespace CardValue;

namespace AIOpt {
namespace {

using Lead = std::optional<QVCARDPATTERN>;

QVCARDPATTERN allOf(const ValueCounts& hand, int value) { return Draw(hand).takeAll(value).pattern(); }

// The first value held in the range for which howMany(value, held) is not 0: so many of its cards.
Lead firstPart(const ValueCounts& hand, int first, int last, auto howMany) {
  for (int value = first; value <= last; ++value) {
    if (hand[value] == 0) continue;
    if (const int n = howMany(value, hand[value]); n > 0) return Draw(hand).take(value, n).pattern();
  }
  return std::nullopt;
}

// The first value held in the range that suits(value, held): all its cards.
Lead firstGroup(const ValueCounts& hand, int first, int last, auto suits) {
  return firstPart(hand, first, last, [&](int value, int held) { return suits(value, held) ? held : 0; });
}

// The first value held in the range of which some number of cards suits(value, n): as many as possible.
Lead largestPart(const ValueCounts& hand, int first, int last, auto suits) {
  return firstPart(hand, first, last, [&](int value, int n) {
    while (n > 0 && !suits(value, n)) --n;
    return n;
  });
}

QVCARDPATTERN lowestGroupWithAllWildCards(const ValueCounts& hand) {
  Draw draw(hand);
  if (const int lowest = counting::lowestHeld(hand, Five, Ace); lowest != Unset) draw.takeAll(lowest);
  return draw.takeAllWildCards().pattern();
}

// With jokers to spare, every play carries one, so that nobody gets the lead away.
Lead GetPatternByJokertoomuchZD(const ValueCounts& hand) {
  if (hand[Four] > 0 || !JokersCanFinish(hand)) return std::nullopt;
  Patterns candidates;
  for (int value = Five; value <= Ace; ++value) {
    if (hand[value] == 0) continue;
    Draw draw = Draw(hand).takeAll(value);
    if (candidates.empty()) {
      draw.takeAll(Two).takeOneOf(BigJoker, SmallJoker);
    } else {
      draw.takeOneOf(SmallJoker, BigJoker);
    }
    candidates.push_back(draw.pattern());
  }
  return SortPatterns(std::move(candidates)).front();
}

QVCARDPATTERN GetPatternByOrderZhudong(const ValueCounts& hand) {
  const int lowest = counting::lowestHeld(hand, Five, BigJoker);
  return allOf(hand, lowest != Unset ? lowest : hand[Four] > 0 ? Four : Three);
}

// The seat could win the lead back after a play of n cards, without spoiling a group.
bool canRetake(const ValueCounts& hand, int n) {
  for (int value = Eight; value <= Two; ++value) {
    if (hand[value] == n || RuleCardPattern::isGokiGroup(value, hand[value] - n)) return true;
  }
  return false;
}

Lead AInormalPlayZD(const AITable& table, int seat) {
  const ValueCounts& hand = table.counts[seat];
  const auto shutsOutShortEnemies = [&](int value, int n) {
    return hand[value] == 1 || !HasSameCountByenemyCountLess(table, seat, n, value);
  };
  const auto partnerCanFollow = [&](int value, int n) {
    return std::ranges::any_of(partnersOf(seat), [&](int partner) {
      return table.is_operable[partner] && counting::holdsExactly(table.counts[partner], n, value + 1, Ace);
    });
  };

  if (std::ranges::any_of(seatsAfter(seat), [&](int other) { return IsShortEnemy(table, seat, other); })) {
    if (Lead lead = largestPart(hand, Five, Ace, shutsOutShortEnemies)) return lead;
  }
  if (Lead lead = firstGroup(hand, Five, Seven, [&](int, int held) { return canRetake(hand, held); })) return lead;
  return firstGroup(hand, Five, Ace, partnerCanFollow);
}

// Against a short enemy the lowest groups are left for the jokers to carry, one each.
int firstValueToLead(const ValueCounts& hand, const ValueCounts& enemy) {
  if (CardOpt::GetCardCountsByValCounts(enemy) > ShortHand) return Five;
  int jokers = counting::jokers(hand);
  for (int value = Five; value <= Two; ++value) {
    if (hand[value] > 0 && jokers-- == 0) return value;
  }
  return Five;
}

// The size of the smallest group from the 5s to the 9s; 0 when there is none.
int smallestLowGroup(const ValueCounts& counts) {
  int smallest = 0;
  for (int value = Five; value <= Nine; ++value) {
    if (counts[value] > 0 && (smallest == 0 || counts[value] < smallest)) smallest = counts[value];
  }
  return smallest;
}

// Two or more low cards, at best in a number that the enemy's low groups do not fit.
Lead lowGroupAgainst(const ValueCounts& hand, const ValueCounts& enemy, int first) {
  constexpr int LargeGroup = 6;
  const int smallest = smallestLowGroup(enemy);
  const auto undercuts = [&](int, int held) { return held >= 2 && smallest >= 3 ? std::min(held, smallest - 1) : 0; };
  const auto unmatched = [&](int, int held) { return held >= 2 && !counting::holdsExactly(enemy, held, Five, Nine); };
  const auto unbeaten = [&](int value, int held) {
    return held >= 2 && !counting::holdsExactly(enemy, held, value + 1, Nine);
  };

  if (Lead lead = firstPart(hand, first, Nine, undercuts)) return lead;
  if (Lead lead = firstGroup(hand, first, Nine, unmatched)) return lead;
  if (Lead lead = firstGroup(hand, first, Nine, unbeaten)) return lead;
  if (Lead lead = firstGroup(hand, first, Nine, [](int, int held) { return held >= LargeGroup; })) return lead;
  return firstGroup(hand, first, Ten, [](int, int held) { return held >= 2; });
}

// High cards that fall short of a goki play.
Lead modestHighGroup(const ValueCounts& hand, int first) {
  const auto isModest = [](int value, int n) { return n >= 2 && !RuleCardPattern::isGokiGroup(value, n); };
  const auto leavesMatchingGroup = [&](int value, int n) {
    return isModest(value, n) && HasSameCountTPSelf(hand, hand[value] - n);
  };

  if (Lead lead = firstGroup(hand, first, Ace, [](int, int held) { return held == 1; })) return lead;
  if (Lead lead = firstGroup(hand, first, King, isModest)) return lead;
  if (Lead lead = largestPart(hand, first, King, leavesMatchingGroup)) return lead;
  return largestPart(hand, first, King, isModest);
}

Lead AIonlyEnemyPlayZD(const AITable& table, int seat, int enemy) {
  const ValueCounts& hand = table.counts[seat];
  const int first = firstValueToLead(hand, table.counts[enemy]);
  const auto enemyCannotFollow = [&](int value, int n) {
    return !HasSameCountTP(table, seat, n, Role::Enemy, value, Ten);
  };
  const auto onlyPartnerCanFollow = [&](int value, int n) {
    return enemyCannotFollow(value, n) && HasSameCountTP(table, seat, n, Role::Partner, value, Two);
  };

  if (Lead lead = lowGroupAgainst(hand, table.counts[enemy], first)) return lead;
  if (Lead lead = modestHighGroup(hand, std::max(first, Ten))) return lead;
  if (Lead lead = largestPart(hand, first, Nine, onlyPartnerCanFollow)) return lead;
  return largestPart(hand, first, Nine, enemyCannotFollow);
}

}  // namespace

QVCARDPATTERN AIzhudongPlay(const AITable& table, int seat, const QVCARDPATTERN& lastMax) {
  const ValueCounts& hand = table.counts.at(seat);
  const bool foursWait =
      !CardOpt::IsKaiDianPattern(lastMax) && table.points[seat] == PointState::Undecided && HasKaidianPattern(hand);
  if (hand[Four] > 0 && !foursWait) return allOf(hand, Four);
  if (counting::holdsOnlyThrees(hand)) return allOf(hand, Three);
  if (hand[Four] == 0 && GetTaopaiCounts(hand) <= 2) return lowestGroupWithAllWildCards(hand);
  if (Lead lead = GetPatternByJokertoomuchZD(hand)) return *lead;

  const std::vector<int> enemies = GetEnemiesInHand(table, seat);
  const Lead lead = enemies.size() == 1 ? AIonlyEnemyPlayZD(table, seat, enemies[0]) : AInormalPlayZD(table, seat);
  return lead.value_or(GetPatternByOrderZhudong(hand));
}

}  // namespace AIOpt
