/*
 * Plays the two side games by calling their route handlers on a world of its own, without a web
 * server. One lights cells of a board and opens boxes for full rows; the other draws prizes from a
 * wheel. Draws are random, so a test reads from the reply which cell or prize came out and looks
 * up its worth in the game's own config. Waiting is simulated by moving the clock, and tickets are
 * put straight into the account.
 */
#include <gmock/gmock.h>

#include "Engine/core/Clock.h"
#include "LocalServer/web/Call.h"
#include "Tests/support/TemporaryFolder.h"
#include "config/Props.h"

namespace server {
namespace {

using engine::Value;

// In seconds, the unit of "timeleft" and of the step given to advanceFrame.
constexpr int64_t Hour = 3600;

struct SideGameRoutesTest : testing::Test {
  SideGameRoutesTest() {
    engine::clock::simulate(1'796'173'200'000);
    addDozezRoutes(routes);
    addRozazeRoutes(routes);
    EXPECT_TRUE(world.accounts.open(folder.path() + "accounts.db"));
    player = &world.accounts.create("guest:d", "游客");
  }
  // Saves the account after the handler ran, whether it paid or refused; a path that was not
  // registered makes at() throw.
  Value ask(const std::string& path, std::multimap<std::string, std::string> parameters = {}) {
    Call call{world, std::move(parameters), player};
    const Value answer = routes.forPlayer.at(path)(call);
    EXPECT_TRUE(world.accounts.save(*player));
    return answer;
  }
  // Version "1" is the one accepted; "0" is answered with 5500.
  Value light(int type, int multiple = 1) {
    return ask("/dozez/reward", {{"type", std::to_string(type)}, {"multiple", std::to_string(multiple)}, {"ver", "1"}});
  }
  // Asks for the config anew each time, so the board shows the cells lit so far; a null Value when
  // the type is not there.
  Value board(int type) {
    const Value config = ask("/dozez/cfg");
    for (const Value& info : config["benkoinfolist"].asList()) {
      if (info["type"].asInt() == type) return info;
    }
    return {};
  }
  // The prize at multiple 1. For a cell that is not on the board it gives -1, which matches no
  // real award.
  int64_t prizeOf(int type, int cell) {
    const Value cells = board(type);
    for (const Value& info : cells["propinfolist"].asList()) {
      if (info["benkoid"].asInt() == cell) return info["num"].asInt64();
    }
    return -1;
  }
  static std::vector<int> statuses(const Value& answer) {
    std::vector<int> boxes;
    for (const Value& box : answer["boxinfolist"].asList()) boxes.push_back(box["status"].asInt());
    return boxes;
  }

  // Declared before the world and so destroyed after it: the folder must outlive the database
  // opened in it.
  TemporaryFolder folder;
  World world;
  Routes routes;
  Account* player = nullptr;
};

TEST_F(SideGameRoutesTest, TheFreeLightPaysItsCellOnceAnHour) {
  const Value first = light(1);
  ASSERT_EQ(first["code"].asInt(), 0);
  const int cell = first["benkoid"].asInt();
  const Value award = first["awardinfolist"].asList()[0];
  EXPECT_EQ(award["propchg"].asInt64(), prizeOf(1, cell));
  const int prop = award["propid"].asInt();
  // "propnum" is what the player holds after the award, while "propchg" is the award itself. Beans
  // are a field of their own and are not read through prop().
  EXPECT_EQ(award["propnum"].asInt64(), prop == prop::Beans ? player->beans : player->prop(prop));
  EXPECT_EQ(first["timeleft"].asInt(), Hour);
  EXPECT_EQ(light(1)["code"].asInt(), 5501);
  EXPECT_EQ(board(1)["lightlist"].asList(), (engine::ValueList{cell}));

  // Exactly one hour is enough for the next free light.
  engine::clock::advanceFrame(Hour);
  const Value second = light(1);
  ASSERT_EQ(second["code"].asInt(), 0);
  // A lit cell is not drawn again while the board is still filling.
  EXPECT_NE(second["benkoid"].asInt(), cell);
  // The refused light in between left no record.
  EXPECT_EQ(ask("/dozez/record")["record"].asList().size(), 2U);
}

TEST_F(SideGameRoutesTest, APaidLightTakesTicketsTimesTheMultipleAndGathersEnergy) {
  EXPECT_EQ(light(2)["code"].asInt(), 5502);
  // Eleven tickets would cover a multiple of 3, so 5504 refuses the multiple itself. At 5 the
  // light takes 2 × 5 = 10 and leaves 1.
  player->prop(prop::SilverTicket) = 11;
  EXPECT_EQ(light(2, 3)["code"].asInt(), 5504);
  const Value lit = light(2, 5);
  ASSERT_EQ(lit["code"].asInt(), 0);
  EXPECT_EQ(player->prop(prop::SilverTicket), 1);
  // In this game the cost entry tells the tickets left, not those spent.
  EXPECT_EQ(lit["costinfolist"].asList()[0]["propnum"].asInt(), 1);
  EXPECT_EQ(lit["energy"].asInt(), 10);
  EXPECT_EQ(lit["awardinfolist"].asList()[0]["propchg"].asInt64(), 5 * prizeOf(2, lit["benkoid"].asInt()));
  EXPECT_EQ(ask("/dozez/reward", {{"type", "2"}, {"multiple", "1"}, {"ver", "0"}})["code"].asInt(), 5500);
}

// The free board: three rows of four. Rows open their boxes in the order in which they are completed; a box is claimed
// once, at a multiple whose energy the player has; a full board starts again once its boxes are claimed.
TEST_F(SideGameRoutesTest, RowsOpenBoxesThatAreClaimedOnceAndAFullBoardStartsAgain) {
  std::vector<int> firstLines;
  Value last;
  // Twelve lights an hour apart fill the twelve cells. A light that completes a row has
  // "firstlightlinenum" above 0, and the rows complete by then are collected: 1, 2, 3.
  for (int i = 0; i < 12; ++i) {
    last = light(1);
    ASSERT_EQ(last["code"].asInt(), 0) << i;
    if (last["firstlightlinenum"].asInt() > 0) firstLines.push_back(last["lightlines"].asInt());
    engine::clock::advanceFrame(Hour);
  }
  EXPECT_THAT(firstLines, testing::ElementsAre(1, 2, 3));
  EXPECT_THAT(statuses(last), testing::ElementsAre(1, 1, 1));
  // The clock has already moved past the last light's hour, so what blocks the board here is the
  // unclaimed boxes, not the wait.
  EXPECT_EQ(light(1)["code"].asInt(), 5505);

  EXPECT_EQ(ask("/dozez/box/reward", {{"type", "1"}, {"boxid", "1"}, {"multiple", "2"}})["code"].asInt(), 5509);
  const int64_t beans = player->beans;
  const Value claimed = ask("/dozez/box/reward", {{"type", "1"}, {"boxid", "1"}, {"multiple", "1"}});
  ASSERT_EQ(claimed["code"].asInt(), 0);
  EXPECT_EQ(player->beans, beans + 1000);
  EXPECT_EQ(ask("/dozez/box/reward", {{"type", "1"}, {"boxid", "1"}, {"multiple", "1"}})["code"].asInt(), 5508);
  const Value box = ask("/dozez/box/cfg", {{"type", "1"}, {"boxid", "1"}});
  // Box statuses run from 0, closed, over 1, open, to 2, claimed.
  EXPECT_EQ(box["status"].asInt(), 2);
  EXPECT_EQ(box["multiple"].asInt(), 1);
  for (const char* id : {"2", "3"}) ask("/dozez/box/reward", {{"type", "1"}, {"boxid", id}, {"multiple", "1"}});

  const Value fresh = light(1);
  ASSERT_EQ(fresh["code"].asInt(), 0);
  EXPECT_EQ(fresh["lightlist"].asList().size(), 1U);
  EXPECT_THAT(statuses(fresh), testing::ElementsAre(0, 0, 0));
}

TEST_F(SideGameRoutesTest, TheWheelPaysAPrizeOfItsGradeTimesTheMultipleAndTheFreeGradeWaits) {
  const auto draw = [this](int grade, int multiple) {
    return ask("/rozaze/pa", {{"grade", std::to_string(grade)}, {"multiple", std::to_string(multiple)}, {"ver", "1"}});
  };
  const Value config = ask("/rozaze/cfg");
  // Prizes by "seq", the number with which a draw names what it won.
  std::map<int, Value> prizes;
  for (const Value& prize : config["awards"].asList()) prizes[prize["seq"].asInt()] = prize;

  const Value free = draw(1, 1);
  ASSERT_EQ(free["code"].asInt(), 0);
  // The hundreds of that number are the grade, so a prize of grade 1 lies between 100 and 199.
  EXPECT_EQ(free["awards"].asInt() / 100, 1);
  EXPECT_EQ(draw(1, 1)["code"].asInt(), 1610);
  EXPECT_EQ(draw(4, 1)["code"].asInt(), 1602);
  // He has no ticket for grade 5 either, so 1611 instead of 1602 shows that the multiple is judged
  // first.
  EXPECT_EQ(draw(5, 3)["code"].asInt(), 1611);

  player->prop(prop::GoldTicket) = 2;
  const int64_t beans = player->beans;
  const Value paid = draw(5, 2);
  ASSERT_EQ(paid["code"].asInt(), 0);
  EXPECT_EQ(player->prop(prop::GoldTicket), 0);
  // Here the cost is the number of tickets spent, 2, with none left, unlike the cost entry of the
  // board.
  EXPECT_EQ(paid["cost"]["num"].asInt(), 2);
  const Value prize = prizes[paid["awards"].asInt()];
  const Value total = paid["props"].asList()[0];
  EXPECT_EQ(total["propid"].asInt(), prize["id"].asInt());
  const int id = prize["id"].asInt();
  EXPECT_EQ(total["propnum"].asInt64(), id == prop::Beans   ? player->beans
                                        : id == prop::Coins ? player->coins
                                                            : player->prop(id));
  // The gain can be compared for beans alone, whose amount was noted before the draw; for other
  // prizes the new balance is checked above.
  if (id == prop::Beans) EXPECT_EQ(player->beans, beans + 2 * prize["num"].asInt64());
  EXPECT_EQ(ask("/rozaze/record")["record"].asList().size(), 2U);

  engine::clock::advanceFrame(Hour);
  EXPECT_EQ(draw(1, 1)["code"].asInt(), 0);
}

}  // namespace
}  // namespace server
