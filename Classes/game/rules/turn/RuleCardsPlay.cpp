/*
 * Judges a selection by turning it into a pattern and then checking it as a lead or as an answer,
 * depending on whether a play stands. The checks run in a fixed order and the first that fails
 * gives the reason returned. The counts must still include the selected cards, since the rules on
 * whole groups and last plays compare against the full hand.
 */
#include "game/rules/turn/RuleCardsPlay.h"

#include "Engine/core/Log.h"
#include "game/rules/cards/Counting.h"
#include "game/rules/cards/RuleCardPattern.h"

namespace {

// If three cards of an unsplittable value are held, playing two breaks the rule, and so does
// playing the three with a wild card.
bool breaksWholeValueRule(const QVCARDPATTERN& play, const ValueCounts& counts) {
  return RuleCardPattern::isUnsliptableValue(play.value_other) &&
         (play.cnt_other != play.cnt_total || play.cnt_other != counts[play.value_other]);
}

PlayCheck checkLead(const QVCARDPATTERN& play, const ValueCounts& counts) {
  if (!RuleCardPattern::isDefinedPattern(play)) return PlayCheck::NoPattern;
  if (RuleCardPattern::isLastPlayValue(play.value_other)) {
    if (counting::valuesHeld(counts) == 1) return PlayCheck::Playable;
    engine::log::info("不符合憋牌规则");
    return PlayCheck::MustBeLast;
  }
  if (breaksWholeValueRule(play, counts)) {
    engine::log::info("%d", counts[CardValue::Four]);
    engine::log::info("不符合整出4");
    return PlayCheck::MustBeWhole;
  }
  return PlayCheck::Playable;
}

PlayCheck checkFollow(const QVCARDPATTERN& play, const ValueCounts& counts, const QVCARDPATTERN& roundMax) {
  // Tested before the pattern, so a selection of the wrong size reports its count even if it forms
  // no pattern.
  if (RuleCardPattern::isRedJokerMax() && play.cnt_total != roundMax.cnt_total) {
    engine::log::info("数量不等");
    return PlayCheck::CountDiffers;
  }
  if (!RuleCardPattern::isDefinedPattern(play)) return PlayCheck::NoPattern;
  if (!RuleCardPattern::isBigger(play, roundMax)) return PlayCheck::NotBigger;
  // An answer is held to the whole-group rule for 4s alone, unlike a lead.
  if (play.value_other == CardValue::Four && breaksWholeValueRule(play, counts)) return PlayCheck::MustBeWhole;
  return PlayCheck::Playable;
}

}  // namespace

PlayCheck RuleCardsPlay::isPlayable(const Cards& selected, const ValueCounts& counts, const QVCARDPATTERN& roundMax) {
  const QVCARDPATTERN play = RuleCardPattern::getPatternOrignal(selected);
  return roundMax.isClear() ? checkLead(play, counts) : checkFollow(play, counts, roundMax);
}
