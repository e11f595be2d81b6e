/*
 * Reading the sign state, signing in and making up a day are each driven by an event against a
 * canned reply, then checked through the recorded notices and the sign, user and prop models.
 * Every test starts from 1000 beans and two resign cards, so a credit, a spent card or an
 * untouched account can be told by number. The `money` of these replies is an amount to add,
 * unlike a prop total, which replaces what is held.
 */
#include <climits>

#include "Tests/support/ControllerFixture.h"
#include "models/rewards/SignModel.h"
#include "models/user/PropsDataModel.h"

namespace {

constexpr const char* Info = "/signinfo/v2";
constexpr const char* Sign = "/sign/v2";
constexpr const char* Resign = "/retroactive/v2";
constexpr int ResignCard = 1006;

class SignControllerTest : public ControllerFixture {
 protected:
  SignControllerTest() {
    app->userModel->updateMyQdou(1000);
    app->propsDataModel->setIntExpInfo({{.id = ResignCard, .num = 2}});
  }
  static uint64_t beans() { return app->userModel->getMyGameInfo().money; }
};

// Mode 1 is the read for the prompt: a limited account then gets no finish notice. Mode 0 shows
// the state even when limited. The model is filled in all three cases.
TEST_F(SignControllerTest, ALimitedAccountReadForThePromptIsStoredButNotShown) {
  struct Case {
    int mode;
    bool limited;
    bool shown;
  };
  for (const auto& [mode, limited, shown] : {Case{1, true, false}, Case{1, false, true}, Case{0, true, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode << " limited " << limited);
    recorder.clear();
    succeed(Info, std::string(R"("limitinfo": {"limit": )") + (limited ? "true" : "false") +
                      R"(, "desc": "受限"}, "signinfo": {"signdays": 4})");
    send("EVT_GET_SIGNINFO", mode);
    EXPECT_TRUE(recorder.saw("NTF_GET_SIGNINFO_BEGIN"));
    EXPECT_EQ(recorder.saw("NTF_GET_SINGINGO_FINISH"), shown);
    EXPECT_EQ(app->signModel->getSignDataInfo().signdays, 4);
    EXPECT_EQ(app->signModel->getSignDataInfo().limit, limited);
  }
}

TEST_F(SignControllerTest, SigningInCreditsTheBeansAndRereadsPropsAndMembership) {
  succeed(Sign, R"("money": 500, "signday": 5, "rewardlist": [], "signinfo": {"signdays": 5})");
  send("EVT_SIGN");
  // 1000 held plus the 500 of the reply.
  EXPECT_EQ(beans(), 1500u);
  EXPECT_EQ(app->signModel->getSignBackQdou(), 500);
  EXPECT_EQ(app->signModel->getSignDataInfo().signdays, 5);
  EXPECT_FALSE(recorder.saw("EVT_UPDATE_USER"));  // No props were given.
  EXPECT_EQ(recorder.last("NTF_GET_INT_EXP_INFO").asInt(), 1);
  EXPECT_TRUE(recorder.saw("NTF_SIGN_BEGIN"));
  EXPECT_TRUE(recorder.saw("NTF_SIGN_FINISH"));
  EXPECT_TRUE(recorder.saw("EVT_GET_MEMBER_CONFIG"));

  recorder.clear();
  // One entry in `rewardlist` is enough to have the user updated, even with no beans given.
  succeed(Sign, R"("money": 0, "rewardlist": [1006])");
  send("EVT_SIGN");
  EXPECT_TRUE(recorder.saw("EVT_UPDATE_USER"));
}

// Beans credited past the largest count leave the largest count.
TEST_F(SignControllerTest, BeansPastTheLargestCountStopThere) {
  // The amount is INT64_MAX itself. With 1000 held the sum would be 1000 past it, which an
  // unsigned count could still hold, so the cap has to be applied on purpose.
  succeed(Sign, R"("money": 9223372036854775807, "rewardlist": [])");
  send("EVT_SIGN");
  EXPECT_EQ(beans(), static_cast<uint64_t>(INT64_MAX));
}

TEST_F(SignControllerTest, AResignSpendsOneCard) {
  fail("/package", 1);  // The package as it was read again would hide the card taken.
  succeed(Resign, R"("money": 200, "rewardlist": [])");
  send("EVT_RESIGN");
  EXPECT_EQ(beans(), 1200u);
  // The reply names no card count. The drop from 2 to 1 is made locally.
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(ResignCard), 1);
  // The package was asked for once after the resign, although that request was set to fail.
  EXPECT_EQ(requestCount("/package"), 1);
  EXPECT_TRUE(recorder.saw("NTF_RESIGN_BEGIN"));
  EXPECT_TRUE(recorder.saw("NTF_RESIGN_FINISH"));
}

// A refusal toasts the reason and fires the step's failure; a common error goes to the common handling only.
TEST_F(SignControllerTest, RefusalsFireTheirFailureAndChangeNothing) {
  struct Case {
    const char* path;
    const char* event;
    const char* failed;
  };
  const Case cases[] = {{Info, "EVT_GET_SIGNINFO", "NTF_GET_SIGNINFO_FAILED"},
                        {Sign, "EVT_SIGN", "NTF_SIGN_FAILED"},
                        {Resign, "EVT_RESIGN", "NTF_RESIGN_FAILED"}};
  for (const auto& [path, event, failed] : cases) {
    SCOPED_TRACE(event);
    recorder.clear();
    fail(path, 3, "今日已签到");
    send(event, 0);
    EXPECT_TRUE(recorder.saw(failed));
    EXPECT_TRUE(shows("今日已签到"));

    // Drops the failure of code 3, which would otherwise be taken for one raised by -3.
    recorder.clear();
    fail(path, -3);
    send(event, 0);
    EXPECT_FALSE(recorder.saw(failed));
    EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
  }
  // After two refusals of each step the beans and cards are those of the constructor.
  EXPECT_EQ(beans(), 1000u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(ResignCard), 2);
  // A refusal must also end the waiting state, or the player would stay blocked.
  EXPECT_FALSE(isWaiting());
}

}  // namespace
