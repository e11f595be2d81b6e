#pragma once

#include "ui/View.h"

// The shop's bean tab: the bean packs for cash, with what a member gets on top, and the member banner for those who
// are not members.
class MoneyLayer : public Layer, public EventWrapper {
 public:
  static MoneyLayer* create() { return build<MoneyLayer>(); }
  bool init();
  void updateView();

  void onEnter() override;

  // The member line of a bean row: what this player's level adds, or what the best level would.
  static std::string memberBonusText();

 private:
  Node* createBuyHot();
};
