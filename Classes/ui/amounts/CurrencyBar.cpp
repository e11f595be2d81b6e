/*
 * Sets four currency panels in a row and tells what each one's charge button buys. The panels are
 * built once, then placed from left to right by their current widths. While the bar is on the
 * scene, a panel's size event runs the placement again.
 */
#include "ui/amounts/CurrencyBar.h"

#include "app/Application.h"
#include "config/Goods.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"

namespace {

// After the beans the coins stand closer than the rest.
constexpr float Gaps[] = {5, 15, 15};

enum BuyPosition { AtCurrency = 4, AtSilverTickets = 5, AtGoldTickets = 6 };
enum CostType { Coins = 0, Beans = 1, Cash = 2 };

}  // namespace

CurrencyBar* CurrencyBar::create(const Widths& widths, float scale, float gapUnit, std::function<void(int)> onBuy) {
  CurrencyBar* bar = make<CurrencyBar>(scale, gapUnit);
  for (int type = 0; type < 4; ++type) {
    // The loop index is at once the panel's type, its slot and its place in `widths`, so all three
    // must keep the same order.
    bar->panels_[static_cast<size_t>(type)] =
        add(bar, CurrencyPanel::create("bg/bg_qdou.png", static_cast<CurrencyPanel::TYPE>(type),
                                       widths[static_cast<size_t>(type)], false, [onBuy, type] { onBuy(type); }, 0, true, true,
                                       type == CurrencyPanel::TYPE_BEAN))
            .anchor(anchors::Left)
            .scale(scale);
  }
  bar->layOut();
  return bar;
}

void CurrencyBar::layOut() {
  float x = 0;
  for (size_t i = 0; i < panels_.size(); ++i) {
    if (!panels_[i]) continue;
    panels_[i]->setPosition({x, 0});
    // A panel's own width is unscaled, hence the factor. A first panel 200 wide, at scale 0.5 and
    // gap unit 2, moves the next one to 100 + 10 = 110. The fourth has no gap after it.
    x += panels_[i]->width() * scale_ + (i < 3 ? Gaps[i] * gapUnit_ : 0);
  }
}

// The panels send their first size events while create() makes them, before this listener exists,
// which is why create() calls layOut() itself.
void CurrencyBar::onEnter() {
  Node::onEnter();
  addEventListener("CurrencyPanelSizeChange", &CurrencyBar::layOut);
}

void CurrencyBar::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

BuyRequest CurrencyBar::purchaseOf(int panelType) {
  switch (panelType) {
    case CurrencyPanel::TYPE_BEAN:
      return {app->shopModel->getShopItemInfoByItemId(config::goods[GOODS_BEANS_5].productId), AtCurrency, Cash};
    case CurrencyPanel::TYPE_COIN:
      return {app->shopModel->getShopItemInfoByItemId(config::goods[GOODS_COINS_10].productId), AtCurrency, Cash};
    case CurrencyPanel::TYPE_SILVER_TICKET:
      // Silver tickets are offered for coins during a game and for beans outside one.
      return {app->shopModel->getShopItemInfoByBuyPropId(prop::SilverTicket), AtSilverTickets,
              app->gameModel->isInGame() ? Coins : Beans};
    default: return {app->shopModel->getShopItemInfoByBuyPropId(prop::GoldTicket), AtGoldTickets, Coins};
  }
}
