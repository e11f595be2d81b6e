#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>

#include "Engine/core/ValueFormats.h"
#include "LocalServer/state/ReplayStore.h"
#include "LocalServer/web/WebServer.h"
#include "Tests/support/TemporaryFolder.h"

namespace server {
namespace {

using engine::Value;

struct WebServerTest : testing::Test {
  WebServerTest() { restart(); }

  void restart() {
    web.reset();
    world.emplace();
    ASSERT_TRUE(world->accounts.open(folder.path() + "accounts.db"));
    ASSERT_TRUE(web.emplace(*world).start(0));
  }

  Value post(const std::string& path, const httplib::Params& parameters = {}) {
    const auto response = httplib::Client(world->webAddress).Post(path, {{"Cookie", cookie}}, parameters);
    if (response->has_header("Set-Cookie")) cookie = response->get_header_value("Set-Cookie");
    return engine::parseJson(response->body);
  }
  int codeOf(const std::string& path, const httplib::Params& parameters = {}) {
    return post(path, parameters)["code"].asInt();
  }
  Account& logInAsGuest() { return *world->accounts.find(post("/guestlogin/v2", {{"deviceid", "d"}})["id"].asInt()); }

  TemporaryFolder folder;
  std::optional<World> world;
  std::optional<WebServer> web;
  std::string cookie;
};

TEST_F(WebServerTest, OnlyTheLatestCookieIsAnIdentity) {
  EXPECT_EQ(codeOf("/roominfo"), -11);
  const uint64_t id = logInAsGuest().id;
  EXPECT_EQ(codeOf("/roominfo"), 0);

  const std::string earlier = cookie;
  EXPECT_EQ(logInAsGuest().id, id);
  for (const std::string& stale : {earlier, "session=" + std::to_string(id) + ".guess"}) {
    cookie = stale;
    EXPECT_EQ(codeOf("/checklogin"), -101);
  }
}

TEST_F(WebServerTest, PasswordsAndTokensAreCheckedAndNeverKeptInTheClear) {
  const Value first = post("/login/v2", {{"user", "alice1"}, {"password", "s3cret-pw"}});
  restart();
  EXPECT_EQ(codeOf("/login/v2", {{"user", "alice1"}, {"password", "wrong"}}), 1041);
  EXPECT_NE(codeOf("/login/verifytoken", {{"verifytoken", first["session_key"].asString()}}), 0);
  EXPECT_NE(codeOf("/wechat/login/app/refreshtoken", {{"openid", "x"}, {"refreshtoken", "real"}}), 0);
  EXPECT_EQ(post("/login/verifytoken", {{"verifytoken", first["verifytoken"].asString()}})["id"], first["id"]);
  const Value last = post("/login/v2", {{"user", "alice1"}, {"password", "s3cret-pw"}});
  EXPECT_EQ(last["id"], first["id"]);

  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    const std::string bytes = engine::files::read(file.path()).value();
    for (const Value& secret : {Value("s3cret-pw"), last["session_key"], last["verifytoken"]}) {
      EXPECT_EQ(bytes.find(secret.asString()), std::string::npos) << file.path();
    }
  }
}

TEST_F(WebServerTest, CoinsThatWereSpentStaySpent) {
  logInAsGuest().coins = 399;
  EXPECT_EQ(codeOf("/offline/buy", {{"productid", "offline_goodluck10"}}), 0);
  restart();
  EXPECT_EQ(codeOf("/offline/buy", {{"productid", "offline_goodluck10"}}), 1970);
  EXPECT_EQ(logInAsGuest().coins, 199);
}

// What a feature keeps, of one player or of the whole server, outlives the server; a shared record can go again.
TEST_F(WebServerTest, FeatureStateIsKeptWithTheAccountAndApart) {
  Account& player = logInAsGuest();
  player.features["sign"] = engine::ValueMap{{"days", 3}};
  EXPECT_TRUE(world->accounts.together([&] {
    world->accounts.save(player);
    world->accounts.setShared("family/7", engine::ValueMap{{"name", "够级之家"}});
    world->accounts.setShared("family/8", 1);
    world->accounts.removeShared("family/8");
    world->accounts.flush();
  }));
  const uint64_t id = player.id;
  restart();
  EXPECT_EQ(world->accounts.find(id)->features["sign"]["days"].asInt(), 3);
  EXPECT_EQ(world->accounts.shared("family/7")["name"].asString(), "够级之家");
  EXPECT_TRUE(world->accounts.shared("family/8").isNull());
}

TEST_F(WebServerTest, ABrokePlayerIsTurnedAwayUntilRelieved) {
  Account& player = logInAsGuest();
  EXPECT_NE(codeOf("/freecharge"), 0);
  player.beans = 5;
  const Value refused = post("/quickenterroom/v2", {{"playtype", "6"}});
  EXPECT_EQ(refused["code"].asInt(), 1132);
  EXPECT_EQ(refused["erroptions"]["money"], Value("5"));

  EXPECT_EQ(codeOf("/freecharge"), 0);
  const Value entered = post("/quickenterroom/v2", {{"playtype", "6"}, {"roomid", "604"}});
  EXPECT_EQ(entered["roominfo"]["roomid"].asInt(), 601);
  EXPECT_EQ(entered["money"].asInt(), 3005);
}

// Each route that the client calls after a login, with a key of its answer that the client needs.
TEST_F(WebServerTest, EveryRouteOfALoginAnswers) {
  const Value login = post("/guestlogin/v2", {{"deviceid", "routes"}});
  EXPECT_EQ(login["issigned"].asInt(), 1);
  EXPECT_EQ(login["realnamelevel"].asInt(), 0);
  EXPECT_EQ(login["connsvrd"]["port"].asInt(), world->gamePort);

  const struct {
    const char* path;
    httplib::Params parameters;
    const char* key;
  } routes[] = {
      {"/gameinfo", {}, ""},
      {"/roominfo", {{"playtype", "1"}}, ""},
      {"/roominfo", {{"playtype", "2"}}, ""},
      {"/roominfo", {{"playtype", "6"}}, ""},
      {"/enterroom", {{"roomid", "101"}}, "money"},
      {"/event/click", {}, ""},
      {"/package", {}, "props"},
      {"/prop/cost/config", {}, "propinfolist"},
      {"/charm/config", {}, "charmlist"},
      {"/share/info", {}, "redirecturl"},
      {"/userinfo", {}, ""},
      {"/mail/abstract/v2", {}, ""},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.path);
    const Value answer = post(route.path, route.parameters);
    EXPECT_EQ(answer["code"].asInt(), 0);
    if (*route.key) EXPECT_FALSE(answer[route.key].isNull());
  }
  for (const char* page : {"/contract", "/privacy", "/faq"}) {
    const auto response = httplib::Client(world->webAddress).Get(page);
    ASSERT_TRUE(response) << page;
    EXPECT_EQ(response->status, 200) << page;
    EXPECT_FALSE(response->body.empty()) << page;
  }
}

TEST_F(WebServerTest, MalformedRequestsGetAnError) {
  logInAsGuest();
  EXPECT_NE(codeOf("/enterroom", {{"roomid", "99999999999999999999999"}}), 0);
  EXPECT_NE(codeOf("/login/v2", {{"user", "\xFF%"}}), 0);
  EXPECT_NE(codeOf("/player/info", {{"userid", "-1"}}), 0);
  for (const std::string& path : {std::string("/no/such/path"), '/' + std::string(8000, 'a')}) {
    EXPECT_EQ(httplib::Client(world->webAddress).Get(path)->status, 404);
  }
}

// The records come newest first with the file's address on this server; the 16th hand lets the oldest go, with its
// file. A number reaches the store only in its own shape.
TEST_F(WebServerTest, RecordedHandsAreListedLookedUpAndServedAsTheirFiles) {
  Account& player = logInAsGuest();
  std::vector<std::string> ids;
  for (int hand = 0; hand < 16; ++hand) {
    ids.push_back(replays::newReplayId(player, 3));
    ASSERT_TRUE(replays::keep(world->accounts, player, ids.back(), {{"playbackid", ids.back()}, {"currcnt", hand}},
                              "bytes " + std::to_string(hand)));
  }
  restart();
  const Value list = post("/get/playinfo/list");
  EXPECT_EQ(list["maxnum"].asInt(), 15);
  ASSERT_EQ(list["playinfolist"].asList().size(), 15U);
  const Value& newest = list["playinfolist"].asList().front();
  EXPECT_EQ(newest["playbackid"].asString(), ids.back());
  EXPECT_EQ(list["playinfolist"].asList().back()["playbackid"].asString(), ids[1]);

  const std::string url = newest["url"].asString();
  ASSERT_TRUE(url.starts_with(world->webAddress) && url.ends_with(".dat")) << url;
  httplib::Client files(world->webAddress);
  EXPECT_EQ(files.Get(url.substr(world->webAddress.size()))->body, "bytes 15");
  for (const std::string& missing : {"/playback/" + ids.front() + ".dat", std::string("/playback/../accounts.db"),
                                     "/playback/" + ids.back(), std::string("/playback/1_2_3.dat")}) {
    EXPECT_EQ(files.Get(missing)->status, 404) << missing;
  }

  EXPECT_EQ(post("/get/playinfo/v2", {{"playbackid", ids.back()}})["playinfo"]["url"].asString(), url);
  EXPECT_EQ(post("/get/playinfo/abstract", {{"playbackid", ids[5]}})["playinfo"]["currcnt"].asInt(), 5);
  for (const std::string& unknown : {ids.front(), std::string("1_2"), std::string("1_2_3' OR '1'='1"), std::string()}) {
    const Value refused = post("/get/playinfo/v2", {{"playbackid", unknown}});
    EXPECT_EQ(refused["code"].asInt(), 1) << unknown;
    EXPECT_EQ(refused["reason"].asString(), "没有找到这个录像");
  }
}

}  // namespace
}  // namespace server
