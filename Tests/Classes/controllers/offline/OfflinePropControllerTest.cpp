#include "Tests/support/ControllerFixture.h"
#include "models/offline/OfflineModel.h"

using namespace offlineprop;

namespace {

constexpr const char* Buy = "/offline/buy";

class OfflinePropControllerTest : public ControllerFixture {
 protected:
  OfflinePropControllerTest() {
    model().resetSelectedProps();
    model().loadData();
    app->userModel->updateMyCoin(1000);
  }

  static OfflineModel& model() { return *OfflineModel::getInstance(); }
  int stock(int id) const { return model().getProp(id).count; }
};

TEST_F(OfflinePropControllerTest, APurchaseAddsItsPackAndTakesItsPrice) {
  const int before = stock(GoodCards);
  send("EVT_OFFLINE_BUY", model().getProp(GoodCards).product_id);
  EXPECT_EQ(sent(Buy, "productid"), "offline_goodluck10");
  EXPECT_TRUE(recorder.saw("NTF_OFFLINE_PROP_UPDATE"));
  EXPECT_EQ(stock(GoodCards), before + 10);
  EXPECT_EQ(app->userModel->getMyUserInfo().coin, 800u);
  EXPECT_FALSE(isWaiting());
}

TEST_F(OfflinePropControllerTest, RefusalsLeaveTheStockAsItWas) {
  const int before = stock(CardCounter);
  const std::string product = model().getProp(CardCounter).product_id;

  fail(Buy, 1970);
  send("EVT_OFFLINE_BUY", product);
  step(20);  // The dialog fades in.
  EXPECT_TRUE(shows("沐禾币不足"));

  fail(Buy, -100);
  send("EVT_OFFLINE_BUY", product);
  EXPECT_FALSE(recorder.saw("EVT_FROZEN_ERROR"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_TRUE(shows(
      "因您存在违规行为或超过6个月未登录游戏，该账号被冻结无法登录，如有疑问请联系客服。请返回大厅可以切换账号。"));

  fail(Buy, 7, "稍后再试");
  send("EVT_OFFLINE_BUY", product);
  EXPECT_TRUE(shows("稍后再试"));

  EXPECT_EQ(stock(CardCounter), before);
  EXPECT_FALSE(recorder.saw("NTF_OFFLINE_PROP_UPDATE"));
  // A refused purchase is not sent again.
  dispatch("EVT_OFFLINE_BUY_AGAIN");
  EXPECT_EQ(requestCount(Buy), 3);
}

TEST_F(OfflinePropControllerTest, APurchaseWhoseAnswerWasLostGoesAgainWithItsOrderAfterTheLogin) {
  const int before = stock(GoodCards);
  fail(Buy, -1);
  send("EVT_OFFLINE_BUY", model().getProp(GoodCards).product_id);
  const std::string order = sent(Buy, "orderid");
  EXPECT_FALSE(order.empty());
  EXPECT_EQ(stock(GoodCards), before);

  // The same order goes once more, silently, and counts once.
  succeed(Buy);
  send("EVT_OFFLINE_BUY_AGAIN");
  ASSERT_EQ(requestCount(Buy), 2);
  EXPECT_EQ(sent(Buy, "orderid"), order);
  EXPECT_EQ(sent(Buy, "productid"), "offline_goodluck10");
  EXPECT_EQ(stock(GoodCards), before + 10);
  EXPECT_TRUE(recorder.saw("NTF_OFFLINE_PROP_UPDATE"));
  send("EVT_OFFLINE_BUY_AGAIN");
  EXPECT_EQ(requestCount(Buy), 2);

  // A new purchase has an order of its own.
  send("EVT_OFFLINE_BUY", model().getProp(GoodCards).product_id);
  EXPECT_NE(sent(Buy, "orderid"), order);
}

TEST_F(OfflinePropControllerTest, UsingAPropThatIsUsedUpOffersItsPurchase) {
  model().delProp(DeckSwitch, stock(DeckSwitch));
  send("EVT_OFFLINE_PROP_USE", DeckSwitch);
  EXPECT_TRUE(shows("购买道具"));
  EXPECT_TRUE(shows("换好牌×10"));
}

}  // namespace
