/*
 * Checks how the user events turn into server requests and notices. Ids announced by EVT_NEW_USER
 * gather for a few steps and then go out as one batch, so runBatches first steps the app and then
 * settles the replies. The remaining tests follow single pages, whose argument decides between a
 * record and a configuration, or between fetching and opening.
 */
#include "Tests/support/ControllerFixture.h"

namespace {

class UserControllerTest : public ControllerFixture {
 protected:
  void runBatches() {
    step(4);
    settleHttp();
  }

  std::string lastForm(const std::string& path) const { return server.requests(path).back().form(); }
};

TEST_F(UserControllerTest, ABurstOfUsersMakesOneRequestOfEachKind) {
  // The reply to /userinfo carries no mobile, so the number must survive the merge of the new coin
  // value.
  app->userModel->updateUserInfo({.id = Me, .mobile = "13800138000"});
  app->userModel->addTableUser(41, 1, UserValueGroup::Player);
  succeed("/userinfo", R"("users": [{"id": 41, "nick": "对家"}, {"id": 10001, "coin": 9}])");
  succeed("/gameinfo", R"("users": [{"id": 41, "money": 300}])");
  for (const uint64_t id : {uint64_t{41}, Me, uint64_t{41}}) dispatch("EVT_NEW_USER", id);
  runBatches();

  EXPECT_EQ(requestCount("/userinfo"), 1);
  EXPECT_EQ(requestCount("/gameinfo"), 1);
  // 41 was asked for twice but appears once, in the order of first asking.
  EXPECT_EQ(lastForm("/userinfo"), "u=41&u=10001");
  EXPECT_EQ(app->userModel->getDisplayedInfo(41).nick, "对家");
  EXPECT_EQ(app->userModel->getDisplayedInfo(41).money, 300);
  EXPECT_EQ(app->userModel->getMyUserInfo().coin, 9);
  EXPECT_EQ(app->userModel->getMyUserInfo().mobile, "13800138000");
}

TEST_F(UserControllerTest, LatecomersFollowASuccessAtOnceButWaitAfterAFailure) {
  for (const int code : {0, 5}) {
    const int earlier = requestCount("/userinfo");
    fail("/userinfo", code);
    // Keeps the request for 41 in flight while 42 is announced. After code 0 the request for 42
    // follows at once, 2 in all; after code 5 it waits, so 1.
    server.hold("/userinfo");
    dispatch("EVT_NEW_USER", 41);
    step(4);
    dispatch("EVT_NEW_USER", 42);
    step(4);
    server.release("/userinfo");
    runBatches();
    EXPECT_EQ(requestCount("/userinfo") - earlier, code == 0 ? 2 : 1);
  }
  dispatch("EVT_UPDATE_MY_COIN");
  runBatches();
  // 42 was still waiting from the failed round and leaves with the player's own id; 41 is not
  // asked for again.
  EXPECT_EQ(lastForm("/userinfo"), "u=42&u=10001");
}

TEST_F(UserControllerTest, EachPageAnswersUnderItsOwnEvent) {
  const auto& records = recorder.collect<QVCREDITRECORD>("NTF_CREDIT_RECORD");
  succeed("/credit/record", R"("creditdesc": "良好")");
  send("EVT_CREDIT", 2);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].creditdesc, "良好");
  EXPECT_FALSE(recorder.saw("NTF_CREDIT_CONFIG"));
  send("EVT_CREDIT", 1);
  EXPECT_TRUE(recorder.saw("NTF_CREDIT_CONFIG"));
  send("EVT_RECORD_GAMEINFO");
  EXPECT_TRUE(recorder.saw("NTF_RECORD_DIALOG"));

  fail("/nameplate/info", 3, "没有铭牌");
  dispatch("EVT_NAMEPLATE_INFO", 0);
  EXPECT_FALSE(isWaiting());
  settleHttp();
  EXPECT_TRUE(shows("没有铭牌"));
}

TEST_F(UserControllerTest, TheAddressPageIsFetchedSilentlyAndThenOpenedFromMemory) {
  succeed("/address/cfg", R"("url": "https://example.com/address")");
  send("EVT_ADDRESS_CFG", 0);
  EXPECT_FALSE(recorder.saw("NTF_SHOW_WEBVIEW"));
  send("EVT_ADDRESS_CFG", 1);
  EXPECT_EQ(recorder.last("NTF_SHOW_WEBVIEW")["url"], "https://example.com/address");
  EXPECT_EQ(requestCount("/address/cfg"), 1);
}

}  // namespace
