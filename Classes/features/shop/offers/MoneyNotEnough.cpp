/*
 * Turns the gap between the room's minimum and the player's beans into one pack to buy, with
 * watching as a second choice where it is allowed. The frame is built first, then initContent()
 * picks the pack and initBuyContainer() draws it; the same goods_ is later handed to Payment.
 * Buying, watching and closing all end by removing the dialog.
 */
#include "features/shop/offers/MoneyNotEnough.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "models/session/RemoteModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/table/PrivyModel.h"
#include "util/payment/Payment.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{696, 411};
constexpr Size OfferSize{605, 126};
enum Tag { Buy = 0, Watch = 1 };
// The 20万 pack's heap, for goods that no pack of the shop sells.
constexpr int DefaultPackIcon = 2003;

}  // namespace

void MoneyNotEnough::initView() {
  initBox(DialogSize, wideScale());
  initTitle("豆不够哦", 48);
  initMenu();
  initKey();
  initContent();
}

void MoneyNotEnough::initContent() {
  const float width = DialogSize.width;

  // The smaller value is taken from the larger, so the difference is not negative when it is cast:
  // a minimum of 5000 with 1200 beans gives 3800.
  const uint64_t shortfall = static_cast<uint64_t>(minimum_ > mine_ ? minimum_ - mine_ : mine_ - minimum_);
  Label* lack = add(container, label("差", 26)).anchor(anchors::Left).at(45.5f, 290);
  // Each part of the sentence starts at the right edge of the one before, so the amount may have
  // any width.
  Label* amount = add(container, label(config::getCalculateMoney(shortfall), 26))
                      .textColor(palette::Figure)
                      .anchor(anchors::Left)
                      .at(lack->bounds().right(), 290);
  add(container, label("豆就能进房间啦，快速购买：", 26)).anchor(anchors::Left).at(amount->bounds().right(), 290);
  add(container, nineSlice("guesscards/bg_select_menu.png", OfferSize)).opacity(107).at(width / 2, 190);
  offer_ = add(container, group(OfferSize)).anchor(anchors::Center).at(width / 2, 190);
  // Must be set before initBuyContainer(), which reads goods_ for the icon, name and price.
  goods_ = config::getGoodsNameByExtraMoney(shortfall);
  initBuyContainer();

  Menu* menu = add(container, menuAtOrigin());
  // With watching allowed the two buttons stand at x 484 and 212 of the 696 wide box; otherwise
  // the buy button stands alone at 348.
  add(menu, LabelButton::create(Gold, "购买", 240, [this] { onMenuCall(Buy); }))
      .at(canWatch_ ? width * 2 / 3 + 20 : width / 2, 75);
  add(menu, LabelButton::create(Blue, "先观战吧", 240, [this] { onMenuCall(Watch); }))
      .at(width / 3 - 20, 75)
      .visible(canWatch_);
}

void MoneyNotEnough::initBuyContainer() {
  // Emptying the holder first lets the pack be drawn again without piling up on the old one.
  offer_->removeAllChildren();
  add(offer_, sprite("icon/icon_first_charge.png"))
      .anchor(anchors::TopRight)
      .at(OfferSize.width - 25, OfferSize.height)
      .visible(app->remoteModel->hasFirstChargeChance());
  const int icon = ShopModel::getPackIcon(goods_);
  add(offer_, sprite(str_format("icon/shop/%d.png", icon != 0 ? icon : DefaultPackIcon)))
      .at(143, 8 + OfferSize.height / 2);
  const GoodsInfo& pack = config::goods[goods_];
  add(offer_, label(str_format("%s=%.0f元", pack.name.c_str(), pack.price / 100.0), 32))
      .textColor(palette::Figure)
      .anchor(anchors::Left)
      .at(240, OfferSize.height / 2);
}

// Any tag other than Buy is taken as Watch.
void MoneyNotEnough::onMenuCall(int tag) {
  playClick();
  if (tag == Buy) {
    Payment::getInstance()->pay(goods_);
  } else {
    dispatchEvent("EVT_PRIVY_WATCHGAME", ValueMap{{"privyid", app->privyModel->getPrivyId()}, {"password", ""}});
  }
  removeFromParent();
}

void MoneyNotEnough::onClose(MenuItem*) {
  playClick();
  // Turning down the offer during a game at a table that may be watched also asks to leave the
  // game; elsewhere the cross only closes.
  if (canWatch_ && app->gameModel->isInGame()) dispatchEvent("EVT_EXIT_GAME");
  removeFromParent();
}
