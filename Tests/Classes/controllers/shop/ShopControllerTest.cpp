/*
 * Plays configuration fetches, item purchases and membership purchases against prepared web
 * answers. An event becomes a request, and its answer updates the balances, props, membership and
 * shop configuration, while notifications tell the views how it went. The tests read both ends:
 * the fields sent, and then the models and the recorder. Lists obtained from the recorder's
 * collect fill up as events arrive, so they are requested before the purchase is sent.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Shop.h"

namespace {

using engine::ValueMap;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* ShopInfo = "/version/config";
constexpr const char* BuyItem = "/shop/buy";
constexpr const char* BuyVip = "/vip/buy";

// The item has two keys: purchases name it by the id "p1010", while the model's look-up uses the
// buypropid 1010.
constexpr const char* OneProp = R"("ver": 7, "content": [{"type": 2, "id": "p1010", "buypropid": 1010}])";

// Starts each test with 1000 beans and 100 coins, the balances from which the expected results are
// counted: a membership for 50 beans leaves 950, an item for 30 coins leaves 70.
class ShopControllerTest : public ControllerFixture {
 protected:
  ShopControllerTest() {
    app->userModel->updateMyQdou(1000);
    app->userModel->updateMyCoin(100);
  }

  // The keys change on the way out: itemid is sent as productid and version as ver, while
  // buyposition is kept in the shop model. The type names the currency, 1 for coins and 2 for
  // beans.
  static ValueMap purchase(int type = 1) {
    return {{"itemid", "p1010"}, {"version", 7}, {"buyposition", 2}, {"num", 3}, {"type", type}};
  }
  static uint64_t beans() { return app->userModel->getMyDisplayedInfo().money; }
  static uint64_t coins() { return app->userModel->getMyDisplayedInfo().coin; }
};

// Both events ask the same address. The fetch sends the stored version, 3, and keeps it when the
// answer says 0; the refresh sends 0 and lets an answer of 0 replace version 7.
TEST_F(ShopControllerTest, TheFetchStoresOnlyANewerConfigurationAndTheRefreshAnyOne) {
  QVSHOPCONFIG old;
  old.ver = 3;
  app->shopModel->setShopConfig(old);

  succeed(ShopInfo, R"("ver": 0)");
  send("NTF_GET_SHOP_INFO");
  EXPECT_EQ(sent(ShopInfo, "ver"), "3");
  EXPECT_EQ(sent(ShopInfo, "type"), "1");
  EXPECT_EQ(app->shopModel->getShopConfigVersion(), 3);
  EXPECT_FALSE(recorder.saw("NTF_UPDATE_PROPVIP_LAYER"));

  succeed(ShopInfo, OneProp);
  send("NTF_GET_SHOP_INFO");
  EXPECT_EQ(app->shopModel->getShopConfigVersion(), 7);
  EXPECT_EQ(app->shopModel->getShopItemInfoByBuyPropId(1010).id, "p1010");
  EXPECT_TRUE(recorder.saw("NTF_UPDATE_PROPVIP_LAYER"));

  // The same answer that the fetch ignored above, so the different outcome comes from the event
  // alone.
  succeed(ShopInfo, R"("ver": 0)");
  send("EVT_UPDATE_SHOP_INFO");
  EXPECT_EQ(sent(ShopInfo, "ver"), "0");
  EXPECT_EQ(app->shopModel->getShopConfigVersion(), 0);
  EXPECT_TRUE(recorder.saw("NTF_UPDATE_SHOP_INFO"));

  // Both notifications were recorded by the successful calls above and would spoil the checks that
  // a failure sends neither.
  recorder.clear();
  fail(ShopInfo, 4, "维护中");
  send("EVT_UPDATE_SHOP_INFO");
  send("NTF_GET_SHOP_INFO");
  EXPECT_FALSE(recorder.saw("NTF_UPDATE_SHOP_INFO"));
  EXPECT_FALSE(recorder.saw("NTF_UPDATE_PROPVIP_LAYER"));
  EXPECT_FALSE(shows("维护中"));
}

TEST_F(ShopControllerTest, AnItemPurchaseDeliversItsPropsAndTakesThePrice) {
  const auto& rewards = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  // Prop 800 is paid out as beans and comes twice: 1000 + 500 + 100 makes 1600. The reward list
  // still keeps its three entries unmerged. The answer also brings a configuration, whose version
  // 9 replaces the stored one.
  succeed(BuyItem, R"("cost": 30, "type": 1, "props": [{"propid": 800, "propnum": 500}, {"propid": 1010, "propnum": 2},
                                                      {"propid": 800, "propnum": 100}],
                     "cfg": {"ver": 9, "content": []})");
  send("NTF_SHOP_BUY_ITEM", purchase());
  EXPECT_EQ(sent(BuyItem, "productid"), "p1010");
  EXPECT_EQ(sent(BuyItem, "ver"), "7");
  EXPECT_EQ(sent(BuyItem, "num"), "3");
  EXPECT_EQ(sent(BuyItem, "type"), "1");
  EXPECT_EQ(app->shopModel->getBuyPosition(), 2);

  EXPECT_EQ(beans(), 1600u);
  EXPECT_EQ(coins(), 70u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 2);
  EXPECT_EQ(app->shopModel->getShopConfigVersion(), 9);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].size(), 3u);
  const auto names = recorder.names();
  EXPECT_LT(std::ranges::find(names, "NTF_SHOP_BUY_INFO_BEGIN"), std::ranges::find(names, "NTF_SHOP_BUY_INFO_FINISH"));
  EXPECT_LT(std::ranges::find(names, "NTF_SHOP_BUY_INFO_FINISH"), std::ranges::find(names, "NTF_GET_REWARD"));
}

TEST_F(ShopControllerTest, ThePriceComesOffTheCurrencyPaidInAndNeverBelowNothing) {
  struct Case {
    int type;
    int cost;
    uint64_t beans;
    uint64_t coins;
    const char* refetch;
  };
  // A price above the balance is not deducted at all: 101 against 100 coins leaves 100 and asks
  // for the coins again, and 1001 against 1000 beans does the same through the game info. Type 3
  // touches neither balance.
  const Case cases[] = {{1, 40, 1000, 60, nullptr},
                        {2, 400, 600, 100, nullptr},
                        {3, 400, 1000, 100, nullptr},
                        {1, 101, 1000, 100, "EVT_UPDATE_MY_COIN"},
                        {2, 1001, 1000, 100, "EVT_UPDATE_MY_GAMEINFO"}};
  for (const auto& [type, cost, expectedBeans, expectedCoins, refetch] : cases) {
    SCOPED_TRACE(testing::Message() << "type " << type << " cost " << cost);
    recorder.clear();
    // The purchase in the row before may have lowered a balance; the second row would otherwise
    // start with 60 coins.
    app->userModel->updateMyQdou(1000);
    app->userModel->updateMyCoin(100);
    succeed(BuyItem, str_format(R"("cost": %d, "type": %d, "props": [])", cost, type));
    send("NTF_SHOP_BUY_ITEM", purchase(type));
    EXPECT_EQ(beans(), expectedBeans);
    EXPECT_EQ(coins(), expectedCoins);
    if (refetch) EXPECT_TRUE(recorder.saw(refetch));
  }
}

// Code 1451 reaches the shop's views with its code and message, whereas -3 goes out as a common
// error and the views' failure notice stays away.
TEST_F(ShopControllerTest, ARefusedPurchaseIsLeftToTheShopsViewsAndACommonErrorToItsDialog) {
  fail(BuyItem, 1451, "沐禾币不足");
  send("NTF_SHOP_BUY_ITEM", purchase());
  EXPECT_EQ(recorder.last("NTF_SHOP_BUY_INFO_FAILED")["code"].asInt(), 1451);
  EXPECT_EQ(recorder.last("NTF_SHOP_BUY_INFO_FAILED")["message"].asString(), "沐禾币不足");
  EXPECT_FALSE(recorder.saw("NTF_SHOP_BUY_INFO_FINISH"));
  EXPECT_EQ(coins(), 100u);

  recorder.clear();
  fail(BuyItem, -3, "网络");
  send("NTF_SHOP_BUY_ITEM", purchase());
  EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_FALSE(recorder.saw("NTF_SHOP_BUY_INFO_FAILED"));
}

// A clearing prop is offered for use only when there is something to clear, and a prop with nothing to clear ends
// the offers.
TEST_F(ShopControllerTest, AJustBoughtClearingPropIsOfferedWhenItHasSomethingToClear) {
  struct Case {
    int score;
    int escape;
    int games;
    std::vector<int> bought;
    std::vector<int> offered;
  };
  // Props are examined in the order bought. With no escapes but 3 games, {1008, 1011} offers
  // nothing, because 1008 has nothing to clear and 1011 is never reached. Prop 1010 is no clearing
  // prop and is merely passed over, so the 1011 after it is still offered.
  const Case cases[] = {
      {-5, 0, 0, {1007}, {1007}},
      {0, 0, 0, {1007}, {}},
      {0, 2, 0, {1008}, {1008}},
      {0, 0, 3, {1008, 1011}, {}},
      {0, 2, 3, {1008, 1011}, {1008, 1011}},
      {0, 2, 0, {1011, 1008}, {}},
      {0, 0, 3, {1010, 1011}, {1011}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << "score " << row.score << " escapes " << row.escape << " games " << row.games);
    const auto& tips = recorder.collect<TIPDIALOGCONTENT>("NTF_TIP_TO_USE_SHOPITEM");
    QVGAMEINFO me{.id = Me, .score = row.score, .game = row.games, .escape = row.escape};
    // The offers are judged by these figures, so they must be in place before the purchase is
    // answered.
    app->userModel->updateGameInfo(me);
    // Builds the inside of the JSON array, with a comma before every entry but the first.
    std::string props;
    for (const int id : row.bought)
      props += str_format(R"(%s{"propid": %d, "propnum": 1})", props.empty() ? "" : ",", id);
    succeed(BuyItem, R"("props": [)" + props + "]");
    send("NTF_SHOP_BUY_ITEM", purchase());
    std::vector<int> offered;
    for (const TIPDIALOGCONTENT& tip : tips) offered.push_back(tip.propid);
    EXPECT_THAT(offered, ElementsAreArray(row.offered));
    // Several rows expect no offer, and then there is no first tip to read.
    if (!tips.empty()) {
      EXPECT_EQ(tips[0].title, "提示");
      EXPECT_EQ(tips[0].line2, "要现在使用吗？");
    }
  }
}

TEST_F(ShopControllerTest, TheOfferNamesTheProp) {
  const auto& tips = recorder.collect<TIPDIALOGCONTENT>("NTF_TIP_TO_USE_SHOPITEM");
  // Each figure gives its prop something to clear, so no prop ends the offers early and the three
  // tips come in the order of the answer.
  app->userModel->updateGameInfo({.id = Me, .score = -1, .game = 4, .escape = 1});
  succeed(BuyItem, R"("props": [{"propid": 1007, "propnum": 1}, {"propid": 1008, "propnum": 1},
                                {"propid": 1011, "propnum": 1}])");
  send("NTF_SHOP_BUY_ITEM", purchase());
  ASSERT_EQ(tips.size(), 3u);
  EXPECT_EQ(tips[0].line1, "老板，我看你刚刚买了一个负分清除擦，请问需");
  EXPECT_EQ(tips[1].line1, "老板，我看你刚刚买了一个逃跑清除擦，请问需");
  EXPECT_EQ(tips[2].line1, "老板，我看你刚刚买了一个战绩清零擦，请问需");
}

TEST_F(ShopControllerTest, AMembershipPurchaseStoresTheMemberAndAnnouncesATryOut) {
  const auto& rewards = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  // The flag istrivalup brings the try-out tip and the try-out event although viptype is 2; the
  // next test sends the same type without the flag and expects neither.
  succeed(BuyVip, R"("cost": 50, "type": 2, "istrivalup": true, "vipinfo": {"viplevel": 2, "viptype": 2},
                     "props": [{"propid": 3001, "propnum": 30}])");
  send("NTF_BUY_SHOPVIP_ITEM", purchase(2));
  EXPECT_EQ(sent(BuyVip, "productid"), "p1010");
  EXPECT_EQ(beans(), 950u);
  EXPECT_EQ(app->memberModel->getMyMemberLevel(), 2);
  EXPECT_TRUE(app->memberModel->getIsFirstBuy());
  const auto names = recorder.names();
  // Gives the position of the first notification of that name, so that the sequence can be
  // compared pair by pair.
  const auto at = [&](const char* name) { return std::ranges::find(names, name) - names.begin(); };
  EXPECT_LT(at("NTF_BUY_SHOPVIP_BEGIN"), at("NTF_TRYOUT_VIP_TIP"));
  EXPECT_LT(at("NTF_TRYOUT_VIP_TIP"), at("EVT_GET_MEMBER_TRYOUT"));
  EXPECT_LT(at("EVT_GET_MEMBER_TRYOUT"), at("NTF_BUY_SHOPVIP_FINISH"));
  EXPECT_LT(at("NTF_BUY_SHOPVIP_FINISH"), at("EVT_GET_MEMBER_INFO_FINISH"));
  EXPECT_LT(at("EVT_GET_MEMBER_INFO_FINISH"), at("NTF_GET_REWARD"));
  EXPECT_EQ(recorder.last("EVT_GET_MEMBER_TRYOUT").asInt(), 0);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0][0].num, 30);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(3001), 0);  // Not a prop of the package.
}

TEST_F(ShopControllerTest, ATryOutMemberAndAFirstChargeOfferAreReadAgain) {
  struct Case {
    int viptype;
    bool firstCharge;
  };
  for (const auto& [viptype, firstCharge] : {Case{3, false}, Case{2, true}, Case{2, false}}) {
    SCOPED_TRACE(testing::Message() << "type " << viptype << " first charge " << firstCharge);
    recorder.clear();
    // Taken per row, because the refresh caused by the second row must not count in the third,
    // which expects none.
    const int refreshes = requestCount(ShopInfo);
    // The first charge offer is read from the configuration sent along with the purchase, not from
    // the member's own data.
    const std::string config =
        str_format(R"("cfg": {"ver": 4, "content": [{"type": 3, "id": "m1", "hasfirstcharge": %s}]})",
                   firstCharge ? "true" : "false");
    succeed(BuyVip, str_format(R"("vipinfo": {"viplevel": 1, "viptype": %d}, %s)", viptype, config.c_str()));
    send("NTF_BUY_SHOPVIP_ITEM", purchase());
    EXPECT_EQ(recorder.saw("EVT_GET_MEMBER_TRYOUT"), viptype == MemberModel::TrialMember);
    EXPECT_FALSE(recorder.saw("NTF_TRYOUT_VIP_TIP"));
    EXPECT_EQ(requestCount(ShopInfo) - refreshes, firstCharge ? 1 : 0);
  }
}

TEST_F(ShopControllerTest, ARefusedMembershipKeepsTheNewConfigurationAndRereadsTheMember) {
  // The refusal carries a configuration too, and its version 12 is stored although nothing was
  // bought.
  fail(BuyVip, 1451, "沐禾币不足", R"("cfg": {"ver": 12, "content": []})");
  send("NTF_BUY_SHOPVIP_ITEM", purchase());
  EXPECT_EQ(app->shopModel->getShopConfigVersion(), 12);
  EXPECT_EQ(recorder.last("NTF_BUY_SHOPVIP_FAILED")["code"].asInt(), 1451);
  EXPECT_EQ(recorder.last("NTF_BUY_SHOPVIP_FAILED")["message"].asString(), "沐禾币不足");
  EXPECT_EQ(requestCount("/vip/info"), 1);
  EXPECT_FALSE(shows("沐禾币不足"));

  recorder.clear();
  fail(BuyVip, -3);
  send("NTF_BUY_SHOPVIP_ITEM", purchase());
  EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_FALSE(recorder.saw("NTF_BUY_SHOPVIP_FAILED"));
  // Still the one request made after the 1451 refusal: a common error does not read the member
  // again.
  EXPECT_EQ(requestCount("/vip/info"), 1);
}

}  // namespace
