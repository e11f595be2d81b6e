/*
 * Works out what every answer to a play must hold; an empty play asks for nothing, so size is 0.
 */
#include "game/rules/ai/Challenge.h"

#include "game/rules/ai/CardOpt.h"
#include "game/rules/cards/RuleCardPattern.h"

Challenge::Challenge(const ValueCounts& hand, const QVCARDPATTERN& pattern) : reserved(hand) {
  const QVCARDPATTERN led = pattern.isEmpty() ? QVCARDPATTERN() : CardOpt::GetPatternFormatted(pattern);
  const int bigJokers = RuleCardPattern::bigJokersToAnswer(led);
  n = led.cnt_other;
  value = n > 0 ? led.value_other : CardValue::Two;
  size = n + bigJokers;
  reserved.take(CardValue::BigJoker, bigJokers);
  // take() stops at what the hand holds, so a size below bigJokers shows a shortfall.
  hasJokers = reserved.size() == bigJokers;
  isOpen = hasJokers && size > 0 && !CardOpt::IsMax(led);
}
