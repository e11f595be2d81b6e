/*
 * Runs the remote configuration against a local HTTP server, from the scrambled answer to the
 * profile switches that depend on it. A launch restarts the app, so a value that survives into the
 * next launch must have come from storage. The singleton `AppOnlineVars` outlives these restarts
 * and has to be pointed at the new app's parameters before it asks.
 */
#include "Engine/core/Base64.h"
#include "Engine/core/ValueFormats.h"
#include "Tests/support/AppFixture.h"
#include "Tests/support/LoopbackHttpServer.h"
#include "config/OnlineParams.h"
#include "config/Profile.h"
#include "config/Settings.h"
#include "models/user/UserModel.h"

namespace {

constexpr const char* Path = "/remoteconfig";
constexpr const char* Unchanged = R"({"code":1})";

class RemoteConfiguration : public AppFixture {
 protected:
  RemoteConfiguration() {
    settings::set("server_host", server.url());
    settings::set("channel_type", "abc");
    settings::set("config_key", "aBcDeFgH");
  }
  // The singleton lives on after the fixture, so its pointer to this app's parameters is dropped
  // while the app still exists.
  ~RemoteConfiguration() override { vars.doInit(0, "", "", "", nullptr); }

  void launch(const LoopbackHttpServer::Reply& reply) {
    server.reply(Path, reply);
    // The restart must come before `doInit`, which would otherwise receive the parameters of the
    // app about to be replaced.
    restartApp();
    vars.doInit(5, "abc", "group", "android", app->onlineParams);
    vars.doCheckVars(true);
    settleHttp();
  }

  void launchWith(const std::vector<std::pair<std::string, std::string>>& parameters) {
    engine::ValueList list;
    for (const auto& [name, value] : parameters) list.push_back(engine::ValueMap{{"name", name}, {"value", value}});
    // The client undoes these steps in reverse: base64 first, then the XOR with the configured
    // key, then the JSON list.
    const std::string data =
        engine::encodeBase64(AppOnlineVars::xorString(engine::toJson(list), settings::CONFIG_KEY()));
    launch(engine::toJson(engine::ValueMap{{"code", 0}, {"version", 7}, {"data", data}}));
  }

  LoopbackHttpServer server;
  AppOnlineVars& vars = *AppOnlineVars::getInstance();
};

}  // namespace

TEST(AppOnlineVars, ScramblesWithARepeatingKey) {
  // The two key bytes alternate: 'a' (0x61) ^ 0x20 is 'A', 'b' (0x62) ^ 0x01 is 'c', then 0x20
  // again for 'c'.
  EXPECT_EQ(AppOnlineVars::xorString("abcde", " \x01"), "AcCeE");
  EXPECT_EQ(AppOnlineVars::xorString("abc", ""), "abc");
}

TEST_F(RemoteConfiguration, IsKeptForTheNextRunWhichAsksOnlyForChanges) {
  // Of two entries with one name the first wins, hence policy version 3 below. The stored version
  // 7 goes out with the next request.
  launchWith({{"__policy_version", "3"}, {"__policy_version", "9"}});
  launch(Unchanged);
  EXPECT_EQ(server.requests(Path).back().body, "gameid=5&channel=abc&channelgroup=group&version=7&type=android");
  EXPECT_EQ(app->onlineParams->getPolicyVersion(), 3);
  EXPECT_TRUE(app->onlineParams->needShowPolicy());
}

TEST_F(RemoteConfiguration, ReviewEndsForGoodOnceTheBuildIsNotListed) {
  launchWith({{"support_versions", "abc_2.15.12,abc_2.15.13"}});
  EXPECT_FALSE(profile::isShareEnabled());
  // An entry must match as a whole: 2.15.1 is a prefix of both builds named above, yet names
  // neither.
  launchWith({{"support_versions", "abc_2.15.1"}});
  EXPECT_TRUE(profile::isShareEnabled());
  launchWith({{"support_versions", "abc_2.15.13"}});
  EXPECT_TRUE(profile::isShareEnabled());
}

TEST_F(RemoteConfiguration, DisplayLevelTwoShowsOnlyWhatWasShownBefore) {
  // Level 2 hides the feature in the first run and shows it in the fourth, because the run with
  // level 1 is remembered even across a run with 0.
  const std::pair<const char*, bool> runs[] = {{"2", false}, {"1", true}, {"0", false}, {"2", true}, {"on", false}};
  for (const auto& [level, shown] : runs) {
    launchWith({{"privy_level", level}});
    EXPECT_EQ(profile::isPrivyEnabled(), shown) << level;
  }
}

TEST_F(RemoteConfiguration, BettingWaitsForThreeGames) {
  launchWith({{"dozez_level", "1"}});
  app->userModel->setMyUserId(7);
  for (const int games : {2, 3}) {
    app->userModel->updateGameInfo({.id = 7, .game = games});
    EXPECT_EQ(profile::isBetEnabled(), games == 3);
  }
}

TEST_F(RemoteConfiguration, ABadAnswerChangesNothing) {
  // A good body with status 500 fails, and so does a code sent as the string "0".
  const LoopbackHttpServer::Reply replies[] = {{Unchanged, 500}, "", "<html>", "[0]", R"({"code":"0"})",
                                               R"({"code":2})"};
  for (const auto& reply : replies) {
    launch(reply);
    EXPECT_TRUE(app->onlineParams->inReview()) << reply.body;
    EXPECT_TRUE(app->onlineParams->displayPrivy()) << reply.body;
  }
}

TEST_F(RemoteConfiguration, IsAskedForAgainOnlyAfterAQuarterOfAnHour) {
  launch(Unchanged);
  wait(898);
  vars.doCheckVars(false);
  settleHttp();
  EXPECT_EQ(server.requests(Path).size(), 1u);
  // 898 + 3 = 901 seconds, just past the limit of 900. The two calls that follow share one
  // request.
  wait(3);
  vars.doCheckVars(false);
  vars.doCheckVars(true);
  settleHttp();
  EXPECT_EQ(server.requests(Path).size(), 2u);
}
