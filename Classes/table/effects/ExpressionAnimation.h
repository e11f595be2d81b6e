#pragma once

#include "ui/View.h"

struct CharmChange;
struct EXPRESSION;

// The effects that pass between players at an online or replayed table: the expressions they throw at each other,
// the charm change over a player and the opening of a battle between two families.
class ExpressionAnimation : public Layer, public EventWrapper {
 public:
  static ExpressionAnimation* create() { return make<ExpressionAnimation>(); }

  void onEnter() override;
  void onExit() override;

  void ExpressionResult(const EXPRESSION& thrown);
  void showCharmExpression(const CharmChange& change);
  // A new battle replaces the one still showing.
  void showFamilyVsFamily();

 private:
  void onDelayPlayMusic();
  void onClearFamilyVs();

  RefPtr<Node> familyBattle_;
};

// Throws a burst of chips from the middle of the table to the floating mammon button when its deposit changes.
class AnimMammon : public Layer, public EventWrapper {
 public:
  static AnimMammon* create() { return make<AnimMammon>(); }

  void onEnter() override;
  void onExit() override;

  void onUpdateMammonDeposit();
};
