/*
 * Checks the purchase rules on their own and then through the dialog that uses them. The rules
 * bring a typed quantity into range and pick the currency and unit price from the goods' list; the
 * dialog multiplies the two, shows the total as the caption of its buy button and sends the order
 * or first asks for a confirmation. Tests press that button by its total, so a wrong sum already
 * makes the tap miss. The in-game flag changes which prices are open, and tests that set it put it
 * back.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Props.h"
#include "features/shop/purchase/BuyPropDialog.h"
#include "features/shop/purchase/PurchaseRules.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"

namespace {

using purchase::InBeans;
using purchase::InCash;
using purchase::InCoins;

// Builds goods with a cash price of 6 in their own field, apart from the list of coin and bean
// prices. The batch number is the most that one order may hold, and the type decides which event
// the order goes out as.
QVSHOPITEMINFO item(std::vector<QVCOSTINFO> prices, int batchnum = 20, int type = ShopModel::PropItem) {
  QVSHOPITEMINFO goods;
  goods.type = type;
  goods.id = "prop_ticket";
  goods.name = "银票";
  goods.desc = "可在兑换中心兑换好礼";
  goods.icon = prop::SilverTicket;
  goods.cost = 6;
  goods.batchnum = batchnum;
  goods.costinfo = std::move(prices);
  return goods;
}

const QVCOSTINFO Coins200{200, prop::Coins, 200};
const QVCOSTINFO Beans40000{40000, prop::Beans, 40000};
// A currency listed but not open: the -1 makes choosePrice pass it over for the next one.
const QVCOSTINFO NoCoins{-1, prop::Coins, 0};

TEST(PurchaseRulesTest, ATypedQuantityIsBroughtIntoRange) {
  struct Case {
    const char* typed;
    int value;
    const char* complaint;
  };
  // Empty input quietly becomes 1, while 0, -3 and text without a number become 1 with a
  // complaint. Leading digits count, so "12abc" gives 12. The eleven-digit entry does not fit 32
  // bits and must still end at the limit of 20 instead of wrapping round to some other value.
  for (const Case& c :
       {Case{"", 1, ""}, Case{"7", 7, ""}, Case{"20", 20, ""}, Case{"0", 1, "请输入1~20范围内的数字"},
        Case{"-3", 1, "请输入1~20范围内的数字"}, Case{"abc", 1, "请输入1~20范围内的数字"}, Case{"12abc", 12, ""},
        Case{"999", 20, "该商品单次最多只能购买20个"}, Case{"99999999999", 20, "该商品单次最多只能购买20个"}}) {
    const purchase::Quantity quantity = purchase::checkQuantity(c.typed, 20);
    EXPECT_EQ(quantity.value, c.value) << c.typed;
    EXPECT_EQ(quantity.complaint, c.complaint) << c.typed;
  }
}

class PurchaseDialogTest : public ViewFixture {
 protected:
  // A loaded configuration is the normal state here; the last test empties it to see the hall
  // answer with a notice and a new request.
  PurchaseDialogTest() { app->shopModel->setShopConfig({1, "", {item({Coins200, Beans40000})}}); }

  BuyPropDialog* open(const QVSHOPITEMINFO& goods, int costType) {
    // The 2 is the buying position, which comes back as "buyposition" in the order.
    BuyPropDialog* dialog = show(BuyPropDialog::create(costType, goods, 2));
    wait(0.5F);
    return dialog;
  }
};

TEST_F(PurchaseDialogTest, ThePriceIsTheAskedCurrencysOrElseTheFirstOpenOne) {
  struct Case {
    std::vector<QVCOSTINFO> prices;
    int asked;
    bool atTable;
    purchase::Price expected;
  };
  // Cash is taken from the goods' own cost, 6, not from the list. A coin price that is not open
  // gives way to the beans, and an empty list yields 0 beans rather than a failure.
  for (const Case& c :
       {Case{{Coins200, Beans40000}, InCoins, false, {InCoins, 200}},
        Case{{Coins200, Beans40000}, InBeans, false, {InBeans, 40000}},
        Case{{Coins200, Beans40000}, InCash, false, {InCash, 6}},
        // At a table the bean price is dropped: the coin price is asked instead of 0 beans.
        Case{{Coins200, Beans40000}, InBeans, true, {InCoins, 200}},
        Case{{NoCoins, Beans40000}, InCoins, false, {InBeans, 40000}}, Case{{}, InBeans, false, {InBeans, 0}}}) {
    app->gameModel->setInGame(c.atTable);
    const purchase::Price price = purchase::choosePrice(item(c.prices), c.asked);
    EXPECT_EQ(price.costType, c.expected.costType) << c.asked << (c.atTable ? " at a table" : "");
    EXPECT_EQ(price.unitPrice, c.expected.unitPrice) << c.asked << (c.atTable ? " at a table" : "");
  }
  app->gameModel->setInGame(false);
}

// Pressing minus at 1 changes nothing and stays silent, unlike a typed 0. The first plus reaches
// the limit of 2; the second is refused with the tip, and the total stays at 2 × 40000 = 80000.
TEST_F(PurchaseDialogTest, TheQuantityStaysWithinOneAndTheLimit) {
  BuyPropDialog* dialog = open(item({Beans40000}, 2), InBeans);
  tap("icon/family/icon_family_del.png");
  EXPECT_EQ(dialog->quantity(), 1);
  EXPECT_FALSE(shows("请输入1~2范围内的数字"));
  tap("icon/family/icon_family_add.png");
  tap("icon/family/icon_family_add.png");
  EXPECT_EQ(dialog->quantity(), 2);
  EXPECT_TRUE(shows("该商品单次最多只能购买2个"));
  EXPECT_TRUE(shows("80000"));
}

TEST_F(PurchaseDialogTest, TypingIsCorrectedWhenTheFieldIsLeft) {
  BuyPropDialog* dialog = open(item({Beans40000}), InBeans);
  tap("bg/bg_family_prop_num.png");
  type("999");
  tap("银票");  // Leaves the field.
  // 999 is cut to the limit of 20, and the total follows the corrected number: 20 × 40000 =
  // 800000.
  EXPECT_EQ(dialog->quantity(), 20);
  EXPECT_TRUE(shows("该商品单次最多只能购买20个"));
  EXPECT_TRUE(shows("800000"));
}

TEST_F(PurchaseDialogTest, ALargeBeanTotalWaitsForTheConfirmation) {
  open(item({Beans40000}), InBeans);
  tap("icon/family/icon_family_add.png");
  tap("icon/family/icon_family_add.png");
  // Two presses of plus make 3 × 40000 = 120000, above the 100000 beans that go without a
  // question. The order is held back and the dialog stays open until the confirmation arrives.
  tap("120000");
  EXPECT_EQ(recorder.last("NTF_SHOW_BUY_CONFIRM_DIALOG").asInt64(), 120000);
  EXPECT_FALSE(recorder.saw("NTF_SHOP_BUY_ITEM"));
  EXPECT_TRUE(sees("银票"));

  EventWrapper::dispatchEvent("NTF_CONFIRM_BUY");
  const Value order = recorder.last("NTF_SHOP_BUY_ITEM");
  EXPECT_EQ(order["num"].asInt(), 3);
  // Orders in beans carry type 2; the coin order in the next test carries 1.
  EXPECT_EQ(order["type"].asInt(), 2);
  EXPECT_EQ(order["itemid"].asString(), "prop_ticket");
  EXPECT_EQ(order["buyposition"].asInt(), 2);
  // The dialog is looked for again one frame after the confirmation, when it must be gone.
  step();
  EXPECT_FALSE(sees("银票"));
}

// The bound is inclusive: 4 × 25000 = 100000 beans still go unasked. The second round buys 1 + 9 =
// 10 pieces for 2000 coins.
TEST_F(PurchaseDialogTest, ExactlyTheLimitOfBeansAndAnyCoinsGoAtOnce) {
  QVSHOPITEMINFO quarter = item({Coins200, {25000, prop::Beans, 25000}});
  open(quarter, InBeans);
  for (int i = 0; i < 3; ++i) tap("icon/family/icon_family_add.png");
  tap("100000");
  EXPECT_FALSE(recorder.saw("NTF_SHOW_BUY_CONFIRM_DIALOG"));
  EXPECT_EQ(recorder.last("NTF_SHOP_BUY_ITEM")["num"].asInt(), 4);

  // The member type sends the order under another event name than props.
  quarter.type = ShopModel::MemberItem;
  open(quarter, InCoins);
  for (int i = 0; i < 9; ++i) tap("icon/family/icon_family_add.png");
  tap("2000");
  EXPECT_FALSE(recorder.saw("NTF_SHOW_BUY_CONFIRM_DIALOG"));
  EXPECT_EQ(recorder.last("NTF_BUY_SHOPVIP_ITEM")["type"].asInt(), 1);
}

TEST_F(PurchaseDialogTest, TheTabsSwitchTheCurrencyAndOnlyTheOtherCanBePressed) {
  BuyPropDialog* dialog = open(item({Coins200, Beans40000}), InCoins);
  tap("沐禾币");  // The tab of the current currency.
  EXPECT_EQ(dialog->costType(), InCoins);
  tap("游戏豆");
  EXPECT_EQ(dialog->costType(), InBeans);
  // Unit price and total must both change with the tab; at a quantity of one they are equal.
  EXPECT_EQ(dialog->unitPrice(), 40000);
  EXPECT_TRUE(shows("40000\n游戏豆"));
  EXPECT_TRUE(shows("40000"));
}

TEST_F(PurchaseDialogTest, AtATableThereAreNoBeansToChooseFrom) {
  // Set before the dialog opens, because the opening currency is chosen from the prices open at
  // that moment: beans are asked for and coins come out.
  app->gameModel->setInGame(true);
  BuyPropDialog* dialog = open(item({Coins200, Beans40000}), InBeans);
  EXPECT_EQ(dialog->costType(), InCoins);
  EXPECT_FALSE(sees("游戏豆"));
  app->gameModel->setInGame(false);
}

// Limits of 0 and 1 bring a dialog without a plus button, 2 brings the one with a quantity. The
// scene is emptied after each round so that no dialog is left over for the next search.
TEST_F(PurchaseDialogTest, TheHallPicksTheDialogByTheLimit) {
  for (const int batchnum : {0, 1, 2}) {
    const BuyRequest request{item({Coins200}, batchnum), 2, InCoins};
    screens::showBuyDialog(scene(), request);
    wait(0.5F);
    EXPECT_EQ(sees("icon/family/icon_family_add.png"), batchnum >= 2) << batchnum;
    scene()->removeAllChildren();
  }
  app->shopModel->setShopConfig({});
  screens::showBuyDialog(scene(), {item({Coins200}), 4, InCoins});
  EXPECT_TRUE(shows("商品正在抓紧准备中，请稍后再来"));
  EXPECT_TRUE(recorder.saw("NTF_GET_SHOP_INFO"));
}

}  // namespace
