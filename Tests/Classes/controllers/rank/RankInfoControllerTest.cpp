/*
 * Fetches the ranking list, the phone credit list and single players' cards, and checks what is
 * stored and when the server is asked again. The ranking list comes whole and is paged on the
 * device, so turning a page costs no request until the list's freshtime runs out. The phone credit
 * list comes page by page and asks for each page that it lacks. Counting the requests to a path is
 * how the tests tell stored data from fetched data.
 */
#include <string>

#include "Tests/support/ControllerFixture.h"
#include "models/social/RankInfoModel.h"
#include "records/DisplayedInfo.h"

namespace {

constexpr const char* Rank = "/rankinfo";
constexpr const char* MobileFee = "/mobilefee/rankinfo";
constexpr const char* Player = "/player/info";

// Twelve players, two pages; the player is 11th when `rank` says so.
std::string rankReply(int freshSeconds, int rank) {
  // Ranks 1 to 12 with the user ids 20001 to 20012, joined by commas as members of a JSON array.
  // `freshSeconds` sets how long the list lasts, which the test of an expired list relies on.
  std::string users;
  for (int i = 1; i <= 12; ++i) {
    if (i > 1) users += ", ";
    users += R"({"rank": )" + std::to_string(i) + R"(, "userid": )" + std::to_string(20000 + i) + "}";
  }
  return R"("ranktype": "2", "freshtime": )" + std::to_string(freshSeconds) + R"(, "rank": )" + std::to_string(rank) +
         R"(, "users": [)" + users + "]";
}

class RankInfoControllerTest : public ControllerFixture {
 protected:
  static RankInfoModel& model() { return *app->rankInfoModel; }
};

TEST_F(RankInfoControllerTest, AListIsFetchedWholeAndShownFromItsFirstPage) {
  succeed(Rank, rankReply(600, 11));
  send("EVT_GET_RANK_INFO", 2);
  EXPECT_EQ(sent(Rank, "ranktype"), "2");
  EXPECT_EQ(model().getCurRankType(), 2);
  EXPECT_EQ(model().getCurRankPage(), 1);
  EXPECT_EQ(model().getCurTotalRankPage(), 2);
  EXPECT_TRUE(recorder.saw("NTF_GET_RANK_INFO_BEGIN"));
  EXPECT_TRUE(recorder.saw("NTF_GET_RANK_FINISH"));

  // Asking again right away sends no request, even though another type is named.
  send("EVT_GET_RANK_INFO", 3);
  EXPECT_EQ(requestCount(Rank), 1);
}

TEST_F(RankInfoControllerTest, PagesComeFromTheModelWhileTheListIsFresh) {
  struct Case {
    engine::Payload page;
    int shown;  // 0: nothing happens.
  };
  succeed(Rank, rankReply(600, 11));
  send("EVT_GET_RANK_INFO", 1);
  // Page 2 is shown as asked, and no payload means page 1. 0 means the page of the player himself:
  // as 11th of twelve he is on page 2. Page 5 is past the end and is ignored.
  const Case cases[] = {{2, 2}, {engine::Payload(), 1}, {0, 2}, {5, 0}};
  for (const auto& [page, shown] : cases) {
    recorder.clear();
    // A page that no case leads to: if it is still 9 afterwards, the event changed nothing.
    model().setCurRankPage(9);
    send("EVT_GET_RANK_PAGE_INFO", page);
    EXPECT_EQ(recorder.saw("NTF_GET_RANK_FINISH"), shown != 0) << shown;
    EXPECT_EQ(model().getCurRankPage(), shown ? shown : 9);
  }
  EXPECT_EQ(requestCount(Rank), 1);
}

TEST_F(RankInfoControllerTest, APlayerOutsideTheListHasNoOwnPage) {
  // Rank 0 says that the player isn't on the list, so payload 0 has no page to lead to and nothing
  // is fired.
  succeed(Rank, rankReply(600, 0));
  send("EVT_GET_RANK_INFO", 1);
  recorder.clear();
  send("EVT_GET_RANK_PAGE_INFO", 0);
  EXPECT_FALSE(recorder.saw("NTF_GET_RANK_FINISH"));
}

TEST_F(RankInfoControllerTest, AnExpiredListIsFetchedAgainOnTheSamePage) {
  succeed(Rank, rankReply(60, 11));
  send("EVT_GET_RANK_INFO", 2);
  // One second more than the 60 that the reply allows.
  wait(61);
  // The event names only a page. The type 2 comes from the model, and the page is kept through the
  // new fetch instead of falling back to 1.
  send("EVT_GET_RANK_PAGE_INFO", 2);
  EXPECT_EQ(requestCount(Rank), 2);
  EXPECT_EQ(sent(Rank, "ranktype"), "2");
  EXPECT_EQ(model().getCurRankPage(), 2);

  // The next list asked for starts on its first page again.
  send("EVT_GET_RANK_INFO", 1);
  EXPECT_EQ(model().getCurRankPage(), 1);
}

TEST_F(RankInfoControllerTest, ThePhoneCreditListAsksOnlyForPagesItLacks) {
  succeed(MobileFee, R"("freshtime": 600, "page": 1, "totalpage": 3, "games": 4, "score": 50,
                        "users": [{"rank": 1, "userid": 20001}])");
  // No payload means page 1 here too.
  send("EVT_GET_MOBILEFEE_RANK_INFO");
  EXPECT_EQ(sent(MobileFee, "page"), "1");
  EXPECT_EQ(model().getTotalMobileFeePage(), 3);
  EXPECT_TRUE(recorder.saw("NTF_GET_MOBILEFEE_RANK_INFO_FINISH"));

  // Page 1 is still fresh and is shown from the model; page 2 was never fetched, so it does need a
  // request.
  send("EVT_GET_MOBILEFEE_RANK_INFO", 1);
  EXPECT_EQ(requestCount(MobileFee), 1);
  send("EVT_GET_MOBILEFEE_RANK_INFO", 2);
  EXPECT_EQ(requestCount(MobileFee), 2);
  EXPECT_EQ(sent(MobileFee, "page"), "2");
}

TEST_F(RankInfoControllerTest, RefusalsOfEitherListFireTheFailure) {
  for (const char* path : {Rank, MobileFee}) {
    SCOPED_TRACE(path);
    recorder.clear();
    fail(path, 3, "排行榜统计中");
    // Compares addresses, which works because the loop runs over the constants themselves.
    send(path == Rank ? "EVT_GET_RANK_INFO" : "EVT_GET_MOBILEFEE_RANK_INFO", 1);
    // Both lists share this failure event, so a listener can't tell from its name which of them
    // was refused.
    EXPECT_TRUE(recorder.saw("NTF_GET_RANK_INFO_FAILED"));
    EXPECT_TRUE(shows("排行榜统计中"));
    EXPECT_FALSE(recorder.saw("NTF_GET_RANK_FINISH"));
    step(300);
  }
  // Neither refusal may leave anything in the model that looks like a list.
  EXPECT_TRUE(model().isRankInfoEmpty());
}

TEST_F(RankInfoControllerTest, APickedPlayersCardIsShownWithHisFamily) {
  const auto& cards = recorder.collect<QVDETAILINFO>("SHOW_PLAYER_INFO");
  // The card is put together from several parts of the reply: the level from vipinfo, the family's
  // name from myfamily and the authority from memberinfo.
  succeed(Player, R"("userinfo": {"userid": 20003, "nick": "小王"}, "gameinfo": {"money": 5000},
                     "vipinfo": {"viplevel": 4, "viptype": 1}, "myfamily": {"name": "青岛帮", "short": "青"},
                     "memberinfo": {"authority": 2})");
  send("EVT_RANK_PLAYER_INFO", 20003);
  EXPECT_EQ(sent(Player, "userid"), "20003");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].show.userid, 20003u);
  EXPECT_EQ(cards[0].show.viplevel, 4);
  EXPECT_EQ(cards[0].show.familyname, "青岛帮");
  EXPECT_EQ(cards[0].show.authority, 2);
  EXPECT_TRUE(recorder.saw("NTF_SHOW_PLAYER_SHIELD"));
  EXPECT_FALSE(isWaiting());

  fail(Player, 2, "用户不存在");
  send("EVT_RANK_PLAYER_INFO", 20009);
  EXPECT_TRUE(shows("用户不存在"));
  // Still the one card from before: a refusal shows its message and no empty card.
  EXPECT_EQ(cards.size(), 1u);
}

}  // namespace
