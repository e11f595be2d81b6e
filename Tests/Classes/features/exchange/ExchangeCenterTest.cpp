#include "Engine/scene/Inspection.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/exchange/ExchangeCenterLayer.h"
#include "features/exchange/MoneyExchangeLayer.h"
#include "models/shop/ExchangeModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"

namespace {

EXCHANGECONFIG beanGoods(const std::string& id, int cost, int left, bool unlimited = false) {
  return {.goodsid = id,
          .goodsname = "好礼" + id,
          .goodsdesc = "说明",
          .costtype = 2,
          .costamount = cost,
          .countleft = left,
          .goodstype = 1,
          .iconid = 2001,
          .unlimited = unlimited};
}

class ExchangeCenterTest : public ViewFixture {
 protected:
  ExchangeCenterLayer* open() {
    ExchangeCenterLayer* centre = show(ExchangeCenterLayer::create());
    wait(0.4f);
    return centre;
  }
};

// Each tab shows its own layer, the shown tab's item cannot be pressed, and a tab keeps its layer between visits.
TEST_F(ExchangeCenterTest, TheTabsShowTheirLayersAndTheRecordsLeadBack) {
  ExchangeCenterLayer* centre = open();
  EXPECT_EQ(centre->currentTab(), ExchangeCenterLayer::Tickets);
  EXPECT_TRUE(sees("button/btn_exchange_renovate.png"));
  tap("游戏豆兑换");
  EXPECT_EQ(centre->currentTab(), ExchangeCenterLayer::Beans);
  EXPECT_FALSE(sees("button/btn_exchange_renovate.png"));
  step();
  EXPECT_TRUE(recorder.saw("EVT_MONEY_EXCHANGE_CONFIG"));
  tap("兑换记录");
  step();
  EXPECT_TRUE(recorder.saw("EVT_GET_EXCHANG_REWARD_INFO"));
  tap("兑换记录");
  EXPECT_EQ(recorder.count("EVT_GET_EXCHANG_REWARD_INFO"), 1);  // The shown tab is not pressed again.

  app->exchangeModel->setExchangeRewardInfo({}, 1, 1);
  EventWrapper::dispatchEvent("EVT_GET_EXCHANG_REWARD_FINISH");
  tap("我要兑换");
  EXPECT_EQ(centre->currentTab(), ExchangeCenterLayer::Tickets);
  EXPECT_TRUE(recorder.saw("EVT_REF_EXCHANG_CONFIG"));  // The ticket tab reloads on a later visit.
  tap("游戏豆兑换");
  step();
  EXPECT_EQ(recorder.count("EVT_MONEY_EXCHANGE_CONFIG"), 1);
  EXPECT_EQ(recorder.count("EVT_REF_MONEY_EXCHANGE_CONFIG"), 1);
}

TEST_F(ExchangeCenterTest, TheBalancesFollowTheModels) {
  app->userModel->setMyUserId(7);
  app->userModel->updateMyQdou(123456);
  app->propsDataModel->updatePropInfo(prop::ExchangeTicket, 7);
  open();
  EXPECT_TRUE(shows("游戏豆：12.34万"));
  EXPECT_TRUE(shows("兑换券：7"));
  app->propsDataModel->updatePropInfo(prop::ExchangeTicket, 1234567);
  EXPECT_TRUE(shows("兑换券：1234567"));
  shot("exchange_centre");
}

// The back button, the back key and the tasks' way out all slide the centre away.
TEST_F(ExchangeCenterTest, EveryWayOutClosesTheCentre) {
  const std::vector<std::function<void()>> ways{
      [this] { tap("返回"); },
      [this] { press(engine::Key::Back); },
      [] { EventWrapper::dispatchEvent("NTF_EXCHANGE_BACK"); },
  };
  for (size_t i = 0; i < ways.size(); ++i) {
    const RefPtr<ExchangeCenterLayer> centre = open();
    ways[i]();
    wait(0.5f);
    EXPECT_EQ(centre->parent(), nullptr) << i;
  }
}

// Up to the threshold a good goes at once; above it, whatever it is priced in, it asks first; sold out sends nothing.
// Every good asks before it spends, whatever its price; one that never runs out says so and can be had.
TEST_F(ExchangeCenterTest, TheBeanTabAsksBeforeEveryExchange) {
  app->exchangeModel->setMoneyExchangeCfg(
      {beanGoods("a", 100000, 3), beanGoods("b", 100001, 0, true), beanGoods("c", 10, 0)});
  const auto& asked = recorder.collect<EXCHANGECONFIG>("NTF_MONEY_EXCHANGE_COMFIRM");
  show(MoneyExchangeLayer::create());
  step(2);
  EventWrapper::dispatchEvent("NTF_MONEY_EXCHANGE_CONFIG_FINISH", MoneyExchangeLayer::FirstLoad);
  EXPECT_TRUE(shows("价格：100000游戏豆"));
  EXPECT_TRUE(shows("剩余：3"));
  EXPECT_TRUE(shows("不限量"));
  EXPECT_FALSE(sees("剩余：0"));
  const Rect first = find("好礼a")->worldBounds();
  EXPECT_GT(first.bottom(), find("好礼b")->worldBounds().top());
  tap("已兑完");
  EXPECT_TRUE(asked.empty());

  const auto pressRowOf = [this](const std::string& name) {
    const float y = find(name)->worldBounds().center().y;
    for (const auto& button : engine::inspection::find("立即兑换")) {
      if (std::abs(button.box.center().y - y) < button.box.size.height) tap(button.box.center());
    }
  };
  pressRowOf("好礼a");
  pressRowOf("好礼b");
  EXPECT_FALSE(recorder.saw("EVT_MONEY_EXCHANGE")) << "nothing is spent before the question";
  ASSERT_EQ(asked.size(), 2U);
  EXPECT_EQ(asked[0].goodsid, "a");
  EXPECT_EQ(asked[1].goodsid, "b");
  shot("exchange_bean_tab");
}

TEST_F(ExchangeCenterTest, AnEmptyBeanListSaysSoUntilGoodsArrive) {
  app->exchangeModel->setMoneyExchangeCfg({});
  show(MoneyExchangeLayer::create());
  EventWrapper::dispatchEvent("NTF_MONEY_EXCHANGE_CONFIG_FINISH", MoneyExchangeLayer::FirstLoad);
  EXPECT_TRUE(shows("没有可兑换的商品"));
  app->exchangeModel->setMoneyExchangeCfg({beanGoods("a", 5, 1)});
  EventWrapper::dispatchEvent("NTF_MONEY_EXCHANGE_CONFIG_FINISH", MoneyExchangeLayer::LaterVisit);
  EXPECT_FALSE(sees("没有可兑换的商品"));
  EXPECT_TRUE(sees("好礼a"));
  EventWrapper::dispatchEvent("NTF_MONEY_EXCHANGE_FAILED", std::string("游戏豆不足，无法兑换"));
  EXPECT_TRUE(sees("游戏豆不足，无法兑换"));
}

}  // namespace
