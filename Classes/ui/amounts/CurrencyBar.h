#pragma once

#include <array>
#include <functional>
#include <string>

#include "records/Shop.h"
#include "ui/amounts/CurrencyPanel.h"

// The four balances along the bottom of a side game, beans, coins, silver and gold tickets, each with its charge
// button. They stand left to right from the node's origin, anchored at their middle left, and close up again when
// one of them grows.
class CurrencyBar : public Node, public EventWrapper {
 public:
  using Widths = std::array<int, 4>;

  CurrencyBar(float scale, float gapUnit) : scale_(scale), gapUnit_(gapUnit) {}
  // `onBuy` gets the panel's type.
  static CurrencyBar* create(const Widths& widths, float scale, float gapUnit, std::function<void(int)> onBuy);

  void layOut();
  void onEnter() override;
  void onExit() override;

  // What a side game's charge button of a balance offers: the shop item, where the purchase starts and the way to pay
  // that comes first.
  static BuyRequest purchaseOf(int panelType);

 private:
  std::array<RefPtr<CurrencyPanel>, 4> panels_;
  float scale_;
  float gapUnit_;
};
