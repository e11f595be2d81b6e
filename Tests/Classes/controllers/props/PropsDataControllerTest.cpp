/*
 * Spends props, fetches their settings and prices, and checks what the user and prop models hold
 * after each scripted reply. Each test starts with two each of props 1007, 1008 and 1011 and with
 * game figures above zero, so that a spent card or a cleared figure can be told from one left
 * alone. Refusals come before successes in the tests, to show that a refused request takes nothing
 * from the package. Which failures the player gets to see differs by request.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/user/PropsDataModel.h"

namespace {

constexpr const char* Package = "/package";
constexpr const char* Config = "/prop/config";

class PropsDataControllerTest : public ControllerFixture {
 protected:
  PropsDataControllerTest() {
    // Scripted before the event below asks for it; the package reaches the model only through that
    // request.
    succeed(Package, R"("props": [{"id": 1007, "num": 2}, {"id": 1008, "num": 2}, {"id": 1011, "num": 2}])");
    send("NTF_GET_INT_EXP_INFO", 1);
    QVGAMEINFO game;
    game.id = Me;
    game.score = 120;
    game.win = 7;
    game.escape = 3;
    app->userModel->updateGameInfo(game);
    // Drops the events of loading the package, which would otherwise count as the test's own.
    recorder.clear();
  }

  static int64_t count(int propId) { return app->propsDataModel->getPropItemNumByPropId(propId); }
};

TEST_F(PropsDataControllerTest, AClearingCardIsSpentAndTheFiguresCleared) {
  struct Case {
    const char* event;
    const char* path;
    const char* reply;
    int propId;
    const char* family;  // Of the begin, finish and failed events.
  };
  // No reply tells how many cards are left, so the drop from 2 to 1 is worked out on the device.
  // The reply for the record is even empty: success alone clears it.
  const Case cases[] = {
      {"EVT_USE_ESCAPECLEAR_PROP", "/reset/escape", R"("escape": 0)", 1008, "NTF_USE_ESCAPE_PROP_"},
      {"EVT_USE_SCORECLEAR_PROP", "/reset/score", R"("score": 0)", 1007, "NTF_USE_SCORE_CLEAR_"},
      {"EVT_USE_RECORDCLEAR_PROP", "/reset/record", "", 1011, "NTF_USE_RECORD_CLEAR_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const std::string family = c.family;
    fail(c.path, 4, "次数不足");
    send(c.event);
    EXPECT_TRUE(recorder.saw(family + "BEGIN"));
    EXPECT_TRUE(recorder.saw(family + "FAILED"));
    EXPECT_TRUE(shows("次数不足"));
    EXPECT_EQ(count(c.propId), 2);

    recorder.clear();
    // The negative code must not fire the family's own failure event. The count is not looked at
    // here, but the 1 after the success shows that this round spent nothing either.
    fail(c.path, -3, "会话失效");
    send(c.event);
    EXPECT_FALSE(recorder.saw(family + "FAILED"));

    succeed(c.path, c.reply);
    send(c.event);
    EXPECT_EQ(recorder.last(family + "FINISH"), "清除成功，快快开始游戏吧。");
    EXPECT_EQ(count(c.propId), 1);
  }
  const QVGAMEINFO game = app->userModel->getMyGameInfo();
  // The fixture's 120 + 7 + 3 = 130 has gone down to zero once all three cards have been used.
  EXPECT_EQ(game.score + game.win + game.escape, 0);
}

TEST_F(PropsDataControllerTest, OnlyAnAskedForPackageReportsItsFailure) {
  fail(Package, 5, "稍后再试");
  // The payload tells who wants the package: with 0 a failure stays silent, with 1 it fires the
  // event and shows the message.
  send("NTF_GET_INT_EXP_INFO", 0);
  EXPECT_FALSE(recorder.saw("NTF_GET_INT_EXP_INFO_FAILED"));
  EXPECT_FALSE(sees("稍后再试"));
  send("NTF_GET_INT_EXP_INFO", 1);
  EXPECT_TRUE(recorder.saw("NTF_GET_INT_EXP_INFO_FAILED"));
  EXPECT_TRUE(shows("稍后再试"));
  // A failed fetch keeps the package that was loaded before.
  EXPECT_EQ(count(1008), 2);
}

TEST_F(PropsDataControllerTest, TheQuestionBeforeAClearingCardShowsWhatItClears) {
  succeed(Config, R"("ver": 4, "propinfolist": [{"propid": 1008, "usepropdesc": "确定清除逃跑吗？"},
      {"propid": 1007, "usepropdesc": ""}])");
  send("EVT_GET_PROP_CONFIG", 1008);
  // The 3 is the escape figure set in the fixture, put into the question; the description comes
  // from the configuration.
  EXPECT_EQ(recorder.last("EVT_USE_PROP_DIALOG"),
            Value(ValueMap{{"sprop", "您的逃跑次数： 3"}, {"sdesc", "确定清除逃跑吗？"}, {"propid", 1008}}));
  EXPECT_FALSE(isWaiting());

  recorder.clear();
  send("EVT_GET_PROP_CONFIG", 1007);
  EXPECT_FALSE(recorder.saw("EVT_USE_PROP_DIALOG"));

  // The same version keeps the entries that the device has.
  succeed(Config, R"("ver": 4, "propinfolist": [])");
  send("EVT_GET_PROP_CONFIG", 1008);
  // The version stored from the first reply goes with the next request, which lets the server
  // answer with an empty list.
  EXPECT_EQ(sent(Config, "ver"), "4");
  EXPECT_EQ(recorder.last("EVT_USE_PROP_DIALOG")["sdesc"], "确定清除逃跑吗？");
}

TEST_F(PropsDataControllerTest, APausedTimeCardStopsItsClock) {
  succeed("/timeprop/pause", R"("proplist": [1011], "pausetimes": 2)");
  send("EVT_PAUSE_PROP_TIME", 1011);
  EXPECT_TRUE(recorder.saw("NTF_PAUSE_PROP_TIME_BEGIN"));
  EXPECT_TRUE(recorder.saw("NTF_PAUSE_PROP_TIME_END"));
  // Only the props named in the reply's proplist are stopped, so 1008 runs on.
  EXPECT_TRUE(app->propsDataModel->isPropForzen(1011));
  EXPECT_FALSE(app->propsDataModel->isPropForzen(1008));
}

TEST_F(PropsDataControllerTest, AUsedPropLeavesThePackageThatTheServerSends) {
  fail("/resign", 6, "道具不足");
  send("EVT_USE_PROP", 1008);
  EXPECT_TRUE(shows("道具不足"));
  EXPECT_EQ(count(1008), 2);

  succeed("/resign", R"("props": [{"id": 1008, "num": 1}])");
  send("EVT_USE_PROP", 1008);
  EXPECT_EQ(sent("/resign", "propid"), "1008");
  EXPECT_EQ(count(1008), 1);
  // The package in the reply replaces the old one as a whole: 1007 isn't in it, so its two are
  // gone. The clearing cards, by contrast, only take one off.
  EXPECT_EQ(count(1007), 0);
}

TEST_F(PropsDataControllerTest, ThePriceListIsStoredAndItsFailuresPassUnseen) {
  fail("/prop/cost/config", 3, "稍后再试");
  // Even the payload 1, which makes a failed package fetch visible, leaves this failure unseen.
  send("EVT_PROP_COST_CONFIG", 1);
  EXPECT_FALSE(sees("稍后再试"));

  succeed("/prop/cost/config",
          R"("propinfolist": [{"propid": 1008, "usednum": 2, "isvalid": 1,
              "propconfig": [{"min": 0, "max": 1, "num": 10}, {"min": 2, "max": 9, "num": 30}]}])");
  send("EVT_PROP_COST_CONFIG", 0);
  const QVPROPCOSTCONFIG price = app->propsDataModel->getPropCostConfig(1008);
  EXPECT_EQ(price.usednum, 2);
  EXPECT_TRUE(price.isvalid);
  // Each range of uses in propconfig becomes one entry: 0 to 1 at 10, and 2 to 9 at 30.
  EXPECT_EQ(price.costs.size(), 2u);
}

}  // namespace
