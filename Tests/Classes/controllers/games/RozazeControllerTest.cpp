/*
 * Tests the Rozaze events for configuration, draws and records. The fixture places an online
 * player outside a game with 1500 beans and loads one grade and two awards. A draw charges its
 * cost when the reply arrives and holds back the win until the view reports it shown, or until six
 * seconds pass without a report. Other tests cover costs paid in tickets, refusals that depend on
 * whether a game is running, and offline players, who are sent to log in before any request is
 * made.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/Props.h"
#include "models/games/RozazeModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"

namespace {

using engine::ValueMap;

constexpr const char* Config = "/rozaze/cfg";
constexpr const char* Draw = "/rozaze/pa";
constexpr const char* Record = "/rozaze/record";

constexpr const char* Grades = R"("ver": 5, "url": "https://odds",
    "grades": [{"type": 4, "cost": {"id": 2002, "num": 2}, "awards": [1, 2], "multiple": [1, 2, 5]}],
    "awards": [{"seq": 1, "id": 800, "num": 12500}, {"seq": 2, "id": 1010, "num": 400}])";

// Seq 1 drawn twice: 25000 beans, which make the balance 26000.
constexpr const char* BeansWon = R"("awards": 1, "multiple": 2, "cost": {"id": 800, "num": 500},
    "props": [{"propid": 800, "propnum": 26000}])";

class RozazeControllerTest : public ControllerFixture {
 protected:
  RozazeControllerTest() {
    app->remoteModel->setOnline(true);
    app->gameModel->setInGame(false);
    app->userModel->updateMyQdou(1500);
    succeed(Config, Grades);
    send("EVT_ROZAZE_CONFIG");
    recorder.clear();
  }
  static RozazeModel& model() { return *app->rozazeModel; }
  static uint64_t beans() { return app->userModel->getMyGameInfo().money; }
  void draw(int grade = 4, int multiple = 2) {
    send("EVT_ROZAZE_ROZAZE", ValueMap{{"type", grade}, {"mult", multiple}});
  }
};

TEST_F(RozazeControllerTest, TheConfigurationIsStoredAndOpensTheView) {
  EXPECT_EQ(model().getConfigVersion(), 5);
  EXPECT_EQ(model().getRozazeItem(2).num, 400);
  send("EVT_ROZAZE_CONFIG");
  EXPECT_EQ(sent(Config, "ver"), "5");
  EXPECT_TRUE(recorder.saw("NTF_ROZAZE_OPEN"));
}

TEST_F(RozazeControllerTest, TheCostIsTakenAtOnceAndTheWinWhenTheViewHasShownIt) {
  succeed(Draw, BeansWon);
  draw();
  EXPECT_EQ(sent(Draw, "multiple"), "2");
  // Only the cost is applied so far: 1500 - 500 = 1000, even though the reply already holds the
  // final balance of 26000.
  EXPECT_EQ(beans(), 1000u);
  const engine::Value result = recorder.last("NTF_ROZAZE_ROZAZE");
  EXPECT_EQ(result["code"].asInt(), 0);
  EXPECT_EQ(result["seq"].asInt(), 1);
  EXPECT_EQ(result["mul"].asInt(), 2);
  EXPECT_TRUE(model().isPapaling());

  // Three seconds is inside the six second limit, so it is the view's report that credits the win
  // here.
  wait(3);
  send("NTF_ROZAZE_ADD");
  EXPECT_EQ(beans(), 26000u);
  EXPECT_FALSE(model().isPapaling());
  EXPECT_FALSE(recorder.saw("NTF_HIDDEN_ROZAZE"));  // The view shows it.

  // The balance is changed so that a second credit would show, as it would set 26000 again. The
  // wait brings the total to seven seconds, so both the timer and the repeated report are ruled
  // out.
  app->userModel->updateMyQdou(100);
  wait(4);
  send("NTF_ROZAZE_ADD");
  EXPECT_EQ(beans(), 100u);  // Credited once only.
}

TEST_F(RozazeControllerTest, AWinTheViewNeverReportsIsCreditedAndAnnouncedAfterSixSeconds) {
  struct Case {
    const char* reply;
    std::string text;
  };
  // Texts multiply the award's num by the multiple: 12500 × 2 = 25000 is written 2.5万, while 400 ×
  // 2 = 800 stays below 10000 and is written out.
  const Case cases[] = {
      {BeansWon, config::getPropName(800) + "×2.5万"},
      {R"("awards": 2, "multiple": 2, "props": [{"propid": 1010, "propnum": 9}])", config::getPropName(1010) + "×800"}};
  for (const auto& [reply, text] : cases) {
    SCOPED_TRACE(text);
    succeed(Draw, reply);
    draw();
    // The two waits sit on either side of the limit, at 5.5 and 6.5 seconds.
    wait(5.5f);
    EXPECT_FALSE(recorder.saw("NTF_HIDDEN_ROZAZE"));
    wait(1);
    EXPECT_EQ(recorder.last("NTF_HIDDEN_ROZAZE").asString(), text);
    recorder.clear();
  }
  // The second draw has no cost, so the beans remain as the first left them. The prop count is the
  // reply's total of 9, not the 800 announced.
  EXPECT_EQ(beans(), 26000u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 9);
}

TEST_F(RozazeControllerTest, ASilverTicketDrawTakesTicketsNotBeans) {
  // Five tickets are held to begin with, and the cost of 2 leaves 3.
  app->propsDataModel->setIntExpInfo({{.id = 2002, .num = 5}});
  succeed(Draw, R"("awards": 2, "multiple": 1, "cost": {"id": 2002, "num": 2})");
  draw(4, 1);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(2002), 3);
  EXPECT_EQ(beans(), 1500u);
}

TEST_F(RozazeControllerTest, ARefusedDrawIsToldByWhereThePlayerIs) {
  struct Case {
    bool inGame;
    int code;
    bool tip;
    bool toast;
  };
  // Code 1604 opens a tip dialog outside a game and shows nothing inside one, while 1605 and 1612
  // show the reason as a toast.
  const Case cases[] = {
      {false, 1605, false, true}, {false, 1604, true, false}, {true, 1604, false, false}, {true, 1612, false, true}};
  for (const auto& [inGame, code, tip, toast] : cases) {
    SCOPED_TRACE(testing::Message() << code << (inGame ? " in a game" : ""));
    recorder.clear();
    app->gameModel->setInGame(inGame);
    fail(Draw, code, "转转乐暂停");
    draw();
    // The view gets the code in every case, even when the player is told nothing, so that it can
    // end its draw.
    EXPECT_EQ(recorder.last("NTF_ROZAZE_ROZAZE")["code"].asInt(), code);
    EXPECT_FALSE(model().isPapaling());
    EXPECT_EQ(recorder.saw("NTF_SHOW_TIP_DIALOG"), tip);
    if (tip) EXPECT_EQ(recorder.last("NTF_SHOW_TIP_DIALOG").asInt(), 17);
    EXPECT_EQ(shows("转转乐暂停"), toast);
    // The second row denies a toast whose text the first row has just shown, so that one must
    // disappear first.
    step(300);
  }
  EXPECT_EQ(beans(), 1500u);
}

TEST_F(RozazeControllerTest, APlayerOfflineIsAskedToLogIn) {
  app->remoteModel->setOnline(false);
  for (const char* event : {"EVT_ROZAZE_ROZAZE", "EVT_ROZAZE_AUTO", "EVT_ROZAZE_RECORD", "EVT_ROZAZE_CONFIG"}) {
    SCOPED_TRACE(event);
    recorder.clear();
    send(event, ValueMap{{"type", 4}, {"mult", 1}});
    // Asking for the configuration closes no view, unlike the other three events. The std::string
    // makes this a comparison of text, not of pointers.
    EXPECT_EQ(recorder.saw("NTF_ROZAZE_CLOSE"), std::string(event) != "EVT_ROZAZE_CONFIG");
    EXPECT_EQ(recorder.last("NTF_SHOW_FEEDBACK_DIALOG").asInt(), 0);
  }
  EXPECT_EQ(requestCount(Draw) + requestCount(Record), 0);
  // The one request counted is the fixture's, made while the player was still online.
  EXPECT_EQ(requestCount(Config), 1);
}

TEST_F(RozazeControllerTest, TheRecordsAreStored) {
  succeed(Record, R"("record": [{"time": "12-28", "cost": "2银票", "awards": "2.5万豆"}])");
  send("EVT_ROZAZE_RECORD");
  ASSERT_EQ(model().getRecords().size(), 1u);
  EXPECT_TRUE(recorder.saw("NTF_ROZAZE_RECORD"));
  fail(Record, 3, "稍后再试");
  send("EVT_ROZAZE_RECORD");
  EXPECT_TRUE(shows("稍后再试"));
}

}  // namespace
