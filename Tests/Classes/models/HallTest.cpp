/*
 * Tests the models behind the hall and its side games without views. A test hands a model data in
 * the form the server sends, moves the clock or reports a hand where time or play matters, and
 * reads the result through the model's getters or from the recorded events. The models are mostly
 * reached through app and each test covers the rules of one of them: joining, sorting, filtering,
 * counting or expiring. Hall and SideGames are the same fixture under two suite names.
 */
#include <gmock/gmock.h>

#include "Engine/core/Files.h"
#include "Tests/Classes/models/ModelFixture.h"
#include "app/Application.h"
#include "config/Goods.h"
#include "config/Props.h"
#include "game/rules/values/ResultVO.h"
#include "models/Countdown.h"
#include "models/games/AttachedGameModel.h"
#include "models/games/GuessCardsModel.h"
#include "models/games/MoreGameModel.h"
#include "models/games/RozazeModel.h"
#include "models/rewards/ActivityModel.h"
#include "models/rewards/PromotionModel.h"
#include "models/rewards/TaskModel.h"
#include "models/shop/ShopModel.h"
#include "models/social/FamilyModel.h"
#include "models/social/MailModel.h"
#include "models/social/RankInfoModel.h"
#include "models/table/GameModel.h"
#include "models/user/MemberModel.h"
#include "records/Family.h"
#include "records/Mail.h"
#include "records/MoreGames.h"
#include "records/Rank.h"
#include "records/Shop.h"
#include "util/CBase64.h"
#include "util/platform/PlatformFunction.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Hall = ModelFixture;

// The server sends two items, and the prices and products checked further down come from the
// built-in packages.
TEST_F(Hall, TheShopJoinsTheServersItemsToTheBuiltInPackages) {
  ShopModel& shop = *app->shopModel;
  shop.setShopConfig({1,
                      "",
                      {{.type = ShopModel::MemberItem, .id = "month", .buypropid = prop::MonthMembership},
                       {.type = ShopModel::MemberPointItem, .id = "points"}}});
  EXPECT_EQ(shop.getShopVipMonthInfo().id, "month");
  EXPECT_THAT(each(shop.getShopVipConfig(), &QVSHOPITEMINFO::id), ElementsAre("month"));
  app->memberModel->setMemberInfo({.islimit = true});
  // Before the member's information arrives the list holds the month package alone. With islimit
  // set it has two rows, the first marked as limited and the second not.
  EXPECT_THAT(each(shop.getShopVipConfig(), &QVSHOPITEMINFO::limited), ElementsAre(1, 0));

  EXPECT_THAT(each(shop.getShopMoneyConfig(), &QVSHOPITEMINFO::cost), ElementsAre(5, 10, 20, 30, 50, 100, 200));
  for (int goods = 0; goods < GOODS_COUNT; ++goods)
    EXPECT_EQ(shop.getShopItemInfoByBuyPropId(goods).id, config::goods[goods].productId);

  EXPECT_TRUE(shop.isShopConfigAvailable());
  // The configuration is good for less than a full day, after which it has to be fetched again.
  passSeconds(SecondsPerDay);
  EXPECT_FALSE(shop.isShopConfigAvailable());
}

TEST_F(Hall, BeansDoNotPayAtATableUnlessNothingElseDoes) {
  const auto currencies = [](std::vector<QVCOSTINFO> ways) {
    return each(ShopModel::getValidCostInfo({.costinfo = ways}), &QVCOSTINFO::id);
  };
  // The coins are dropped for their negative amount and the horn because it is no currency here,
  // although its amount is positive.
  EXPECT_THAT(currencies({{5, prop::Beans}, {-1, prop::Coins}, {1, prop::Horn}}), ElementsAre(prop::Beans));
  app->gameModel->setInGame(true);
  // At a table the coins push the beans out. Where beans are the one way to pay they stay, so the
  // list does not end up empty.
  EXPECT_THAT(currencies({{5, prop::Beans}, {3, prop::Coins}}), ElementsAre(prop::Coins));
  EXPECT_THAT(currencies({{5, prop::Beans}}), ElementsAre(prop::Beans));
}

TEST_F(Hall, FamilyMembersShowHowRecentlyTheyCame) {
  FamilyModel::Members members;
  // The dates lie around the server's time given below: the same day, 3 days before, 4 days ahead,
  // 365 days before and 366 days before. The last two stand on both sides of the one-year limit.
  for (const char* date : {"2023-07-10 01:00:00", "2023-07-07", "2023-07-14", "2022-07-10", "2022-07-09"}) {
    members.push_back({.vip = {members.size() + 1}, .logintime = date});
  }
  FamilyModel& family = *app->familyModel;
  family.setMembers(members, "2023-07-10 23:00:00");
  EXPECT_THAT(each(family.getMembers(), &QVFAMILYMEMBER::logintime),
              ElementsAre("当天", "3天内", "1周内", "1年内", "失联"));

  family.setKickMember(2);
  family.kickMember();
  // The choice is used up by the first call, so the second removes nobody. The others keep their
  // ranks, which leaves a gap at 2 and a count of 4.
  family.kickMember();
  EXPECT_THAT(each(family.getMembers(), &QVFAMILYMEMBER::rank), ElementsAre(1, 3, 4, 5));
  EXPECT_EQ(family.getMyFamily().membercnt, 4);
}

TEST_F(Hall, TheFamilyShopListsWhatCanBeBoughtFirst) {
  FamilyModel& family = *app->familyModel;
  family.updateMyFamilyLevel(3);
  // At family level 3, items 1 and 4 come first: their last number is at most 3 and their second
  // is above zero. Item 2 meets the level but has a zero there, and items 5 and 3 ask for levels 4
  // and 5, the nearer one first.
  family.setFamilyShopItem({{1, 5, 0, 3}, {2, 0, 0, 1}, {3, 2, 0, 5}, {4, 4, 0, 1}, {5, 1, 0, 4}});
  EXPECT_THAT(each(family.sortExhcangeConfig(), &QVFAMILYSHOPITEM::iconid), ElementsAre(1, 4, 2, 5, 3));
}

TEST_F(Hall, MailIsReplacedOnlyByANewVersionAndCountedDownOnlyWhenUnread) {
  MailModel& mail = *app->mailModel;
  const auto ids = [&] { return each(mail.getMailList(), &QVMAIL::id); };
  mail.updateMailList(2, 5, 5, "2020-01-04 00:00:00",
                      {{.id = "read", .status = MailModel::Read, .senddate = "2020-01-02 10:00:00"},
                       {.id = "new", .senddate = "2020-01-03 09:00:00"}},
                      false);
  // This update brings an empty list but no new version, so the two mails stay. They are listed
  // newest first, whatever order they came in.
  mail.updateMailList(2, 2, 5, "2020-01-04 00:00:00", {}, false);
  EXPECT_THAT(ids(), ElementsAre("new", "read"));
  // The mail's time lies 36 hours before the server's, which gives -1: the part of a day is not
  // counted as a second one.
  EXPECT_EQ(mail.getRemainDays("2020-01-02 12:00:00"), -1);

  // The first mail is already read, the second "new" was read by the one before it, and "absent"
  // is in no list, so the count goes down a single time.
  for (const char* id : {"read", "new", "new", "absent"}) mail.updateMailContent({.id = id, .hasdetail = true});
  EXPECT_EQ(recorder.last("NTF_MAIL_UPDATE_COUNT").asInt(), 1);

  mail.updateMailList(0, 0, 5, "", {}, true);
  EXPECT_THAT(ids(), IsEmpty());
}

TEST_F(Hall, RankPagesHoldTen) {
  std::vector<RANKUSERINFO> entries;
  for (int rank = 1; rank <= 25; ++rank) entries.push_back({.rank = rank, .userid = rank == 13 ? Me : 0});
  RankInfoModel& ranks = *app->rankInfoModel;
  // The 25 entries make pages of 10, 10 and 5.
  ranks.rankInfoPaging(entries);
  EXPECT_EQ(ranks.getCurTotalRankPage(), 3);
  EXPECT_EQ(ranks.getRankUserInfo(3).size(), 5u);
  // Rank 20 is still the last entry of page 2, and rank 26 lies beyond the list. The user's own
  // rank 13 is the third place on page 2, counted from 1.
  EXPECT_EQ(ranks.getUserRankPage(20), 2);
  EXPECT_EQ(ranks.getUserRankPage(26), -1);
  EXPECT_EQ(ranks.getSelfPosInPage(2, RankInfoModel::HallList), 3);
}

TEST_F(Hall, TheActivityCentreOpensOnTheRightTabAndMarksWhatIsUnread) {
  ActivityModel& centre = *app->activityModel;
  // With nothing to show the centre opens on activities. Notices alone move it to their tab, a
  // further entry of another type moves it back, and an id chosen by hand outweighs both.
  EXPECT_EQ(centre.getPopUpShowType(), ActivityModel::Activity);
  centre.setActivityInfo({{1, ActivityModel::Notice}});
  EXPECT_EQ(centre.getPopUpShowType(), ActivityModel::Notice);
  centre.setActivityInfo({{1, ActivityModel::Notice}, {2, 3}});
  EXPECT_EQ(centre.getPopUpShowType(), ActivityModel::Activity);
  centre.setPopUpId(1);
  EXPECT_EQ(centre.getPopUpShowType(), ActivityModel::Notice);

  // Reading entry 1, the one notice, clears the mark of that tab; entry 2 is still unread and
  // keeps the other marked.
  centre.saveRecordActivityInfo(1);
  EXPECT_FALSE(centre.isShowNoticeStatus());
  EXPECT_TRUE(centre.isShowActivityStatus());
}

TEST_F(Hall, APromotionIsReadFromTheClipboardOnce) {
  const std::string encoded = "看 " + CBase64::UrlEncode(R"({"game":"gouji"})") + " 看";
  // Empty brackets and brackets with a space inside are passed over until a well-formed pair
  // follows. Encoded text counts when it holds an object whose game is a string, and is then
  // reported as the whole clipboard, not decoded. The last case never closes its bracket, and its
  // length would exhaust the stack of a search that recurses for each character.
  const std::pair<std::string, std::string> cases[] = {
      {"看 gouji_[] gouji_[a b] gouji_[ab=1&c-d] 看", "ab=1&c-d"},
      {encoded, encoded},
      {CBase64::UrlEncode(R"({"game":7})"), ""},
      {CBase64::UrlEncode(R"(["game"])"), ""},
      {"gouji_[" + std::string(200'000, 'a'), ""},
  };
  for (const auto& [clipboard, report] : cases) {
    PlatformFunction::copyText(clipboard);
    PromotionModel promotion;
    EXPECT_EQ(promotion.getReportInfo(), report);
    // The same text must not be reported a second time after a reset.
    promotion.reset();
    EXPECT_EQ(promotion.getReportInfo(), "");
  }
}

TEST_F(Hall, TasksMoveOnAfterAHandButWaitForTheServerToFinish) {
  TaskModel& tasks = *app->taskModel;
  tasks.setData({{.id = 1, .type = 1, .total = 2},
                 {.id = 2, .type = 2, .total = 5},
                 {.id = 3, .type = 9, .total = 1},
                 {.id = 4, .status = 1}},
                0);
  // Task 1 counts both hands and is full at 2 of 2, task 2 counts one of them, and task 3 has a
  // type that no hand advances.
  for (int result : {TeamResult::WonTop3, TeamResult::Lost})
    tasks.doUpdateTaskAfterGame(ResultVO::create({}, true, result, 0, ResultVO::Type::Final));
  EXPECT_THAT(each(tasks.getTasksInGame(0), &TaskProfile::num), ElementsAre(2, 1, 0));
  // The full task 1 is no longer enabled and waits for the server's word, while task 4, whose
  // status was sent as 1, stays in the list although it does not appear among the tasks in the
  // game.
  EXPECT_THAT(each(tasks.getEnabledTasks(0), &TaskProfile::id), ElementsAre(2, 4));
  EXPECT_THAT(tasks.getEnabledTasks(2), IsEmpty());
}

using SideGames = ModelFixture;

TEST_F(SideGames, TheWheelAlwaysHasSixteenSlots) {
  std::vector<int> twenty(20);
  std::iota(twenty.begin(), twenty.end(), 1);
  RozazeModel& wheel = *app->rozazeModel;
  wheel.updateData(
      {{2, {.type = 2, .awards = {5, 9, 2}}}, {3, {.type = 3, .awards = twenty}}, {5, {.type = 5}}},
      {{1, {1, prop::Beans}}, {2, {2, prop::SilverTicket}}, {3, {3, prop::GoldTicket}}, {4, {4, prop::SilverTicket}}},
      {});

  // Three awards share sixteen slots as 6, 5 and 5, and the one listed first gets the extra slot.
  // The levels follow the ascending ids instead: 2, 5, 9 are levels 1, 2, 3.
  EXPECT_EQ(std::ranges::count(wheel.getSeqs(2), 5), 6);
  EXPECT_EQ(std::tuple(wheel.getWinLevel(2, 2), wheel.getWinLevel(2, 5), wheel.getWinLevel(2, 9)), std::tuple(1, 2, 3));
  // Of twenty awards the last sixteen, 5 to 20, are kept, in whatever order. A wheel without
  // awards stays empty and is not filled up.
  EXPECT_THAT(wheel.getSeqs(3), testing::UnorderedElementsAreArray(twenty.begin() + 4, twenty.end()));
  EXPECT_THAT(wheel.getSeqs(5), IsEmpty());
  // Silver tickets occur twice in the data and are listed once; beans are left out.
  EXPECT_THAT(wheel.getPropIds(), ElementsAre(prop::SilverTicket, prop::GoldTicket));
}

TEST_F(SideGames, TheFreeDrawTellsItsInterval) {
  // Less than an hour gives no tip, exactly one hour has its own wording, 5400 seconds are split
  // into 1 hour and 30 minutes, and 7200 leave the zero minutes out.
  const std::pair<int, std::string> cases[] = {{1800, ""},
                                               {3600, "每小时免费转一次，试试吧！"},
                                               {5400, "每1小时30分钟免费转一次，试试吧！"},
                                               {7200, "每2小时免费转一次，试试吧！"}};
  for (const auto& [seconds, tip] : cases) {
    app->rozazeModel->updateData({{1, {.type = 1, .interval = seconds}}}, {}, {});
    EXPECT_EQ(app->rozazeModel->getRozazeInfo(1).tip, tip);
  }
}

TEST_F(SideGames, GuessesGoRoundInOrder) {
  GuessCardsModel& guesses = *app->guessCardsModel;
  guesses.checkPlayType(4);
  EXPECT_TRUE(recorder.saw("EVT_GUESS_CARDS_CONFIG"));
  // Without a configuration the model asks for one and answers with NoItem in the meantime.
  EXPECT_EQ(guesses.getNextGuess().id, QVGUESSCARDS::NoItem);

  guesses.setGuessInfos({{.guesscardtype = 3, .items = {{1}}, .playtypes = {4}},
                         {.guesscardtype = 1, .items = {{9, "first"}, {2}, {5}, {9, "second"}}, .playtypes = {4}}});
  guesses.checkPlayType(4);
  std::string order;
  for (int turn = 0; turn < 5; ++turn) order += std::to_string(guesses.getNextGuess().id);
  // The starting point is left open: a round of 2, 5 and 9 reads 25925, 59259 or 92592 over five
  // turns, and "259" is in all three.
  EXPECT_THAT(order, testing::HasSubstr("259"));
  // The id 9 was sent twice, and the entry that came first is kept.
  EXPECT_EQ(guesses.getGuessData(9).name, "first");
}

TEST_F(SideGames, SecretTasksRunOut) {
  app->moreGameModel->setSecretTasks({{.duration = 600}, {.duration = -1}, {.duration = 200}});
  passSeconds(200);
  // Of 600 seconds 400 are left, -1 stands for no limit and does not run, and the task that
  // reached 0 is gone.
  EXPECT_THAT(each(app->moreGameModel->getSecretTasks(), &SECRETTASK::duration), ElementsAre(400, -1));
}

TEST_F(SideGames, AnAttachedGameBorrowsTheSearchPaths) {
  const auto before = engine::files::searchPaths();
  app->attachedGameModel->setSearchPath({"/a/", "/b/"});
  // The paths replace the former ones and are searched in reverse, the last given first. Resuming
  // must bring back exactly the list from before.
  EXPECT_THAT(engine::files::searchPaths(), ElementsAre("/b/", "/a/"));
  app->attachedGameModel->resumeSearchPath();
  EXPECT_EQ(engine::files::searchPaths(), before);
}

}  // namespace
