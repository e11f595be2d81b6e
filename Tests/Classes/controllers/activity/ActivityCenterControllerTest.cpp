/*
 * Drives the activity centre, the list of further games and the secret tasks through events and
 * canned replies. An event makes a request, the reply fills the activity or game model, and a
 * notice then tells the views; the tests look at all three ends. For the game list the event's
 * integer says whether the player asked openly, which governs overlay and toasts but not the
 * storing of the data. Following an alias reads the same centre reply and sends link events
 * instead.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/Settings.h"
#include "models/games/MoreGameModel.h"
#include "models/rewards/ActivityModel.h"
#include "records/Activity.h"
#include "records/Unset.h"

namespace {

constexpr const char* Center = "/activity/center/info";
constexpr const char* MoreGames = "/more/gameinfo";
constexpr const char* SecretTasks = "/secret/task";

// Two activities of the alias "newyear", the second only for players whom the activity level lets see it.
constexpr const char* Activities = R"("popupid": 3, "popup": 1,
    "activityinfo": [{"id": 3, "showtype": 2, "alias": "newyear", "contenttype": 1, "content": "hall"},
                     {"id": 4, "showtype": 2, "alias": "newyear", "showlevel": 1, "contenttype": 1, "content": "shop"},
                     {"id": 5, "showtype": 1, "alias": "notice"}],
    "hallshowinfo": [{"title": "新年", "url": "https://banner"}])";

using ActivityCenterControllerTest = ControllerFixture;

TEST_F(ActivityCenterControllerTest, ThePopUpIsTheOneAnInnerLinkChoseElseTheServers) {
  succeed(Center, Activities);
  // The inner link's 12 wins over the server's popupid 3 and is used up: it reads Unset
  // afterwards, so the second request gives 3.
  app->activityModel->setInnerLinkId(12);
  send("NTF_GET_ACTIVITY_INFO", 1);
  EXPECT_EQ(sent(Center, "ispopup"), "1");
  EXPECT_EQ(app->activityModel->getPopUpId(), 12);
  EXPECT_EQ(app->activityModel->getInnerLinkId(), Unset);
  EXPECT_EQ(app->activityModel->getHallActivityInfo().size(), 1u);
  EXPECT_TRUE(recorder.saw("NTF_SHOW_ACTIVITY"));

  send("NTF_GET_ACTIVITY_INFO");
  EXPECT_EQ(sent(Center, "ispopup"), "0");
  EXPECT_EQ(app->activityModel->getPopUpId(), 3);

  recorder.clear();
  fail(Center, 2, "活动已下线");
  send("NTF_GET_ACTIVITY_INFO");
  EXPECT_TRUE(shows("活动已下线"));
  EXPECT_FALSE(recorder.saw("NTF_SHOW_ACTIVITY"));
  EXPECT_FALSE(isWaiting());
}

TEST_F(ActivityCenterControllerTest, AnAliasOpensTheLinksOfItsDisplayableActivities) {
  struct Case {
    const char* level;
    size_t links;
  };
  const auto& links = recorder.collect<QVLINKINFO>("EVT_LINK_INFO");
  succeed(Center, Activities);
  // With level "1" the entry whose showlevel is 1 is held back, leaving "hall"; with "0" both
  // "hall" and "shop" open. Activity 5 has another alias and never counts.
  for (const auto& [level, count] : {Case{"1", 1}, Case{"0", 2}}) {
    SCOPED_TRACE(level);
    settings::set("activity_level", level);
    const size_t before = links.size();
    send("EVT_ACTIVITY_LINKALIAS", "newyear");
    EXPECT_EQ(links.size() - before, count);
    EXPECT_EQ(links[before].content, "hall");
  }
  // An empty alias asks nothing: the count stays at the 2 requests of the two rows.
  send("EVT_ACTIVITY_LINKALIAS", "");
  EXPECT_EQ(requestCount(Center), 2);
  EXPECT_EQ(app->activityModel->getPopUpId(), 0);  // Following an alias stores nothing.
}

TEST_F(ActivityCenterControllerTest, TheGameListIsShownOnlyWhenAskedAloud) {
  struct Case {
    int visible;
    bool shown;
  };
  succeed(MoreGames, R"("more_gameinfocfg": [{"id": 1, "name": "斗地主", "alias": "ddz"}])");
  for (const auto& [visible, shown] : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(visible);
    recorder.clear();
    // dispatch leaves the request in flight, so the waiting overlay can be seen before settleHttp
    // lets the reply in.
    dispatch("EVT_GET_MOREGAME_INFO", visible);
    EXPECT_EQ(isWaiting(), shown);
    settleHttp();
    EXPECT_EQ(recorder.saw("SHOW_MOREGAME_LAYER"), shown);
    EXPECT_TRUE(recorder.saw("UPDATA_PANLE_BTN"));
    EXPECT_EQ(app->moreGameModel->getRecommendInfo().name, "斗地主");
  }

  for (const auto& [visible, shown] : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(visible);
    fail(MoreGames, 5, "暂无游戏");
    send("EVT_GET_MOREGAME_INFO", visible);
    EXPECT_EQ(shows("暂无游戏"), shown);
    step(300);
  }
}

TEST_F(ActivityCenterControllerTest, SecretTasksAreStoredAndTheirFailuresDropped) {
  succeed(SecretTasks, R"("taskinfolist": [{"iconurl": "https://icon", "content": "打满十局", "weight": 1, "duration": -1}])");
  send("EVT_GET_SECRET_TASKS", 1);
  EXPECT_TRUE(recorder.saw("NTF_GET_SECRET_TASKS"));
  EXPECT_EQ(app->moreGameModel->getSecretTasks().at(0).content, "打满十局");
  recorder.clear();
  // A negative code raises the common error for other requests, such as /compete/cfg; here it is
  // dropped without a notice.
  fail(SecretTasks, -3);
  send("EVT_GET_SECRET_TASKS", 0);
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_FALSE(recorder.saw("NTF_GET_SECRET_TASKS"));
}

}  // namespace
