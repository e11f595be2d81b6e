/*
 * Logs a guest in on a local web server and reads the activity centre's answer: when it pops up,
 * which notice it opens on, and whether its pictures can be fetched. The day's pop-up is
 * remembered with the account, so the calls in the first test must keep their order: the first "1"
 * uses it up.
 */
#include <gmock/gmock.h>

#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;

struct ActivityRoutesTest : WebServerFixture {
  // "1" asks as a login does, "0" as a tap on the door does.
  Value centre(const char* isPopUp) { return post("/activity/center/info", {{"ispopup", isPopUp}}); }
};

TEST_F(ActivityRoutesTest, TheCentrePopsUpOnTheDaysFirstLoginAndOnEveryTap) {
  logInAsGuest();
  const Value first = centre("1");
  EXPECT_EQ(first["popup"].asInt(), 1);
  EXPECT_EQ(centre("1")["popup"].asInt(), 0);
  EXPECT_EQ(centre("0")["popup"].asInt(), 1);
  restart();
  logInAsGuest();
  EXPECT_EQ(centre("1")["popup"].asInt(), 0) << "the day is kept with the account";

  int newestNotice = 0;
  int notices = 0;
  // Entries with showtype 1 are the notices, and the highest id among them is the newest.
  for (const Value& entry : first["activityinfo"].asList()) {
    if (entry["showtype"].asInt() != 1) continue;
    ++notices;
    newestNotice = std::max(newestNotice, entry["id"].asInt());
  }
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(first["popupid"].asInt(), newestNotice) << "the login's pop-up shows the newest notice";
  EXPECT_EQ(centre("0")["popupid"].asInt(), 0) << "a tap on the door opens on the activities";
  EXPECT_EQ(first["activityinfo"].asList().size(), 6U);
  EXPECT_EQ(first["hallshowinfo"].asList().size(), 2U);
}

TEST_F(ActivityRoutesTest, EachPictureIsServedAndEachLinkLeadsSomewhereOrNowhere) {
  logInAsGuest();
  std::set<int> kinds;
  const Value answer = centre("0");
  for (const Value& entry : answer["activityinfo"].asList()) {
    kinds.insert(entry["contenttype"].asInt());
    const std::string url = entry["url"].asString();
    ASSERT_THAT(url, testing::StartsWith(world->webAddress));
    // The url is absolute; cutting off the server's address leaves the path that Get() takes.
    const auto picture = httplib::Client(world->webAddress).Get(url.substr(world->webAddress.size()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200) << url;
    EXPECT_THAT(picture->body, testing::StartsWith("\x89PNG")) << url;
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 2, 3}));
  EXPECT_EQ(httplib::Client(world->webAddress).Get("/activity/../accounts.db")->status, 404);
}

}  // namespace
}  // namespace server
