#pragma once

#include "records/TableEvents.h"
#include "ui/View.h"

// One thrown expression, thrown again every 0.2 s until it has been thrown as often as asked; it goes 4 s after the
// last throw.
class AnimExpNode : public Node, public EventWrapper {
 public:
  static AnimExpNode* create(const EXPRESSION& expression) { return make<AnimExpNode>(expression); }
  explicit AnimExpNode(const EXPRESSION& expression);

  int throwCount() const { return throws_; }

 private:
  void IntExpResult();
  void showAnimation() { IntExpResult(); }

  EXPRESSION expression_;
  int throws_ = 0;
};
