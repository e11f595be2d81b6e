/*
 * Tests the Mammon events for configuration, deposit, draw and records. The fixture stores two
 * grades, a deposit of 2000 and 1000 beans, using up one configuration request that later counts
 * include. A draw's reply names only an award number, which is looked up in the stored
 * configuration; beans are credited once the animation time has passed. Failures depend on the
 * mode the configuration was asked in and, for a draw, on the code.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/Props.h"
#include "models/games/MammonModel.h"
#include "records/Mammon.h"

namespace {

constexpr const char* Config = "/mammon/cfg";
constexpr const char* Deposit = "/mammon/deposit";
constexpr const char* Draw = "/mammon/draw";
constexpr const char* Record = "/mammon/record";

// Award 1 is 12000 beans, award 2 a set of two props.
constexpr const char* Grades = R"("ver": 3, "url": "https://help", "depositmoney": 2000,
    "grades": [{"type": 1, "cost": 3000, "awards": [1, 2]}, {"type": 2, "cost": 1000, "awards": [1]}],
    "awards": [{"seq": 1, "award": [{"id": "800", "num": 12000}]},
               {"seq": 2, "award": [{"id": "1010", "num": 1}, {"id": "1001", "num": 1}]}])";

class MammonControllerTest : public ControllerFixture {
 protected:
  MammonControllerTest() {
    app->userModel->updateMyQdou(1000);
    succeed(Config, Grades);
    send("EVT_MAMMON_CONFIG", 2);
    recorder.clear();
  }
  static MammonModel& model() { return *app->mammonModel; }
  // Takes a position in the list, not a grade type: position 0 holds type 1. The deposit arrives
  // once in the reply but is kept on each grade.
  static int deposit(size_t grade) { return model().getConfigs().at(grade).depositmoney; }
};

TEST_F(MammonControllerTest, TheConfigurationOpensTheDialogOrRefreshesIt) {
  EXPECT_EQ(model().getConfigVersion(), 3);
  EXPECT_TRUE(model().getMammonFunctionOpen());
  EXPECT_EQ(deposit(0), 2000);

  send("EVT_MAMMON_CONFIG");
  EXPECT_EQ(sent(Config, "ver"), "3");
  EXPECT_TRUE(recorder.saw("NTF_MAMMON_BUTTON_SHOW"));
  EXPECT_TRUE(recorder.saw("NTF_MAMMON_DIALOG_SHOW"));

  recorder.clear();
  // Payload 0 refreshes the items in place, while the event without a payload opens the dialog.
  send("EVT_MAMMON_CONFIG", 0);
  EXPECT_TRUE(recorder.saw("NTF_MAMMON_UPDATE_ITEM"));
  EXPECT_FALSE(recorder.saw("NTF_MAMMON_DIALOG_SHOW"));
}

TEST_F(MammonControllerTest, AnAskWhileTheConfigurationIsOnItsWayIsTurnedAway) {
  // Dispatch leaves the first request unanswered, so the second meets it still pending and gets a
  // toast instead of a request.
  dispatch("EVT_MAMMON_CONFIG");
  dispatch("EVT_MAMMON_CONFIG");
  EXPECT_TRUE(shows("数据请求中，请稍后！"));
  settleHttp();
  EXPECT_EQ(requestCount(Config), 2);  // With the fixture's own.
}

TEST_F(MammonControllerTest, ConfigurationFailuresByMode) {
  // Mode 0 fails quietly: no error is raised, and even 3020 leaves the function open. These checks
  // must come before mode 1, which changes both.
  fail(Config, -3);
  send("EVT_MAMMON_CONFIG", 0);
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
  fail(Config, 3020, "活动已结束");
  send("EVT_MAMMON_CONFIG", 0);
  EXPECT_TRUE(model().getMammonFunctionOpen());

  // In mode 1, code 3020 closes the function without showing its reason, and -3 now raises the
  // common error.
  send("EVT_MAMMON_CONFIG", 1);
  EXPECT_FALSE(model().getMammonFunctionOpen());
  EXPECT_FALSE(shows("活动已结束"));
  fail(Config, -3);
  send("EVT_MAMMON_CONFIG", 1);
  EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
}

TEST_F(MammonControllerTest, ADepositSetsTheBalancesAndTellsWhenLessWasTaken) {
  succeed(Deposit, R"("depositmoney": 5000, "winmoney": 8000, "totaldepositmoney": 7000, "money": 6000)");
  // The player won 8000 but the reply takes only 5000, and that shortfall triggers the tip. The
  // total is 2000 + 5000 = 7000 for both grades, and the bean balance is set to the reply's 6000.
  const QVMAMMONDEPOSIT win{.roomid = 7, .winmoney = 8000};
  send("EVT_MAMMON_DEPOSIT", &win);
  EXPECT_EQ(sent(Deposit, "winmoney"), "8000");
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 6000u);
  EXPECT_EQ(deposit(0), 7000);
  EXPECT_EQ(deposit(1), 7000);
  EXPECT_EQ(recorder.last("NTF_MAMMON_DEPOSIT_UPDATE").asInt(), 5000);
  EXPECT_EQ(recorder.last("NTF_MAMMON_DEPOSIT_TIP").asString(), "为保证继续游戏，本次拜财神只有5000豆转化为银票存入");

  fail(Deposit, 6, "余额不足");
  send("EVT_MAMMON_DEPOSIT", &win);
  EXPECT_TRUE(shows("余额不足"));
}

TEST_F(MammonControllerTest, ADrawPaysFromTheDepositAndCreditsBeansAfterTheAnimation) {
  succeed(Draw, R"("awards": 1, "cost": 3000)");
  // The flag is already up when the first draw goes out, so it can't be what turns the second
  // away; the request under way does that.
  model().setMammonning(true);
  dispatch("EVT_MAMMON_DRAW", 1);
  dispatch("EVT_MAMMON_DRAW", 1);
  settleHttp();
  EXPECT_EQ(requestCount(Draw), 1);
  EXPECT_EQ(sent(Draw, "grade"), "1");
  // The cost of 3000 exceeds the 2000 deposited, and the deposit ends at 0 rather than -1000.
  EXPECT_EQ(deposit(0), 0);
  EXPECT_TRUE(recorder.saw("NTF_MAMMON_START_DRAW"));
  EXPECT_FALSE(recorder.saw("NTF_MAMMON_HIDE"));

  // Waits out the animation. Award 1 then adds its 12000 to the untouched 1000 beans, giving
  // 13000, and the hide notice carries the award text.
  wait(8.2f);
  EXPECT_FALSE(model().getMammonning());
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 13000u);
  EXPECT_EQ(recorder.last("NTF_MAMMON_HIDE").asString(), config::getPropName(800) + "×1.2万");
  EXPECT_EQ(recorder.last("NTF_GET_INT_EXP_INFO").asInt(), 1);
}

TEST_F(MammonControllerTest, AnAwardOfSeveralPropsCreditsNoBeans) {
  succeed(Draw, R"("awards": 2, "cost": 1000)");
  send("EVT_MAMMON_DRAW", 1);
  wait(8.2f);
  // The cost comes out of the deposit, so the beans stay at 1000. A set is announced under one
  // name, with a Latin x instead of the × used for beans.
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1000u);
  EXPECT_EQ(recorder.last("NTF_MAMMON_HIDE").asString(), "表情包x1");
}

TEST_F(MammonControllerTest, AFailedDrawEndsItAndAStaleOneRereadsTheConfiguration) {
  struct Case {
    int code;
    int configs;
  };
  // Counts include the fixture's request and add up across rows, so code 7, which rereads nothing,
  // has to run before 3033.
  for (const auto& [code, configs] : {Case{7, 1}, Case{3033, 2}}) {
    SCOPED_TRACE(code);
    model().setMammonning(true);
    fail(Draw, code, "财神不在");
    send("EVT_MAMMON_DRAW", 1);
    EXPECT_FALSE(model().getMammonning());
    EXPECT_TRUE(shows("财神不在"));
    EXPECT_EQ(requestCount(Config), configs);
    step(300);
  }
  // Neither failed draw costs anything, so the deposit is as it was.
  EXPECT_EQ(deposit(0), 2000);
}

TEST_F(MammonControllerTest, TheRecordsAreStored) {
  succeed(Record, R"("record": [{"num": 2, "type": 1, "depositmoney": 3000, "time": "12-28",
                                 "awardinfo": [{"propid": 800, "propnum": 12000}]}])");
  send("EVT_MAMMON_RECORD");
  ASSERT_EQ(model().getMammonRecordInfo().size(), 1u);
  EXPECT_TRUE(recorder.saw("NTF_MAMMON_RECORD"));
}

}  // namespace
