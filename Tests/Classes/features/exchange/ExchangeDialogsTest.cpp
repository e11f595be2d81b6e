/*
 * Exercises the dialogs of the ticket exchange: confirming an exchange, the way out when tickets
 * run short, and the success notice that leads to the order. Each test fills the models first,
 * then creates and shows a dialog, waits for it to open and taps it by its visible words. What a
 * dialog did is read from the recorder, which keeps the names and payloads of the events sent. The
 * parameterised part at the end opens the same dialogs in three window shapes and checks that
 * their frame fits.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/exchange/ExchangeDialogs.h"
#include "models/shop/ExchangeModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Task.h"

namespace {

// Cost type 1 is priced in exchange tickets, which is why the dialog reads this cost as "兑换券".
// Tests vary only cost, stock and the unlimited flag.
EXCHANGECONFIG goods(int cost, int left, bool unlimited = false) {
  return {.goodsid = "t1008",
          .goodsname = "逃跑清除擦",
          .goodsdesc = "可将逃跑次数清零。",
          .costtype = 1,
          .costamount = cost,
          .countleft = left,
          .goodstype = 1,
          .unlimited = unlimited};
}

class ExchangeDialogsTest : public ViewFixture {
 protected:
  // Replaces the held count instead of adding to it: 30 and then 29 leaves 29. Call it before the
  // dialog is created, as the tests here do.
  static void holdTickets(int64_t count) { app->propsDataModel->updatePropInfo(prop::ExchangeTicket, count); }
};

// Tickets equal to the cost are enough; one less goes the not-enough way and never reaches the server.
TEST_F(ExchangeDialogsTest, TheTicketDialogExchangesOnlyWithEnoughTickets) {
  struct Case {
    int64_t held;
    const char* sent;
    const char* notSent;
  };
  for (const Case& c : {Case{30, "EVT_EXCHANG_TICKET", "SHOW_FEENOTENOUGH_DIALOG"},
                        Case{29, "SHOW_FEENOTENOUGH_DIALOG", "EVT_EXCHANG_TICKET"}}) {
    // The recorder lives through both rounds. Without clearing, the exchange sent in the 30-ticket
    // round would fail the "not sent" check of the 29-ticket round.
    recorder.clear();
    holdTickets(c.held);
    show(ExchangeTicketDialog::create(goods(30, 4)));
    wait(0.4f);
    EXPECT_TRUE(shows("所需兑换券：30"));
    // int64_t is not long long on every platform, while %lld demands exactly that, hence the cast.
    EXPECT_TRUE(shows(str_format("拥有兑换券：%lld", static_cast<long long>(c.held))));
    EXPECT_TRUE(shows("可将逃跑次数清零。"));
    tap("继续兑换");
    EXPECT_EQ(recorder.count(c.sent), 1) << c.held;
    EXPECT_FALSE(recorder.saw(c.notSent)) << c.held;
    // Both outcomes close the dialog, so the next round finds a single "继续兑换" button.
    EXPECT_FALSE(sees("继续兑换"));
  }
  // The loop ended with 29 tickets, so the count goes back to 30 before the payload, the good's
  // id, is checked.
  holdTickets(30);
  show(ExchangeTicketDialog::create(goods(30, 4)));
  wait(0.4f);
  tap("继续兑换");
  EXPECT_EQ(recorder.last("EVT_EXCHANG_TICKET").asString(), "t1008");
}

TEST_F(ExchangeDialogsTest, ASoldOutGoodOffersNoExchangeUnlessUnlimited) {
  // Far more tickets than the cost of 30, so that stock is the one thing that can stop the
  // exchange.
  holdTickets(100);
  show(ExchangeTicketDialog::create(goods(30, 0)));
  wait(0.4f);
  tap("已兑完");
  EXPECT_FALSE(recorder.saw("EVT_EXCHANG_TICKET"));
  EXPECT_TRUE(sees("已兑完"));
  // The press on "已兑完" left the dialog open; the back key has to remove it before the second one
  // is shown.
  press(engine::Key::Back);
  EXPECT_FALSE(sees("已兑完"));

  // The same stock of 0, but the unlimited flag outweighs it and the normal button returns.
  show(ExchangeTicketDialog::create(goods(30, 0, true)));
  wait(0.4f);
  tap("继续兑换");
  EXPECT_TRUE(recorder.saw("EVT_EXCHANG_TICKET"));
}

TEST_F(ExchangeDialogsTest, GoingToTheTasksClosesTheCentre) {
  // The list is bound before the tap and read after it, because it fills as the events arrive.
  const auto& tasks = recorder.collect<QVTASKDATA>("EVT_TASK");
  show(FeeNotEnoughDialog::create());
  wait(0.4f);
  EXPECT_TRUE(shows("兑换券不足"));
  tap("前往任务");
  ASSERT_EQ(tasks.size(), 1U);
  EXPECT_EQ(tasks[0].kind, QVTASKDATA::kGameTasks);
  EXPECT_TRUE(tasks[0].value.asBool());
  // Comparing the whole list also fixes the order: the tasks are asked for first, then the centre
  // is told to close, and nothing else is sent.
  EXPECT_EQ(recorder.names(), (std::vector<std::string>{"EVT_TASK", "NTF_EXCHANGE_BACK"}));
  EXPECT_FALSE(sees("兑换券不足"));
}

// The hint follows the goods' type, and the button the order's page: its web page when it has one, else its detail.
TEST_F(ExchangeDialogsTest, TheSuccessDialogLeadsToTheOrder) {
  // An empty url means that the order has no web page, and an empty hint that no hint is looked
  // for.
  struct Case {
    int goodstype;
    const char* url;
    const char* hint;
    const char* sent;
  };
  for (const Case& c :
       {Case{1, "", "", "EVT_EXCHANGE_DETAIL"},
        Case{2, "http://127.0.0.1/exchange/details.html", "您需要完善信息后才可进行后续操作", "NTF_SHOW_WEBVIEW"},
        Case{3, "", "请点击下方按钮查看详细使用方法", "EVT_EXCHANGE_DETAIL"}}) {
    recorder.clear();
    app->exchangeModel->setTicketDeliverInfo(
        {.orderid = "7-1", .status = 4, .goodstype = c.goodstype, .goodsname = "影音会员兑换码", .url = c.url});
    show(ExchangeSuccessDialog::create());
    app->exchangeModel->setTicketDeliverInfo({});  // An open dialog keeps what it read.
    wait(0.4f);
    EXPECT_TRUE(shows("恭喜成功兑换“影音会员兑换码”"));
    if (*c.hint != '\0') EXPECT_TRUE(shows(c.hint)) << c.goodstype;
    // Type 2 must not show the words of type 3, and types 1 and 3 must not show those of type 2.
    EXPECT_FALSE(sees(c.goodstype == 2 ? "请点击下方按钮查看详细使用方法" : "您需要完善信息后才可进行后续操作"));
    shot(str_format("exchange_success_%d", c.goodstype));
    tap("查看详情");
    // Stops here if the expected event did not come, since the payload checks below would have
    // nothing to read.
    ASSERT_EQ(recorder.names(), std::vector<std::string>{c.sent}) << c.goodstype;
    // The two ways carry different payloads: the detail request is the bare order id, the web view
    // gets a map with the address under "url".
    if (*c.url == '\0') EXPECT_EQ(recorder.last(c.sent).asString(), "7-1");
    if (*c.url != '\0') EXPECT_EQ(recorder.last(c.sent)["url"].asString(), c.url);
    EXPECT_FALSE(sees("兑换成功"));
  }
}

TEST_F(ExchangeDialogsTest, ATouchOutsideTheBoxClosesIt) {
  show(FeeNotEnoughDialog::create());
  wait(0.4f);
  // A touch on the text lies inside the box and must not close it; the point (5, 5) further down
  // is in the window's corner, outside the box.
  tap("可以获取大量兑换券。");
  EXPECT_TRUE(sees("兑换券不足"));
  tap(Vec2(5, 5));
  EXPECT_FALSE(sees("兑换券不足"));
  EXPECT_TRUE(recorder.names().empty());
}

}  // namespace

namespace {

// The size goes to the base fixture's constructor, so the window has its shape before the test
// body creates a dialog.
struct ExchangeWindows : ViewFixture, testing::WithParamInterface<Size> {
  ExchangeWindows() : ViewFixture(GetParam()) {}
};

TEST_P(ExchangeWindows, EveryDialogStandsInsideTheWindow) {
  const Rect window{{0, 0}, win::sizeDevice};
  app->exchangeModel->setTicketDeliverInfo({.orderid = "1", .status = 2, .goodstype = 2, .goodsname = "30元话费"});
  // Functions rather than ready nodes, so that each dialog is created in its own round, after the
  // order has been put in the model.
  const std::pair<const char*, std::function<Node*()>> dialogs[] = {
      {"ticket", [] { return ExchangeTicketDialog::create(goods(300, 5)); }},
      {"notenough", [] { return FeeNotEnoughDialog::create(); }},
      {"success", [] { return ExchangeSuccessDialog::create(); }},
  };
  for (const auto& [name, open] : dialogs) {
    SCOPED_TRACE(name);
    const RefPtr<Node> shown = show(open());
    wait(0.5f);
    // The width tells the shots apart; the height could not, since two of the sizes share 1080.
    shot(str_format("exchange-%s-%.0f", name, GetParam().width));
    const Node* frame = find("bg/dg_bg.png");
    ASSERT_NE(frame, nullptr);
    const Rect bounds = frame->worldBounds();
    // For an upright rectangle two opposite corners inside the window put the whole frame inside.
    EXPECT_TRUE(window.contains(bounds.origin) &&
                window.contains(bounds.origin + Vec2(bounds.size.width, bounds.size.height)));
    // Every dialog uses the same frame picture, so a dialog left behind could be the one that the
    // next round's find() returns.
    shown->removeFromParent();
  }
}

// Three shapes from narrow to wide: 4:3, 16:9 and 19.5:9.
INSTANTIATE_TEST_SUITE_P(Windows, ExchangeWindows,
                         testing::Values(Size(1024, 768), Size(1920, 1080), Size(2340, 1080)));

}  // namespace
