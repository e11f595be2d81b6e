/*
 * Checks the ranking list from its texts up to its rows and pages. Plain RANKUSERINFO records go
 * through RankInfo::from into a row, or through the app's rank model into the list. The tests then
 * read what is on screen and which events were sent. The rank model is filled before the list is
 * created, and NTF_GET_RANK_FINISH tells the list that the data is there.
 */
#include <climits>

#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/rank/RankInfoLayer.h"
#include "models/social/RankInfoModel.h"

namespace {

// The score falls as the rank number grows, so entries made in rank order are also in score order:
// rank 1 gets 999 and rank 25 gets 975.
RANKUSERINFO entry(int rank, uint64_t id, std::string nick = "玩家") {
  RANKUSERINFO user;
  user.rank = rank;
  user.userid = id;
  user.nick = std::move(nick);
  user.score = 1000 - rank;
  user.avatar = "face1";
  return user;
}

class RankTest : public ViewFixture {
 protected:
  RankInfoSprite* showRow(const RANKUSERINFO& user) {
    app->rankInfoModel->setCurRankType(rank::Score);
    RankInfoSprite* row = show(RankInfoSprite::create({1024, 132}, RankInfo::from(user)));
    place(row).anchor(anchors::BottomLeft).at(0, 300);
    return row;
  }
};

TEST_F(RankTest, ChangesAndTheYesterdayScoreReadAsWritten) {
  EXPECT_EQ(rank::changeOf(3), std::make_pair(std::string("上升3名"), std::string("icon/icon_rise.png")));
  EXPECT_EQ(rank::changeOf(-3), std::make_pair(std::string("下降3名"), std::string("icon/icon_decline.png")));
  EXPECT_EQ(rank::changeOf(0), std::make_pair(std::string("无变化"), std::string("icon/icon_draw.png")));
  // INT_MIN has no positive counterpart in int, so negating it as an int would overflow; the text
  // must still read 2147483648, one more than INT_MAX.
  EXPECT_EQ(rank::changeOf(INT_MIN).first, "下降2147483648名");
  EXPECT_EQ(rank::yesterdayOf(5), "昨日积分：+5");
  EXPECT_EQ(rank::yesterdayOf(0), "昨日积分：0");
  // A player without a nick is shown by the user id instead.
  EXPECT_EQ(RankInfo::from(entry(1, 42, "")).nick, "42");
}

// A reused row must not keep the place, the medal or the arrow of the entry that it showed before.
TEST_F(RankTest, AReusedRowShowsOnlyItsNewEntry) {
  RankInfoSprite* row = showRow(entry(2, 7));
  EXPECT_TRUE(sees("rank/top_2.png"));
  row->updataView(RankInfo::from(entry(11, 8)));
  EXPECT_FALSE(sees("rank/top_2.png"));
  EXPECT_TRUE(sees("11"));
  // Rank 0 means not on the list, so the row shows words in place of a number.
  row->updataView(RankInfo::from(entry(0, 9)));
  EXPECT_TRUE(sees("未入榜"));
  EXPECT_FALSE(sees("11"));
}

TEST_F(RankTest, OnlyATouchThatEndsOnTheAvatarAsksForThePlayer) {
  showRow(entry(5, 77));
  const engine::Vec2 avatar = find("bg/bg_avatar.png")->worldBounds().center();
  // The touch begins on the avatar but ends 300 to its right, so it must ask for nothing. The tap
  // that follows shows that the same point does answer.
  drag(avatar, avatar + engine::Vec2{300, 0});
  EXPECT_FALSE(recorder.saw("EVT_RANK_PLAYER_INFO"));
  tap(avatar);
  EXPECT_EQ(recorder.last("EVT_RANK_PLAYER_INFO").asInt(), 77);
}

TEST_F(RankTest, TheListPagesByTenAndShowsMyRowsChange) {
  std::vector<RANKUSERINFO> users;
  // 25 entries at ten to a page make three pages, the last one holding five.
  for (int i = 1; i <= 25; ++i) users.push_back(entry(i, 100 + i));
  app->rankInfoModel->setCurRankType(rank::Score);
  app->rankInfoModel->rankInfoPaging(users);
  app->rankInfoModel->setCurRankPage(1);
  RANKINFORESULT mine;
  mine.rank = 21;
  mine.rankch = -3;
  app->rankInfoModel->setPlayerRankInfo(mine);
  RankInfoLayer* list = show(RankInfoLayer::create(rank::Score));
  EventWrapper::dispatchEvent("NTF_GET_RANK_FINISH");
  EXPECT_EQ(app->rankInfoModel->getCurTotalRankPage(), 3);
  EXPECT_TRUE(sees("21"));
  EXPECT_TRUE(sees("下降3名"));
  EXPECT_EQ(list->mine().rank, 21);
  // My row is the one that shows 21. Page 1 is current and rank 21 would be on page 3, yet tapping
  // the row must not request that page.
  tap("21");
  EXPECT_FALSE(recorder.saw("EVT_GET_RANK_PAGE_INFO")) << "rank 21 cannot be tapped";
}

// A list left while its request is out takes the waiting overlay with it: the answer no longer reaches it.
TEST_F(RankTest, AListLeftWhileItWaitsTakesTheOverlayAlong) {
  RankInfoLayer* list = show(RankInfoLayer::create(rank::Score));
  EventWrapper::dispatchEvent("NTF_GET_RANK_INFO_BEGIN");
  step();
  EXPECT_TRUE(sees("bg/bg_loading.png"));
  list->removeFromParent();
  EventWrapper::dispatchEvent("NTF_GET_RANK_FINISH");
  step();
  EXPECT_FALSE(sees("bg/bg_loading.png"));
}

}  // namespace
