/*
 * Counts throws in throws_, the first made in the constructor and the rest by a timer that stops
 * itself once the count reaches `repeat`.
 */
#include "table/effects/AnimExpNode.h"

#include "table/thrown/CIExpression.h"

namespace {
constexpr float RepeatSeconds = 0.2f;
constexpr float StaySeconds = 4;
constexpr int NoStyle = -1;
}  // namespace

AnimExpNode::AnimExpNode(const EXPRESSION& expression) : expression_(expression) {
  IntExpResult();
  // With a `repeat` of 3, two timed throws follow the first; with 1 or less, that first throw
  // already starts the removal.
  if (expression_.repeat > 1 && throws_ < expression_.repeat) schedule(&AnimExpNode::showAnimation, RepeatSeconds);
}

void AnimExpNode::IntExpResult() {
  ++throws_;
  const int style = CIntExpStyleFactory::getStyleByID(expression_.propid);
  // A throw without a style still counts, so the node goes in any case.
  if (style != NoStyle) {
    if (CIExpression* thrown = CIExpressionManager::sharedManager().getIExpression(style)) {
      addChild(thrown);
      thrown->execute(expression_.from, expression_.to);
    }
  }
  if (throws_ >= expression_.repeat) {
    unschedule(&AnimExpNode::showAnimation);
    runAction(act::sequence(act::delay(StaySeconds), act::removeSelf()));
  }
}
