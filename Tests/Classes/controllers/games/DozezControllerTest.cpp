/*
 * Exercises the Dozez events for configuration, lights, boxes and records against prepared
 * replies. The fixture loads a board and 1000 beans before each test, so tests begin with version
 * 4 stored and an empty recorder. A light goes through two stages: its reply charges the cost and
 * raises a finish notice, and the awards are credited only when that notice's reward is sent back.
 * The remaining tests check what a failure leaves behind, and that a box claim updates the box
 * configuration asked for earlier.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/Props.h"
#include "models/games/DozezModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Dozez.h"

namespace {

using engine::ValueMap;

constexpr const char* Config = "/dozez/cfg";
constexpr const char* Light = "/dozez/reward";
constexpr const char* BoxConfig = "/dozez/box/cfg";
constexpr const char* BoxReward = "/dozez/box/reward";
constexpr const char* Record = "/dozez/record";

constexpr const char* Board = R"("ver": 4, "title": "每日0点刷新", "url": "https://help", "explainurl": "https://odds",
    "benkoinfolist": [{"type": 1, "energy": 10, "boxinfolist": [{"boxid": 3, "status": 1}],
                       "propinfolist": [{"benkoid": 1, "id": 800, "num": 100, "linenum": 1}]}])";

class DozezControllerTest : public ControllerFixture {
 protected:
  // Payload 0 loads the board as a refresh. The recorder is cleared afterwards so that notices
  // from this setup can't satisfy a test's own checks.
  DozezControllerTest() {
    app->userModel->updateMyQdou(1000);
    succeed(Config, Board);
    send("EVT_DOZEZ_CONFIG", 0);
    recorder.clear();
  }
  static DozezModel& model() { return *app->dozezModel; }
  // Uses dispatch, not send, so the reply stays pending until settleHttp and a test can act while
  // the light is under way.
  static void light(int type = 1, int multiple = 2) {
    dispatch("EVT_DOZEZ_LIGHT", ValueMap{{"type", type}, {"mult", multiple}});
  }
};

TEST_F(DozezControllerTest, TheConfigurationIsStoredAndOpensOrRefreshesTheView) {
  EXPECT_EQ(model().getVersion(), 4);
  EXPECT_EQ(model().getHelpUrl(), "https://help");
  EXPECT_EQ(model().getProbabilityUrl(), "https://odds");
  EXPECT_EQ(model().getDozezTime(), "每日0点刷新");
  EXPECT_EQ(model().getEnergy(1), 10);

  // Payload 1 asks for the layer to be opened rather than updated. The waiting state has to be
  // checked before settleHttp delivers the reply, and the stored version 4 goes out with the
  // request.
  dispatch("EVT_DOZEZ_CONFIG", 1);
  EXPECT_TRUE(isWaiting());
  settleHttp();
  EXPECT_EQ(sent(Config, "ver"), "4");
  EXPECT_TRUE(recorder.saw("NTF_SHOW_DOZEZ_LAYER"));
  EXPECT_FALSE(recorder.saw("NTF_UPDATE_DOZEZ_LAYER"));
}

TEST_F(DozezControllerTest, ALightPaysItsCostAndWaitsForTheViewToCreditTheAwards) {
  // Collecting must start before the light, as the reward caught here is handed back later by
  // address.
  const auto& lights = recorder.collect<QVBENKOREWARD>("NTF_DOZEZ_LIGHT_FINISH");
  succeed(Light, R"("type": 1, "energy": 30, "timeleft": 600, "benkoid": 1, "firstlightlinenum": 1, "lightlines": 1,
                    "lightlist": [1], "boxinfolist": [{"boxid": 3, "status": 1}],
                    "costinfolist": [{"propid": 800, "propchg": -200, "propnum": 800}],
                    "awardinfolist": [{"propid": 800, "propchg": 12000, "propnum": 12800}])");
  light();
  light();  // While the first is under way.
  settleHttp();
  EXPECT_EQ(requestCount(Light), 1);
  EXPECT_EQ(sent(Light, "multiple"), "2");
  // Only the cost has been applied: 1000 - 200 = 800. The 12000 won stays out of the balance until
  // the view reports back.
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 800u);
  EXPECT_EQ(model().getEnergy(1), 30);
  EXPECT_TRUE(model().isLightDozezId(1, 1));
  ASSERT_EQ(lights.size(), 1u);
  EXPECT_TRUE(model().getBenkoing());

  // With the view hidden, the credit is also announced as text. The balance becomes 800 + 12000 =
  // 12800, and 12000 is written as 1.2万.
  model().setHidden(true);
  send("NTF_DOZEZ_REWARD_ADD", &lights[0]);
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 12800u);
  EXPECT_EQ(recorder.last("NTF_DOZEZ_HIDDEN_POP").asString(), config::getPropName(800) + "×1.2万");
}

TEST_F(DozezControllerTest, AFailedLightEndsAndAStaleOneRereadsTheConfiguration) {
  struct Case {
    int code;
    bool toasted;
    bool refreshed;
  };
  // Code 5500 rereads the configuration without showing the reason, while 9 shows the reason and
  // rereads nothing. Both must end the light, or getBenkoing would stay true.
  for (const auto& [code, toasted, refreshed] : {Case{5500, false, true}, Case{9, true, false}}) {
    SCOPED_TRACE(code);
    recorder.clear();
    fail(Light, code, "点亮失败");
    light();
    settleHttp();
    EXPECT_FALSE(model().getBenkoing());
    EXPECT_TRUE(recorder.saw("NTF_DOZEZ_LIGHT_FAILED"));
    EXPECT_EQ(shows("点亮失败"), toasted);
    EXPECT_EQ(recorder.saw("NTF_UPDATE_DOZEZ_LAYER"), refreshed);
    step(300);
  }
}

TEST_F(DozezControllerTest, ABoxConfigurationIsStoredForItsView) {
  succeed(BoxConfig, R"("title": "宝箱", "type": 1, "status": 1, "rewardlist": [{"id": 1010, "num": 2}])");
  // The reply names no box, so the boxid of 3 in the model can only come from the request.
  send("EVT_DOZEZ_BOX_CONFIG", ValueMap{{"type", 1}, {"boxid", 3}});
  EXPECT_EQ(sent(BoxConfig, "boxid"), "3");
  EXPECT_EQ(model().getDozezBoxCfg().boxid, 3);
  EXPECT_TRUE(recorder.saw("NTF_SHOW_DOZEZ_BOX_LAYER"));
}

// The configuration keeps the box that was asked for, so that a claim of it marks the open box claimed.
TEST_F(DozezControllerTest, AClaimedBoxIsMarkedAndItsRewardsShown) {
  fail("/package", 1);  // A prop not held yet has the package read again, which would hide what the claim wrote.
  succeed(BoxConfig, R"("type": 1, "status": 1)");
  send("EVT_DOZEZ_BOX_CONFIG", ValueMap{{"type", 1}, {"boxid", 3}});
  struct Case {
    const char* rewards;
    bool shown;
  };
  // An empty reward list opens no reward layer, yet the claim still counts and
  // NTF_DOZEZ_BOX_REWARD still goes out.
  const Case cases[] = {{R"([{"propid": 1010, "propchg": 4, "propnum": 4}])", true}, {"[]", false}};
  for (const auto& [rewards, shown] : cases) {
    SCOPED_TRACE(rewards);
    recorder.clear();
    succeed(
        BoxReward,
        std::string(R"("type": 1, "energy": 5, "boxinfolist": [{"boxid": 3, "status": 1}], "rewardlist": )") + rewards);
    send("EVT_DOZEZ_BOX_REWARD", ValueMap{{"type", 1}, {"mult", 2}, {"boxid", 3}});
    EXPECT_EQ(sent(BoxReward, "boxid"), "3");
    EXPECT_EQ(sent(BoxReward, "multiple"), "2");
    // The board entry in the reply says status 1, but the open box's own configuration moves to 2,
    // the claimed state. Its multiple is taken from the request, as the reply has none.
    EXPECT_EQ(model().getDozezBoxCfg().status, 2);
    EXPECT_EQ(model().getDozezBoxCfg().multiple, 2);
    EXPECT_EQ(model().getEnergy(1), 5);
    EXPECT_EQ(recorder.saw("NTF_SHOW_DOZEZ_REWARD_LAYER"), shown);
    EXPECT_TRUE(recorder.saw("NTF_DOZEZ_BOX_REWARD"));
  }
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 4);
}

TEST_F(DozezControllerTest, RefusalsShowTheReason) {
  struct Case {
    const char* path;
    const char* event;
    engine::Payload payload;
    const char* done;
  };
  // Each row pairs a request with the payload its event takes and the notice that only a success
  // would send.
  const Case cases[] = {
      {Config, "EVT_DOZEZ_CONFIG", 1, "NTF_SHOW_DOZEZ_LAYER"},
      {BoxConfig, "EVT_DOZEZ_BOX_CONFIG", ValueMap{{"type", 1}, {"boxid", 3}}, "NTF_SHOW_DOZEZ_BOX_LAYER"},
      {BoxReward, "EVT_DOZEZ_BOX_REWARD", ValueMap{{"type", 1}, {"mult", 1}, {"boxid", 3}}, "NTF_DOZEZ_BOX_REWARD"},
      {Record, "EVT_DOZEZ_RECORD", {}, "NTF_SHOW_DOZEZ_RECORD_LAYER"}};
  for (const auto& [path, event, payload, done] : cases) {
    SCOPED_TRACE(event);
    recorder.clear();
    fail(path, 4, "活动未开启");
    send(event, payload);
    EXPECT_TRUE(shows("活动未开启"));
    EXPECT_FALSE(recorder.saw(done));
    EXPECT_FALSE(isWaiting());
    // The reason is the same text in every row, so the toast must be gone before the next row
    // looks for its own.
    step(300);
  }
  succeed(Record, R"("record": [{"createtime": "12-28", "cost": "200豆", "award": "1万豆"}])");
  send("EVT_DOZEZ_RECORD");
  EXPECT_EQ(model().getDozezRecords().size(), 1u);
}

}  // namespace
