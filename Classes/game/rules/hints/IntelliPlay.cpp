/*
 * Lists the plays worth suggesting, either for a free lead or as answers to the standing play.
 * Both ways count the hand by value, choose values from the counts and then pick actual cards from
 * the hand. A lead first looks for a way to go out at once and then offers whole groups. An answer
 * sets aside the big jokers it needs, matches the plain cards from the rest and adds the jokers
 * back. During a burn, plays that would leave too few jokers are filtered out.
 */
#include "game/rules/hints/IntelliPlay.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/Draw.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/cards/RuleCardsPower.h"

using namespace CardValue;
using Hints = IntelliPlay::Hints;

namespace {

ValueCounts countsOf(const Cards& cards) { return RuleCardsPower::getCardCount(cards); }

Cards createCard(const Draw& draw, const Cards& hand) { return Draw::pick(draw.pattern(), hand); }

Cards getExceptValue3(Cards hand) {
  std::erase_if(hand, [](int id) { return RuleCard::getCardValue(id) == Three; });
  return hand;
}

Cards getMinusCards(Cards hand, const Cards& play) {
  for (int id : play) {
    // Erases one card for each id; an id that the hand lacks is passed over.
    if (const auto found = std::ranges::find(hand, id); found != hand.end()) hand.erase(found);
  }
  return hand;
}

// The play must come out of this hand, or a count would drop below zero.
ValueCounts getMinusCount(const Cards& hand, const Cards& play) {
  ValueCounts counts = countsOf(hand);
  std::ranges::transform(counts, countsOf(play), counts.begin(), std::minus());
  return counts;
}

// An empty play becomes no hint at all, not a hint without cards.
Hints onlyHint(Cards play) { return play.empty() ? Hints() : Hints{std::move(play)}; }

void append(Hints& hints, const Hints& more) { hints.insert(hints.end(), more.begin(), more.end()); }

Hints thatKeepBurning(Hints hints, const Cards& hand) {
  std::erase_if(hints, [&](const Cards& play) { return !IntelliPlay::isBeatBurn(hand, play); });
  return hints;
}

// The 4s are worth keeping while they could follow an open-point play.
bool savesFours(const Cards& hand, bool pointNotOpened) {
  return pointNotOpened && RuleCardPattern::isPointOpenWithValue4() && IntelliPlay::isHaveGoKiPattern(hand);
}

// One hint for each value held in the range, with all its cards.
Hints wholeGroups(const Cards& hand, int first, int last) {
  const ValueCounts counts = countsOf(hand);
  Hints hints;
  for (int value = first; value <= last; ++value) {
    if (counts[value] > 0) hints.push_back(createCard(Draw(counts).takeAll(value), hand));
  }
  return hints;
}

Hints playCard(bool holdFours, const Cards& hand) {
  // Holding back the 4s matters only when 3s must come last; otherwise the groups start at the 3s
  // either way.
  return wholeGroups(hand, !RuleCardPattern::isLastPlayValue(Three) ? Three : holdFours ? Five : Four, BigJoker);
}

// Apart from its 3s the hand holds a single value, or a single plain value that may take wild cards.
bool isOnePlayBesideThrees(const ValueCounts& counts) {
  // A pair of 7s with a 2 passes by the second test. 4s with a 2 fail both, since 4s count as a
  // single play only without wild cards.
  return counting::valuesHeld(counts, Four, BigJoker) == 1 ||
         (counting::valuesHeld(counts, Four, Ace) == 1 && counts[Four] == 0);
}

Hints getBurnCards(const Cards& hand) {
  const ValueCounts counts = countsOf(hand);
  const bool threesStay = RuleCardPattern::isUnattachableValue(Three);
  // The range starts at the lowest value from which plain groups may take wild cards.
  const int first = RuleCardPattern::isUnattachableValue(Four) ? Five : threesStay ? Four : Three;
  // With at most one plain value in the range there is nothing left to split, so a single hint
  // covers the hand.
  if (counting::valuesHeld(counts, first, Ace) <= 1) return onlyHint(threesStay ? getExceptValue3(hand) : hand);

  const Hints groups = wholeGroups(hand, first, Two);
  if (counting::jokers(counts) == 0) return groups;
  Hints withJoker;
  for (int joker : {SmallJoker, BigJoker}) {
    for (int id : RuleCard::getCardByValue(hand, counts, 1, joker, true)) {
      // Each joker goes with each group, the small joker first: three groups and both kinds of
      // joker give six hints.
      for (const Cards& group : groups) withJoker.emplace_back(group).push_back(id);
    }
  }
  const Hints safe = thatKeepBurning(withJoker, hand);
  // If no play leaves enough jokers, the unfiltered list is returned so that the player still gets
  // a hint.
  return safe.empty() ? withJoker : safe;
}

// The three ways to find n cards of a value from `first` up: a group of just that size, a smaller one made up with
// wild cards, or part of a larger one.

Hints getSameNumCards(const Cards& hand, int n, int first) {
  engine::log::info("IntelliPlay::getSameNumCards begin");
  const ValueCounts counts = countsOf(hand);
  Hints hints;
  for (int value = first; value <= BigJoker; ++value) {
    if (counts[value] == n) hints.push_back(createCard(Draw(counts).takeAll(value), hand));
  }
  engine::log::info("IntelliPlay::getSameNumCards end");
  return hints;
}

Hints getAllAttachCards(const Cards& hand, int n, int first) {
  engine::log::info("IntelliPlay::getAllAttachCards begin");
  const ValueCounts counts = countsOf(hand);
  Hints hints;
  // Larger groups come first because they use up fewer wild cards: to make four, three 7s are
  // tried before two 9s.
  for (int held = n - 1; held > 0; --held) {
    for (int value = first; value <= BigJoker; ++value) {
      if (counts[value] != held) continue;
      const Draw draw = Draw(counts).takeAll(value).fillTo(n, std::max(value, Two));
      // A draw that ran out of wild cards is still short of n and gives no hint.
      if (draw.size() == n) hints.push_back(createCard(draw, hand));
    }
  }
  engine::log::info("IntelliPlay::getAllAttachCards end");
  return hints;
}

Hints getAllBreakCards(const Cards& hand, int n, int first) {
  engine::log::info("IntelliPlay::getAllBreakCards begin");
  const ValueCounts counts = countsOf(hand);
  Hints hints;
  for (int value = first; value <= BigJoker; ++value) {
    // Strictly more than n, as groups of exactly n are already found by getSameNumCards.
    if (counts[value] > n) hints.push_back(createCard(Draw(counts).take(value, n), hand));
  }
  engine::log::info("IntelliPlay::getAllBreakCards end");
  return hints;
}

// Answers to the plain cards of a formatted pattern, whatever its jokers.
Hints getNormalBeatCard(const Cards& hand, const QVCARDPATTERN& led, bool pointNotOpened) {
  const auto first = [&](bool foursBarred) {
    // Only a lead of 3s can put the 4s in question. They are then skipped if the rules bar this
    // use of them or if they are being saved, and the search starts at the 5s.
    const bool skipFours = led.value_other == Three && (foursBarred || savesFours(hand, pointNotOpened));
    return skipFours ? Five : led.value_other + 1;
  };
  // The order of the three searches sets the order of the hints: exact groups, then those that
  // cost wild cards, then those that break up a larger group.
  Hints hints = getSameNumCards(hand, led.cnt_other, first(false));
  append(hints, getAllAttachCards(hand, led.cnt_other, first(RuleCardPattern::isUnattachableValue(Four))));
  append(hints, getAllBreakCards(hand, led.cnt_other, first(RuleCardPattern::isUnsliptableValue(Four))));
  return hints;
}

}  // namespace

Hints IntelliPlay::getPlayPromptCardId(const Cards& hand, bool pointNotOpened, bool burning,
                                       const QVCARDPATTERN& lastMax) {
  const ValueCounts counts = countsOf(hand);
  // A hand of nothing but 3s has no other cards to wait for, so its 3s may go.
  const bool threesWait = RuleCardPattern::isLastPlayValue(Three) && !counting::holdsOnlyThrees(counts);
  // Going out is checked before the burn and the saving of 4s, which no longer matter once the
  // hand can be emptied.
  if (isLastHandCard(hand)) return onlyHint(threesWait ? getExceptValue3(hand) : hand);
  if (threesWait && isOnePlayBesideThrees(counts)) {
    engine::log::info("getExceptValue3(curPlayerCard)");
    return onlyHint(getExceptValue3(hand));
  }
  if (burning) return getBurnCards(hand);
  // The 4s are not held back if the previous round was won by an open-point play.
  return playCard(savesFours(hand, pointNotOpened) && !RuleCardPattern::isOpenPattern(lastMax), hand);
}

Hints IntelliPlay::getBeatPromptCardId(const Cards& hand, const QVCARDPATTERN& roundMax, bool burning,
                                       bool pointNotOpened) {
  const QVCARDPATTERN led = RuleCardPattern::getPatternFormatted(roundMax);
  // An answer needs as many cards as the led play, so a shorter hand has none.
  if (led.isEmpty() || std::ssize(hand) < led.cnt_total) return {};
  if (led.cnt_r_joker > 0 && RuleCardPattern::isRedJokerMax()) return {};

  const int needed = RuleCardPattern::bigJokersToAnswer(led);
  const Cards bigJokers = RuleCard::getCardByValue(hand, countsOf(hand), needed, BigJoker, true);
  if (std::ssize(bigJokers) < needed) return {};
  // Without plain cards in the led play, the big jokers are the whole answer.
  if (led.cnt_other == 0) return {bigJokers};

  // The big jokers leave the hand first, or the search could spend them a second time as wild
  // cards.
  Hints hints = getNormalBeatCard(getMinusCards(hand, bigJokers), led, pointNotOpened);
  for (Cards& play : hints) play.insert(play.end(), bigJokers.begin(), bigJokers.end());
  // The burn check gets the full hand, because the plays now contain the big jokers again.
  return burning ? thatKeepBurning(std::move(hints), hand) : hints;
}

bool IntelliPlay::isBeatBurn(const Cards& hand, const Cards& play) {
  const ValueCounts left = getMinusCount(hand, play);
  const bool threesApart = RuleCardPattern::isUnattachableValue(Three);
  int groups = counting::valuesHeld(left, threesApart ? Four : Three, Ace);
  // 2s form a group of their own only when no plain group can absorb them. This has to be decided
  // before separate 3s are added, which would hide that case.
  if (groups == 0 && left[Two] > 0) ++groups;
  if (threesApart && left[Three] > 0) ++groups;
  // Each group but the last needs a joker: 5s, 8s and Kings left over need two.
  return counting::jokers(left) >= groups - 1;
}

bool IntelliPlay::isHaveGoKiPattern(const Cards& hand) { return RuleCardPattern::hasOpenPattern(countsOf(hand)); }

bool IntelliPlay::isLastHandCard(const Cards& hand) {
  const ValueCounts counts = countsOf(hand);
  const int first = RuleCardPattern::isLastPlayValue(Three) ? Four : Three;
  if (counting::valuesHeld(counts, first, Ace) > 1) return false;
  // One plain value may go out together with wild cards, unless it is a value that cannot take
  // them; then the hand must hold none.
  return !RuleCardPattern::isUnattachableValue(counting::lowestHeld(counts, first, Ace)) ||
         counting::wildCards(counts) == 0;
}
