/*
 * Checks the game managers' actions against players, and the toasts that results and notices
 * produce. Actions go out as web requests and show the server's message, whether it accepts or
 * refuses. Results and notices arrive as events whose number selects the wording, and a freeze can
 * also take the player away from the table.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "records/Room.h"

namespace {

using ManagerControllerTest = ControllerFixture;

TEST_F(ManagerControllerTest, EachActionShowsTheServersOutcome) {
  struct Case {
    const char* event;
    const char* path;
  };
  const Case cases[] = {{"EVT_MANAGER_MUTE", "/gm/user/banned"},
                        {"EVT_MANAGER_FROZEN", "/gm/user/freeze"},
                        {"EVT_MANAGER_HEAD", "/gm/user/avatar"},
                        {"EVT_MANAGER_NICK", "/gm/user/nick"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    succeed(c.path, R"("userid": 42, "message": "已处理该玩家")");
    send(c.event, 42);
    EXPECT_EQ(sent(c.path, "userid"), "42");
    EXPECT_TRUE(shows("已处理该玩家"));
    EXPECT_FALSE(isWaiting());

    fail(c.path, 9, "权限不足");
    send(c.event, -2);
    // The id travels as an unsigned 64-bit number, so -2 becomes 2^64 - 2.
    EXPECT_EQ(sent(c.path, "userid"), "18446744073709551614");
    EXPECT_TRUE(shows("权限不足"));
  }
}

TEST_F(ManagerControllerTest, ResultsAndNoticesAreToasted) {
  struct Case {
    const char* event;
    Value value;
    const char* toast;
  };
  QVUSERINFO other;
  other.id = 77;
  other.nick = "阿强";
  // The notice about player 77 names him by nick, so he is seated first and his record filled in
  // afterwards.
  app->userModel->addTableUser(77, 2, 1);
  app->userModel->updateUserInfo(other);
  const Case cases[] = {
      {"RLT_PROHIBIT_CHAT", 0, "禁言成功。"},
      {"RLT_PROHIBIT_CHAT", 1, "该玩家已被禁言。"},
      {"RLT_PROHIBIT_CHAT", 2, "该玩家当前未发言，请勿恶意禁言。"},
      {"RLT_PROHIBIT_CHAT", -1, "禁言失败。"},
      {"RLT_FROZEN_ACCOUNT", 0, "冻结成功。"},
      {"RLT_FROZEN_ACCOUNT", 5, "冻结失败。"},
      {"NTF_PROHIBIT_CHAT", static_cast<int>(Me), "您的账号已被管理员禁言！"},
      {"NTF_PROHIBIT_CHAT", 77, "玩家阿强的账号已被管理员禁言！"},
      {"NTF_FROZEN_ACCOUNT", static_cast<int>(Me), "您的账号已被管理员冻结！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    send(c.event, c.value);
    EXPECT_TRUE(shows(c.toast));
    // Lets the toast go before the next case, so that each check sees its own.
    wait(3.5f);
  }
  // Another player's freeze is not announced, unlike his mute above.
  send("NTF_FROZEN_ACCOUNT", 77);
  EXPECT_FALSE(sees("冻结"));
}

TEST_F(ManagerControllerTest, AFrozenPlayerLeavesAPrivateTableBeforeItsHandStarts) {
  PKROOM privy;
  privy.roomid = 5;
  privy.roomtype = 99;
  app->roomModel->setCurrentRoom(privy);
  // With the hand under way the player gets just the usual notice. Once it is not started, the
  // same event leads to the other text, about leaving for a violation.
  app->gameModel->setStarted(true);
  send("NTF_FROZEN_ACCOUNT", static_cast<int>(Me));
  EXPECT_TRUE(shows("您的账号已被管理员冻结！"));

  // The first toast must have gone, or the check that the usual notice stays away would fail.
  wait(3.5f);
  app->gameModel->setStarted(false);
  send("NTF_FROZEN_ACCOUNT", static_cast<int>(Me));
  step(3);
  settleHttp();
  EXPECT_FALSE(sees("您的账号已被管理员冻结！"));
  EXPECT_TRUE(shows("您的账号存在作弊等违规操作已被冻结！"));
}

}  // namespace
