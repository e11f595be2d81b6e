#include <gmock/gmock.h>

#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using testing::HasSubstr;

struct CompetePrizeRoutesTest : WebServerFixture {
  // The page's body, or "" when the server has no such page. `path` starts at the server's address.
  std::string page(const std::string& path) {
    const auto response = httplib::Client(world->webAddress).Get(path);
    return response && response->status == 200 ? response->body : "";
  }
};

// The page is the player's own and stays at one address; its links choose a province, then a city, which it keeps,
// also after a restart. A wrong link keeps nothing.
TEST_F(CompetePrizeRoutesTest, TheLinksChooseARegionThatThePlayersPageKeeps) {
  Account& me = logInAsGuest();
  me.nick = "<b>老王</b>";
  const std::string url = post("/address/cfg")["url"].asString();
  ASSERT_TRUE(url.starts_with(world->webAddress + "/address/page/") && url.ends_with(".html")) << url;
  EXPECT_EQ(post("/address/cfg")["url"].asString(), url);
  const std::string address = url.substr(world->webAddress.size());
  const std::string base = address.substr(0, address.size() - 5);
  EXPECT_THAT(page(address), HasSubstr("还没有填写"));
  EXPECT_THAT(page(address), HasSubstr("&lt;b&gt;老王"));
  EXPECT_THAT(page(base + "/0.html"), HasSubstr("青岛市"));
  EXPECT_THAT(page(base + "/0-1.html"), HasSubstr("地址已保存"));
  EXPECT_THAT(page(address), HasSubstr("山东省 青岛市"));

  for (const char* wrong : {"/9.html", "/0-9.html", "/0-.html", "/x.html", "/-1.html", "/0-1-2.html"}) {
    EXPECT_EQ(page(base + wrong), "") << wrong;
  }
  EXPECT_THAT(page(address), HasSubstr("山东省 青岛市")) << "a wrong link keeps nothing";

  restart();
  EXPECT_THAT(page(address), HasSubstr("山东省 青岛市"));
  EXPECT_EQ(page("/address/page/" + std::string(64, 'a') + ".html"), "") << "a key that no player was given";
}

// The small games' competition area is closed unless it is turned on; then it lists the games.
TEST_F(CompetePrizeRoutesTest, TheCompetitionAreaListsTheSmallGamesOnlyWhileItIsOpen) {
  logInAsGuest();
  EXPECT_FALSE(post("/smallgame/open", {{"type", "2"}})["isopen"].asBool());
  EXPECT_TRUE(post("/smallgame/info", {{"type", "2"}})["smallgame"].asList().empty());
  world->smallGameCompetitions = true;
  EXPECT_TRUE(post("/smallgame/open", {{"type", "2"}})["isopen"].asBool());
  EXPECT_FALSE(post("/smallgame/open", {{"type", "1"}})["isopen"].asBool());
  ASSERT_EQ(post("/smallgame/info", {{"type", "2"}})["smallgame"].asList().size(), 1u);
  EXPECT_EQ(post("/smallgame/info", {{"type", "2"}})["smallgame"].asList()[0]["name"].asString(), "猜大小");
}

}  // namespace
}  // namespace server
