#pragma once

#include <functional>

#include "ui/amounts/MoneyCom.h"

// A bar with one of the player's balances, which keeps itself current while it is on the scene. One whose width is not
// fixed grows with the amount, and sends "CurrencyPanelSizeChange" after every redraw.
class CurrencyPanel : public Sprite, public EventWrapper {
 public:
  enum TYPE { TYPE_BEAN, TYPE_COIN, TYPE_SILVER_TICKET, TYPE_GOLD_TICKET };

  // The amount begins at `textX + textOffset`. The buy button needs both `showBuy` and a callback, and its click sound
  // is the callback's business. `opacity`, from 0 to 1, is the background's.
  static CurrencyPanel* create(const std::string& background, TYPE type, int width, bool fixedWidth,
                               std::function<void()> onBuy, float textX = 0, bool showIcon = true, bool showBuy = true,
                               bool showUnit = false, bool moneyFormat = true, int textOffset = 50, float opacity = 1,
                               bool buyMargin = true);

  void updateView();

  void onEnter() override;
  void onExit() override;

 private:
  uint64_t balance() const;

  TYPE type_ = TYPE_BEAN;
  float minWidth_ = 0;
  bool fixedWidth_ = false;
  bool showUnit_ = false;
  bool moneyFormat_ = false;
  bool buyMargin_ = true;
  RefPtr<NineSlice> background_;
  RefPtr<MoneyCom> money_;
  RefPtr<MenuItem> buyButton_;
};
