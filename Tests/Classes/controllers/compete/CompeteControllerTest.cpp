/*
 * Follows a competition option from its event to the begin notice, the request it needs and the
 * closing notice or failure. Option numbers select the work: some read the configuration and one
 * reads the record. The last test covers notices that arrive from the channel and the board flag,
 * which the controller translates into events for the views.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/table/CompeteModel.h"
#include "records/CompeteProgress.h"

namespace {

using testing::ElementsAre, testing::ElementsAreArray;

constexpr const char* Config = "/compete/cfg";
constexpr const char* Record = "/compete/record";

using CompeteControllerTest = ControllerFixture;

TEST_F(CompeteControllerTest, EachOptionBeginsAndAsksWhatItNeeds) {
  struct Case {
    int option;
    // Values of the begin notices in order. Option 6 announces itself and then 1; option 5
    // announces itself twice.
    std::vector<Value> begins;
    const char* path;  // Asked once, or null.
    const char* outcome;
  };
  const Case cases[] = {
      {1, {1}, Config, "NTF_COMPETE_FINISH"},
      {6, {6, 1}, Config, "NTF_COMPETE_REFRESHCONF"},
      {5, {5, 5}, Record, "NTF_COMPETE_FINISH"},
      {8, {8}, nullptr, nullptr},
  };
  succeed(Config, R"("info": [{"competeid": 3, "type": 1}, {"competeid": 4, "type": 2}])");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Option 8 has no path, so the count must not be looked up with null.
    const int earlier = c.path ? requestCount(c.path) : 0;
    recorder.clear();
    send("EVT_COMPETE_OPTION", c.option);
    EXPECT_THAT(recorder.values("NTF_COMPETE_BEGIN"), ElementsAreArray(c.begins));
    if (c.path) EXPECT_EQ(requestCount(c.path), earlier + 1);
    if (c.outcome) EXPECT_TRUE(recorder.saw(c.outcome));
    EXPECT_FALSE(recorder.saw("NTF_COMPETE_FAILED"));
  }
  // The reply lists two competitions, of types 1 and 2, and one of them is kept.
  EXPECT_EQ(app->competeModel->getInfos().size(), 1);
  EXPECT_EQ(recorder.last("NTF_COMPETE_FINISH"), Value());

  app->competeModel->setAutoJoin(true);
  send("EVT_COMPETE_OPTION", 2);
  EXPECT_FALSE(app->competeModel->getAutoJoin());
}

TEST_F(CompeteControllerTest, AFailureReachesTheViewsWithoutItsReasonForARefresh) {
  struct Case {
    int option;
    const char* path;
    int code;
    Value failed;  // An empty text lifts the views' waiting overlay and toasts nothing.
  };
  const Case cases[] = {
      {1, Config, 3, "维护中"},
      {5, Record, 3, "维护中"},
      {6, Config, 3, ""},
      {1, Config, -3, ""},  // Its dialog stays up.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "option " << c.option << ", code " << c.code);
    fail(c.path, c.code, "维护中");
    recorder.clear();
    send("EVT_COMPETE_OPTION", c.option);
    EXPECT_EQ(recorder.last("NTF_COMPETE_FAILED"), c.failed);
    // Code -3 raises the common error as well; code 3 is left to the views, and the controller
    // shows no toast for it.
    EXPECT_EQ(recorder.saw("EVT_COMMON_ERROR"), c.code < 0);
    EXPECT_FALSE(recorder.saw("NTF_COMPETE_FINISH"));
    EXPECT_FALSE(recorder.saw("NTF_COMPETE_REFRESHCONF"));
    if (c.code > 0) EXPECT_FALSE(shows("维护中"));
  }
}

TEST_F(CompeteControllerTest, TheChannelsNoticesBecomeTheViews) {
  struct Case {
    QVCOMPETESCHEDULE schedule;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {{0, 1, false, true}, {"DDZ_NTF_COMPETE_BEGIN"}},
      {{0, 1, false, false}, {}},
      {{2, 1, false, false}, {"DDZ_NTF_COMPETE_BEGIN", "NTF_COMPETE_SCHEDULE", "NTF_COMPETE_REMOVE"}},
  };
  for (const Case& c : cases) {
    app->competeModel->setSchedule(c.schedule);
    recorder.clear();
    send("EVT_COMPETE_SCHEDULE");
    std::vector<std::string> events = recorder.names();
    // The first recorded name is the event just sent, so it is removed to leave what the
    // controller added.
    events.erase(events.begin());
    EXPECT_EQ(events, c.events);
  }

  send("EVT_COMPETE_BEKICKED", 1);
  EXPECT_EQ(recorder.last("NTF_COMPETE_BEKICKED")["content"], "今日比赛己结束，明日再来吧。");
  send("EVT_COMPETE_BEKICKED", 4);
  EXPECT_EQ(recorder.last("NTF_COMPETE_BEKICKED"),
            Value(ValueMap{{"content", "比赛服务器开小差了，请稍后重试。"}, {"btntext", "我知道了"}}));

  recorder.clear();
  // The flag is consumed by the first call, which asks for option 6; the second finds it cleared
  // and asks for 1.
  app->competeModel->setBoard(true);
  send("EVT_LOCAL_COMPETE_GAME");
  send("EVT_LOCAL_COMPETE_GAME");
  EXPECT_THAT(recorder.values("EVT_COMPETE_OPTION"), ElementsAre(6, 1));
  EXPECT_FALSE(app->competeModel->getBoard());
}

}  // namespace
