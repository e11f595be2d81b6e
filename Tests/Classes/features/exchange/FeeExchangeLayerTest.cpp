#include "Engine/scene/Label.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/exchange/FeeExchangeLayer.h"
#include "models/shop/ExchangeModel.h"

namespace {

std::vector<EXCHANGECONFIG> goodsList(int count) {
  std::vector<EXCHANGECONFIG> list;
  for (int i = 0; i < count; ++i) {
    list.push_back({.goodsid = str_format("g%d", i),
                    .goodsname = str_format("好礼%d", i),
                    .costtype = 1 + i % 4,
                    .costamount = 10 * (i + 1),
                    .countleft = i == 1 ? 0 : 5,
                    .goodstype = 1,
                    .iconid = 1008,
                    .unlimited = i == 2});
  }
  return list;
}

FEEEXCHANGESCROLL exchanged(const std::string& nick) { return {.userid = 1, .nick = nick, .name = "逃跑清除擦"}; }

class FeeExchangeLayerTest : public ViewFixture {};

// Four goods give two rows, the fourth under the first; each card tells its stock and its price by cost type.
TEST_F(FeeExchangeLayerTest, TheCardsStandThreeToARowAndTellStockAndPrice) {
  app->exchangeModel->setExchangeFeeConfig(goodsList(4));
  show(FeeExchangeLayer::create());
  wait(0.2f);
  for (const char* text : {"剩余：5", "已兑完", "不限量", "10兑换券", "20游戏豆", "30兑换码"}) EXPECT_TRUE(shows(text));
  EXPECT_FALSE(sees("40"));  // An unknown cost type shows no price.
  const Rect first = find("好礼0")->worldBounds();
  const Rect second = find("好礼1")->worldBounds();
  const Rect fourth = find("好礼3")->worldBounds();
  EXPECT_NEAR(fourth.left(), first.left(), 1);
  EXPECT_LT(fourth.top(), first.bottom());
  EXPECT_NEAR(second.bottom(), first.bottom(), 1);
  EXPECT_GT(second.left(), first.right());
  shot("exchange_ticket_tab");
}

// A name a little too long for the card's line keeps to one line in smaller glyphs; a much longer one wraps.
TEST_F(FeeExchangeLayerTest, AGoodsNameKeepsToOneLineUnlessItIsMuchTooLong) {
  std::vector<EXCHANGECONFIG> goods = goodsList(3);
  goods[0].goodsname = "7天体验会员";
  goods[1].goodsname = "踢人卡";
  goods[2].goodsname = "超长的一件好礼的名字";
  app->exchangeModel->setExchangeFeeConfig(goods);
  show(FeeExchangeLayer::create());
  wait(0.2f);
  const auto lines = [this](const char* name) { return dynamic_cast<const Label&>(*find(name)).lineCount(); };
  EXPECT_EQ(lines("7天体验会员"), 1);
  EXPECT_EQ(lines("踢人卡"), 1);
  EXPECT_EQ(lines("超长的一件好礼的名字"), 2);
  EXPECT_LE(find("7天体验会员")->width(), 150);
}

// A sold-out card still opens its dialog, which refuses there.
TEST_F(FeeExchangeLayerTest, PressingACardAsksForItsDialog) {
  app->exchangeModel->setExchangeFeeConfig(goodsList(2));
  const auto& asked = recorder.collect<EXCHANGECONFIG>("SHOW_EXCGANGEGOODS_DIALOG");
  show(FeeExchangeLayer::create());
  wait(0.2f);
  tap("已兑完");
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0].goodsid, "g1");
}

TEST_F(FeeExchangeLayerTest, OnlyALaterEntryOrTheRefreshButtonReloadsTheGoods) {
  app->exchangeModel->setExchangeFeeConfig({});
  const RefPtr<Node> tab = show(FeeExchangeLayer::create());
  step();
  EXPECT_FALSE(recorder.saw("EVT_REF_EXCHANG_CONFIG"));
  tap("button/btn_exchange_renovate.png");
  EXPECT_EQ(recorder.count("EVT_REF_EXCHANG_CONFIG"), 1);
  tab->removeFromParent();
  show(tab.get());
  EXPECT_EQ(recorder.count("EVT_REF_EXCHANG_CONFIG"), 2);

  app->exchangeModel->setExchangeFeeConfig(goodsList(1));
  EventWrapper::dispatchEvent("NTF_EXCHANGE_FINISH");
  EXPECT_TRUE(sees("好礼0"));
}

// The ticker goes round for ever and keeps its place when the records are fetched again.
TEST_F(FeeExchangeLayerTest, TheTickerCyclesThroughTheRecords) {
  show(ScrollExchange::create());
  step();
  EXPECT_TRUE(shows("奖品库存有限，各位客官走过路过，不要错过！"));
  app->exchangeModel->setExchangeFeeRecord({exchanged("甲"), exchanged("乙")});
  EventWrapper::dispatchEvent("NTF_GETFEE_RECORD_END");
  step();
  EXPECT_FALSE(sees("奖品库存有限，各位客官走过路过，不要错过！"));
  EXPECT_TRUE(sees("甲"));
  const std::vector<const char*> order{"乙", "甲", "乙"};
  for (const char* nick : order) {
    EventWrapper::dispatchEvent("SINGLELINE_DISPLAYED", 4);  // Another ticker's.
    EventWrapper::dispatchEvent("SINGLELINE_DISPLAYED", ScrollExchange::TickerId);
    step();
    EXPECT_TRUE(sees(nick)) << nick;
  }
  // Next is the second record; with only one left the rotation starts again.
  app->exchangeModel->setExchangeFeeRecord({exchanged("丙")});
  EventWrapper::dispatchEvent("NTF_GETFEE_RECORD_END");
  step();
  EXPECT_TRUE(sees("丙"));
  app->exchangeModel->setExchangeFeeRecord({});
  EventWrapper::dispatchEvent("NTF_GETFEE_RECORD_END");
  step();
  EXPECT_TRUE(sees("奖品库存有限，各位客官走过路过，不要错过！"));
}

}  // namespace
