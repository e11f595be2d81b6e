/*
 * Exchanges for tickets, beans and codes are driven from event to canned reply and checked through
 * notices, toasts and the exchange, user and prop models. The goods lists carry a version that is
 * sent along with an exchange, and an exchange reads its list again afterwards. A ticket order
 * either counts as delivered at once or is followed up by reading its detail after a delay.
 * Failures take two routes, a toast or a notice for the view to show, and the tests check that
 * bean goods, bean exchanges and code redemption use the notice alone.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/shop/ExchangeModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Exchange.h"

namespace {

using testing::ElementsAre;

constexpr const char* TicketGoods = "/exchangecenter/ticket/cfg";
constexpr const char* MoneyGoods = "/exchangecenter/money/cfg";
constexpr const char* TicketCommit = "/exchangecenter/ticket/commit";
constexpr const char* MoneyCommit = "/exchangecenter/money/commit";
constexpr const char* Recommit = "/exchangecenter/order/recommit";
constexpr const char* Records = "/exchangecenter/record";
constexpr const char* Detail = "/exchangecenter/detail";
constexpr const char* FeeRecord = "/ticket/fee/record";
constexpr const char* CodeCheck = "/exchangecenter/excode/precheck";
constexpr const char* CodeCommit = "/exchangecenter/excode/commit";

// One reply serves both lists. They differ in length, one ticket item against two bean items, so a
// size tells which of them was stored.
constexpr const char* Goods = R"("ver": 6, "ticketcfg": [{"goodsid": "g1", "goodstype": 1}],
                                 "moneycfg": [{"goodsid": "m1"}, {"goodsid": "m2"}])";

class ExchangeControllerTest : public ControllerFixture {
 protected:
  // Set for every test, because a ticket exchange reads these goods again on its own.
  ExchangeControllerTest() { succeed(TicketGoods, Goods); }

  // The order takes 100 beans, leaving 900, and gives one of prop 1010, making 4. Status 4 is
  // announced at once, status 1 is treated as still in processing.
  static std::string order(int status) {
    return str_format(R"("orderid": "A1", "status": %d, "url": "", "proplist": [{"propid": 800, "propchg": -100,
                         "propnum": 900}, {"propid": 1010, "propchg": 1, "propnum": 4}])",
                      status);
  }
};

TEST_F(ExchangeControllerTest, TheTicketGoodsOpenTheCentreOrRefreshIt) {
  struct Case {
    const char* event;
    const char* notice;
  };
  for (const auto& [event, notice] :
       {Case{"EVT_GET_EXCHANG_CONFIG", "SHOW_EXCGANGE_LAYER"}, Case{"EVT_REF_EXCHANG_CONFIG", "NTF_EXCHANGE_FINISH"}}) {
    SCOPED_TRACE(event);
    recorder.clear();
    // Puts the version back, so that the 6 below must come from this pass.
    app->exchangeModel->setFeeConfigVersion(0);
    // `dispatch` leaves the request open, which lets the waiting state be seen before `settleHttp`
    // brings the reply in.
    dispatch(event);
    EXPECT_TRUE(isWaiting());
    settleHttp();
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(app->exchangeModel->getFeeConfigVersion(), 6);
    ASSERT_EQ(app->exchangeModel->getExchangeFeeConfig().size(), 1u);
    EXPECT_TRUE(recorder.saw(notice));
    // Exactly one of the two notices may come: opening the centre must not also refresh it, nor
    // the reverse.
    EXPECT_EQ(recorder.count("SHOW_EXCGANGE_LAYER") + recorder.count("NTF_EXCHANGE_FINISH"), 1);
  }
  fail(TicketGoods, 8, "暂未开放");
  send("EVT_GET_EXCHANG_CONFIG");
  EXPECT_TRUE(shows("暂未开放"));
}

// The finish notice carries a mode: 0 for the first read, 2 for a refresh, and 1 after a bean
// exchange, as a later test shows. A refresh raises no begin notice.
TEST_F(ExchangeControllerTest, TheBeanGoodsTellTheirModeAndHandTheirFailureToTheView) {
  succeed(MoneyGoods, Goods);
  send("EVT_MONEY_EXCHANGE_CONFIG");
  EXPECT_TRUE(recorder.saw("NTF_MONEY_EXCHANGE_CONFIG_BEGIN"));
  EXPECT_EQ(recorder.last("NTF_MONEY_EXCHANGE_CONFIG_FINISH").asInt(), 0);
  EXPECT_EQ(app->exchangeModel->getMoneyExchangeCfg().size(), 2u);
  EXPECT_EQ(app->exchangeModel->getMoneyConfigVersion(), 6);

  recorder.clear();
  send("EVT_REF_MONEY_EXCHANGE_CONFIG");
  EXPECT_FALSE(recorder.saw("NTF_MONEY_EXCHANGE_CONFIG_BEGIN"));
  EXPECT_EQ(recorder.last("NTF_MONEY_EXCHANGE_CONFIG_FINISH").asInt(), 2);

  fail(MoneyGoods, 3, "稍后再试");
  send("EVT_REF_MONEY_EXCHANGE_CONFIG");
  EXPECT_EQ(recorder.last("NTF_MONEY_EXCHANGE_CONFIG_FAILED").asString(), "稍后再试");
  // The reason went out with the notice, so the view shows it and no toast may repeat it.
  EXPECT_FALSE(shows("稍后再试"));
}

TEST_F(ExchangeControllerTest, ADeliveredTicketExchangeIsAnnouncedAtOnce) {
  // The version held by the model goes out with the order as 5; reading the goods again afterwards
  // raises it to 6.
  app->exchangeModel->setFeeConfigVersion(5);
  app->userModel->updateMyQdou(1000);
  succeed(TicketCommit, order(4));
  send("EVT_EXCHANG_TICKET", "g1");
  EXPECT_EQ(sent(TicketCommit, "goodsid"), "g1");
  EXPECT_EQ(sent(TicketCommit, "ver"), "5");
  EXPECT_TRUE(recorder.saw("EVT_EXCHANG_TICKET_BEGIN"));
  EXPECT_TRUE(recorder.saw("NTF_EXCHANGE_SUCCESS"));
  EXPECT_EQ(app->exchangeModel->getTicketDeliverInfo().orderid, "A1");
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 900u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 4);
  EXPECT_TRUE(recorder.saw("NTF_EXCHANGE_FINISH"));  // The goods were read again, unseen.
  EXPECT_EQ(app->exchangeModel->getFeeConfigVersion(), 6);
  // This event ends a refused exchange, as the refusal test shows; a delivered one does without
  // it.
  EXPECT_FALSE(recorder.saw("EVT_EXCHANG_TICKET_FINISH"));
}

TEST_F(ExchangeControllerTest, AnOrderInProcessingIsAnnouncedAfterItsDetailWasReadAgain) {
  succeed(TicketCommit, order(1));
  succeed(Detail, R"("orderid": "A1", "status": 4, "url": "https://example.org/order")");
  send("EVT_EXCHANG_TICKET", "g1");
  EXPECT_EQ(requestCount(Detail), 0);
  // The detail is asked for about a second after the order. The extra 0.05 takes the clock safely
  // over that mark, and the reply then still has to be brought in.
  wait(1.05f);
  settleHttp();
  EXPECT_EQ(sent(Detail, "orderid"), "A1");
  EXPECT_EQ(app->exchangeModel->getTicketDeliverInfo().status, 4);
  EXPECT_EQ(app->exchangeModel->getTicketDeliverInfo().url, "https://example.org/order");
  // The new status is already stored, but the announcement waits another second.
  EXPECT_FALSE(recorder.saw("NTF_EXCHANGE_SUCCESS"));
  wait(1.0f);
  EXPECT_EQ(recorder.count("NTF_EXCHANGE_SUCCESS"), 1);
  // Neither a second announcement nor a second detail request may follow, however long the order
  // has been settled.
  wait(3.0f);
  EXPECT_EQ(recorder.count("NTF_EXCHANGE_SUCCESS"), 1);
  EXPECT_EQ(requestCount(Detail), 1);
}

TEST_F(ExchangeControllerTest, AResubmittedOrderIsAnnouncedByShowingIt) {
  const auto& details = recorder.collect<EXCHANGETICKETDETAIL>("NTF_EXCHANGE_DETAIL");
  succeed(Recommit, order(4));
  succeed(Detail, R"("orderid": "A1", "status": 4, "goodsname": "话费")");
  send("EVT_EXCHANG_TICKET_AGAIN", "A1");
  EXPECT_EQ(sent(Recommit, "orderid"), "A1");
  // Instead of the success notice, the controller itself sends the event that opens the order's
  // detail.
  EXPECT_EQ(recorder.last("EVT_EXCHANGE_DETAIL").asString(), "A1");
  EXPECT_FALSE(recorder.saw("NTF_EXCHANGE_SUCCESS"));
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].goodsname, "话费");

  // The next plain exchange is announced plainly again.
  succeed(TicketCommit, order(4));
  // Whatever marks an exchange as resubmitted must not outlast it, or this one would open a detail
  // as well.
  send("EVT_EXCHANG_TICKET", "g1");
  EXPECT_TRUE(recorder.saw("NTF_EXCHANGE_SUCCESS"));
}

TEST_F(ExchangeControllerTest, ARefusedExchangeIsToldAndSomeRefusalsLeadFurther) {
  struct Case {
    int code;
    bool upgrade;
    bool goodsRead;
    bool told;
  };
  // Code 1502 prompts a guest to upgrade, 1508 reads the goods again, and 7 is only told. The
  // common error -3 does none of these and goes to its own handling.
  const Case cases[] = {
      {1502, true, false, true}, {1508, false, true, true}, {7, false, false, true}, {-3, false, false, false}};
  for (const auto& [code, upgrade, goodsRead, told] : cases) {
    SCOPED_TRACE(code);
    recorder.clear();
    // Requests are counted over the whole test, so each case compares with the count at its start.
    const int reads = requestCount(TicketGoods);
    fail(TicketCommit, code, "兑换失败");
    send("EVT_EXCHANG_TICKET", "g1");
    EXPECT_EQ(recorder.last("NTF_UPGRADE_PROMPT_DIALOG").asString(), upgrade ? "游客需升级账号后才能兑换哦" : "");
    EXPECT_EQ(requestCount(TicketGoods) - reads, goodsRead ? 1 : 0);
    EXPECT_EQ(recorder.saw("EVT_EXCHANG_TICKET_FINISH"), told);
    if (told) EXPECT_TRUE(shows("兑换失败"));  // A common error has its own dialog.
    EXPECT_EQ(recorder.saw("EVT_COMMON_ERROR"), code < 0);
    EXPECT_FALSE(recorder.saw("NTF_EXCHANGE_SUCCESS"));
    step(300);  // The toast fades.
  }
}

TEST_F(ExchangeControllerTest, ABeanExchangeShowsOnlyWhatWasGained) {
  const auto& rewards = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  app->exchangeModel->setMoneyConfigVersion(3);
  succeed(MoneyGoods, Goods);
  succeed(MoneyCommit, order(4));
  send("EVT_MONEY_EXCHANGE", "m1");
  EXPECT_EQ(sent(MoneyCommit, "goodsid"), "m1");
  EXPECT_EQ(sent(MoneyCommit, "ver"), "3");
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 900u);
  ASSERT_EQ(rewards.size(), 1u);
  // The order changed two props, but the 100 beans paid are a loss and are left out. What remains
  // is prop 1010 with its change of 1, not its total of 4.
  ASSERT_EQ(rewards[0].size(), 1u);
  EXPECT_EQ(rewards[0][0].propid, 1010);
  EXPECT_EQ(rewards[0][0].num, 1);
  const auto names = recorder.names();
  // The finish must come before the reward. If it were never raised, its search would give the end
  // of the list and the comparison would fail.
  EXPECT_LT(std::ranges::find(names, "NTF_MONEY_EXCHANGE_FINISH"), std::ranges::find(names, "NTF_GET_REWARD"));
  EXPECT_EQ(recorder.last("NTF_MONEY_EXCHANGE_CONFIG_FINISH").asInt(), 1);

  succeed(MoneyCommit, R"("proplist": [{"propid": 800, "propchg": -50, "propnum": 850}])");
  send("EVT_MONEY_EXCHANGE", "m1");
  ASSERT_EQ(rewards.size(), 2u);
  // An exchange without a gain still raises the reward notice, with an empty list.
  EXPECT_TRUE(rewards[1].empty());

  fail(MoneyCommit, 1457, "豆子不够");
  send("EVT_MONEY_EXCHANGE", "m1");
  EXPECT_EQ(recorder.last("NTF_MONEY_EXCHANGE_FAILED").asString(), "豆子不够");
  EXPECT_FALSE(shows("豆子不够"));
}

TEST_F(ExchangeControllerTest, TheRecordsArePagedFromTheFirstPage) {
  succeed(Records, R"("page": 2, "totalpage": 5, "exchangerecordlist": [{"orderid": "A1", "status": 1}])");
  // Without an argument the first page is asked for.
  send("EVT_GET_EXCHANG_REWARD_INFO");
  EXPECT_EQ(sent(Records, "page"), "1");
  send("EVT_GET_EXCHANG_REWARD_INFO", 2);
  EXPECT_EQ(sent(Records, "page"), "2");
  EXPECT_EQ(app->exchangeModel->getCurRewardsPage(), 2);
  EXPECT_EQ(app->exchangeModel->getTotalRewardPage(), 5);
  EXPECT_EQ(app->exchangeModel->getExchangeRewardInfo().size(), 1u);
  EXPECT_EQ(recorder.count("EVT_GET_EXCHANG_REWARD_BEGIN"), 2);
  EXPECT_EQ(recorder.count("EVT_GET_EXCHANG_REWARD_FINISH"), 2);

  fail(Records, 9, "记录繁忙");
  send("EVT_GET_EXCHANG_REWARD_INFO");
  EXPECT_TRUE(shows("记录繁忙"));
  EXPECT_TRUE(recorder.saw("EVT_GET_EXCHANG_REWARD_FAILED"));
}

TEST_F(ExchangeControllerTest, AnOrdersDetailUpdatesItsRecordWhenItsStatusChanged) {
  const auto& details = recorder.collect<EXCHANGETICKETDETAIL>("NTF_EXCHANGE_DETAIL");
  // Two records with the same status show that the update finds its record by order id: A1 goes
  // from 1 to 4 and A0 stays at 1.
  app->exchangeModel->setExchangeRewardInfo({{.orderid = "A0", .status = 1}, {.orderid = "A1", .status = 1}});
  succeed(Detail, R"("orderid": "A1", "status": 4, "costtype": 1, "costamount": 20)");
  dispatch("EVT_EXCHANGE_DETAIL", "A1");
  EXPECT_TRUE(isWaiting());
  settleHttp();
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(app->exchangeModel->getExchangeRewardInfo()[0].status, 1);
  EXPECT_EQ(app->exchangeModel->getExchangeRewardInfo()[1].status, 4);
  EXPECT_EQ(recorder.count("NTF_EXCHANGE_RECORD_UPDATE"), 1);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].costamount, 20);

  // The record already has status 4, so the detail is shown again but no record update is raised.
  send("EVT_EXCHANGE_DETAIL", "A1");
  EXPECT_EQ(recorder.count("NTF_EXCHANGE_RECORD_UPDATE"), 1);
  EXPECT_EQ(details.size(), 2u);

  fail(Detail, 4, "订单不存在");
  send("EVT_EXCHANGE_DETAIL", "A9");
  EXPECT_TRUE(shows("订单不存在"));
  // A refused detail is toasted and no detail notice is added to the two before.
  EXPECT_EQ(details.size(), 2u);
}

TEST_F(ExchangeControllerTest, TheScrollOfOthersExchangesIsStored) {
  succeed(FeeRecord, R"("records": [{"userid": 7, "nick": "阿七", "name": "话费", "familyinfo": {"short": "七"}}])");
  send("EVT_EXCHANG_FEE_RECORD");
  ASSERT_EQ(app->exchangeModel->getExchangeFeeRecord().size(), 1u);
  // The short name sits in the nested `familyinfo` of the reply and is stored flat in the record.
  EXPECT_EQ(app->exchangeModel->getExchangeFeeRecord()[0].familyshort, "七");
  EXPECT_TRUE(recorder.saw("NTF_GETFEE_RECORD_END"));
}

TEST_F(ExchangeControllerTest, ACodeIsCheckedThenRedeemedOnce) {
  app->userModel->updateMyQdou(100);
  // Without a code there is nothing to check, so no request goes out.
  send("EVT_GET_EXCHANGE_CODE_VERIFY");
  EXPECT_EQ(requestCount(CodeCheck), 0);

  succeed(CodeCheck, R"("authcode": "K9", "propinfolist": [{"id": 800, "num": 500}])");
  send("EVT_GET_EXCHANGE_CODE_VERIFY", "CODE1");
  EXPECT_EQ(sent(CodeCheck, "excode"), "CODE1");
  EXPECT_EQ(app->exchangeModel->getExchangeAuthcode(), "K9");
  ASSERT_EQ(app->exchangeModel->getExchangeCodeProps().size(), 1u);
  EXPECT_EQ(app->exchangeModel->getExchangeCodeProps()[0].num, 500);
  EXPECT_TRUE(recorder.saw("NTF_SHOP_BUY_INFO_BEGIN"));
  EXPECT_TRUE(recorder.saw("NTF_GET_EXCHANGE_CODE_FINISH"));

  succeed(CodeCommit, R"("proplist": [{"propid": 800, "propchg": 500, "propnum": 600}])");
  // The event carries nothing. The code comes from the check before it and the authcode K9 from
  // that check's reply.
  send("EVT_GET_EXCHANGE_CODE_CONFIRM");
  EXPECT_EQ(sent(CodeCommit, "excode"), "CODE1");
  EXPECT_EQ(sent(CodeCommit, "authcode"), "K9");
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 600u);
  EXPECT_TRUE(recorder.saw("NTF_CONFIRM_EXCHANGE_CODE_FINISH"));

  fail(CodeCommit, 5, "兑换码已使用");
  send("EVT_GET_EXCHANGE_CODE_CONFIRM");
  // The first confirmation used up the stored code and authcode, so a second one cannot send them
  // again.
  EXPECT_EQ(sent(CodeCommit, "excode"), "");
  EXPECT_EQ(sent(CodeCommit, "authcode"), "");
  EXPECT_EQ(recorder.last("NTF_CONFIRM_EXCHANGE_CODE_FAILED").asString(), "兑换码已使用");
  EXPECT_FALSE(shows("兑换码已使用"));

  fail(CodeCheck, 6, "兑换码无效");
  send("EVT_GET_EXCHANGE_CODE_VERIFY", "BAD");
  // A refused check is toasted, unlike a refused confirmation, whose reason goes out only with its
  // notice.
  EXPECT_TRUE(shows("兑换码无效"));
  EXPECT_TRUE(recorder.saw("NTF_GET_EXCHANGE_CODE_FAILED"));
}

}  // namespace
