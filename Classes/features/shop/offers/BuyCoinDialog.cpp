/*
 * Tells the player which currency ran short and leads to where it can be bought. The place of the
 * failed purchase, buyPosition_, and whether a hand is on decide what the buy button does: open a
 * cash offer, open the shop or turn the shop's tab. From other positions it only closes the
 * dialog.
 */
#include "features/shop/offers/BuyCoinDialog.h"

#include "app/Application.h"
#include "config/Goods.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{750, 480};
constexpr int InShop = 2;
constexpr int AtTableOffer = 3;
constexpr int AtLackOfProps = 4;
// Goes into the BuyRequest and is unrelated to InShop, though both are 2.
constexpr int InCash = 2;

}  // namespace

void BuyCoinDialog::initView() {
  initBox(DialogSize, wideScale());
  const std::string currency = currency_ == Coins ? "沐禾币" : "游戏豆";
  const float titleTop = 50 + Label::lineHeightOf(framing::TitleSize) / 2;
  initTitle(str_format("%s不足", currency.c_str()), titleTop);
  const float titleY = DialogSize.height - titleTop;

  const std::string line = content_.empty() ? str_format("土豪你%s不够了不能兑换这个道具", currency.c_str()) : content_;
  const bool inHand = app->gameModel->isInGame();
  // During a hand the message stands alone, 150 below the title; otherwise it moves up to 110,
  // with the shop hint at 170.
  const float lineY = titleY - (inHand ? 150 : 110);
  add(container, label(line, 30)).at(DialogSize.width / 2, lineY);
  if (!inHand)
    add(container, label(str_format("快去商城%s页面购买", currency.c_str()), 30)).at(DialogSize.width / 2, lineY - 60);

  Menu* menu = add(container, menuAtOrigin()).z(4);
  add(menu, LabelButton::create(Green, "买买买", 250, [this] { onMenuCall(); })).at(DialogSize.width / 2 + 150, 90);
  add(menu, LabelButton::create(Blue, "暂不", 250, [this](MenuItem* sender) { onClose(sender); }))
      .at(DialogSize.width / 2 - 150, 90);
  initMenu();
  initKey();
}

void BuyCoinDialog::onMenuCall() {
  playClick();
  if (buyPosition_ == AtTableOffer || buyPosition_ == AtLackOfProps) {
    if (app->gameModel->isInGame()) {
      showBuyCoin();
    } else {
      dispatchEvent("NTF_SHOW_SHOP", shopTab());
      dispatchEvent("NTF_ROZAZE_CLOSE");
      dispatchEvent("NTF_PRIVY_FINISH");
    }
  } else if (buyPosition_ == InShop) {
    dispatchEvent("NTF_SHOP_TURNLAYER_INFO", shopTab());
  }
  // Comes last, as the branches above still read the dialog's members.
  removeFromParent();
}

void BuyCoinDialog::showBuyCoin() {
  // The offer is for coins even when beans ran short. The request is a local, so listeners may use
  // the pointer only during the dispatch.
  const BuyRequest request{app->shopModel->getShopItemInfoByItemId(config::goods[GOODS_COINS_10].productId),
                           AtLackOfProps, InCash};
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}
