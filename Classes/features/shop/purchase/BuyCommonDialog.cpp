/*
 * Builds the purchase dialog for one shop item and turns a press of its buy button into a payment
 * or a shop event. initView settles the price first, then draws the goods and calls two hooks,
 * initContent and initPurchaseMenu, which a derived dialog can replace. A press goes through onBuy
 * to the virtual buy, and the order itself leaves through send. price_ ties the steps together:
 * updateMoney draws it and send reads its currency, so code that changes it has to call
 * updateMoney again.
 */
#include "features/shop/purchase/BuyCommonDialog.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "util/payment/Payment.h"

using enum LabelButtonStyle;

namespace {

constexpr int MemberPackage = ShopModel::MemberItem;
constexpr int MemberPointPackage = ShopModel::MemberPointItem;
constexpr float DescriptionWidth = 280;
constexpr float DescriptionGap = 2;
constexpr Color Description{63, 228, 200};

}  // namespace

BuyCommonDialog::BuyCommonDialog(int costType, const QVSHOPITEMINFO& item, int buyPosition)
    : BuyCommonDialog(costType, item, buyPosition, Layout{}) {}

// Keeps only the requested way to pay. The unit price stays 0 until initView runs, so unitPrice()
// means nothing before that.
BuyCommonDialog::BuyCommonDialog(int costType, const QVSHOPITEMINFO& item, int buyPosition, Layout layout)
    : item_(item), buyPosition_(buyPosition), price_{costType, 0}, layout_(layout) {}

void BuyCommonDialog::initView() {
  // May replace the requested way to pay by one the item is sold for, so it has to run before
  // initGoods, whose updateMoney draws both fields.
  price_ = purchase::choosePrice(item_, price_.costType);
  initBox(layout_.size, wideScale());
  initTitle("购买", layout_.titleOffset);
  initGoods();
  initContent();
  initPurchaseMenu();
  initMenu();
  initKey();
}

void BuyCommonDialog::initGoods() {
  const float width = layout_.size.width;
  // Heights count from the bottom edge while the layout holds distances from the top: the default
  // 400 - 180 puts the panel's middle at 220.
  const float line = layout_.size.height - layout_.panelLine;
  add(container, nineSlice("bg/bg_buy_resign.png", {600, layout_.panelHeight})).anchor(anchors::Left).at(10, line);
  add(container, nineSlice("bg/bg_0d8473.png", {190, layout_.panelHeight})).anchor(anchors::Right).at(width - 12, line);
  add(container, sprite(str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(item_.icon)))).at(100, line);

  const bool described = !item_.desc.empty();
  Label* name = add(container, label(item_.name, 34))
                    .anchor(anchors::Left)
                    .at(180, described ? layout_.size.height - layout_.nameLine : line);
  if (described) {
    Label* desc = add(container, label(item_.desc, 28))
                      .wrap(DescriptionWidth)
                      .textColor(Description)
                      .anchor(anchors::Left)
                      .at(180, layout_.size.height - layout_.descLine);
    // A description that wraps grows about its middle: where it would reach up to the name, it hangs below it instead.
    const float below = name->bounds().bottom() - DescriptionGap;
    if (desc && desc->bounds().top() > below) place(desc).anchor(anchors::TopLeft).at(180, below);
  }
  // The price gets a node of its own, so that updateMoney can empty and refill it without touching
  // the rest of the block.
  priceNode_ = add(container, group()).at(width - 95, line);
  updateMoney();

  if (item_.proplist.size() < 2) return;
  const auto detail = [this] {
    playClick();
    // The event carries the address of item_, which is valid only while this dialog lives; a
    // listener that needs the item longer has to copy it.
    dispatchEvent("NTF_SHOW_PROP_DETAIL_DIALOG", &item_);
  };
  const Rect box = name->bounds();
  add(container, LabelButton::createClickedGrayButton("icon/icon_prop_detail.png", detail))
      .anchor(anchors::Left)
      .at(box.right() + 10, box.center().y + 10);
}

void BuyCommonDialog::updateMoney() {
  priceNode_->removeAllChildren();
  std::string text;
  switch (price_.costType) {
    case purchase::InCoins:
      text = str_format("%d\n%s", price_.unitPrice, config::getPropName(prop::Coins).c_str());
      break;
    case purchase::InBeans:
      // A negative price is raised to 0 before the cast, since -1 would turn into a huge unsigned
      // amount.
      text = config::getCalculateMoney(static_cast<uint64_t>(std::max(price_.unitPrice, 0))) + "\n" +
             config::getPropName(prop::Beans);
      break;
    default: text = str_format("%d元", price_.unitPrice); break;
  }
  add(priceNode_, label(text, 36)).textColor(palette::Figure).align(engine::Align::Center);
}

void BuyCommonDialog::initPurchaseMenu() {
  add(container, LabelButton::create(Green, "立即购买", 300, [this] { onBuy(); })).at(layout_.size.width / 2, 70);
}

void BuyCommonDialog::onTouchBlank() {
  playClick();
  removeFromParent();
}

void BuyCommonDialog::onBuy() {
  playClick();
  buy();
}

void BuyCommonDialog::buy() {
  // Sending comes first because removal may destroy the dialog, and send still reads item_ and
  // price_.
  send(1);
  removeFromParent();
}

void BuyCommonDialog::send(int quantity) {
  // Cash returns before an order is built, so no shop event goes out for it.
  if (price_.costType == purchase::InCash) {
    if (config::isValidGoods(item_.buypropid)) Payment::getInstance()->pay(static_cast<GoodsName>(item_.buypropid));
    return;
  }
  // The order's type is the cost type plus one: coins go out as 1, beans as 2.
  const ValueMap order{{"itemid", item_.id},
                       {"version", app->shopModel->getShopConfigVersion()},
                       {"buyposition", buyPosition_},
                       {"num", quantity},
                       {"type", price_.costType + 1}};
  const bool membership = item_.type == MemberPackage || item_.type == MemberPointPackage;
  dispatchEvent(membership ? "NTF_BUY_SHOPVIP_ITEM" : "NTF_SHOP_BUY_ITEM", Value(order));
}
