#include <gmock/gmock.h>

#include "Engine/core/Base64.h"
#include "LocalServer/state/PrivyRooms.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

using engine::Value;

struct PrivyRoutesTest : WebServerFixture {
  Value createForCards(int games) {
    return post("/privy/card/createtable", {{"playtype", "1"},
                                            {"jg", "0"},
                                            {"card", "0"},
                                            {"game", std::to_string(games)},
                                            {"watchnum", "2"},
                                            {"escape", "1"},
                                            {"options", ""},
                                            {"scoringmodel", "0"}});
  }
  Value createForBeans(const std::string& base, const std::string& options = "") {
    return post("/privy/createtable", {{"playtype", "1"},
                                       {"jg", "0"},
                                       {"btmoney", base},
                                       {"watchnum", "0"},
                                       {"escape", "0"},
                                       {"options", options},
                                       {"scoringmodel", "0"}});
  }
};

// The games of a run set its price in room cards; the server takes them, and refuses a player who lacks them.
TEST_F(PrivyRoutesTest, APracticeRoomCostsTheCardsOfItsRun) {
  Account& player = logInAsGuest();
  player.prop(prop::RoomCard) = 1;
  const Value eight = createForCards(8);
  ASSERT_EQ(eight["code"].asInt(), 0);
  EXPECT_EQ(player.prop(prop::RoomCard), 0);
  EXPECT_EQ(eight["proplist"].asList().front()["propnum"].asInt(), 0);
  EXPECT_EQ(eight["roominfo"]["totalgames"].asInt(), 8);
  EXPECT_EQ(eight["roominfo"]["base_point"].asInt(), 0);
  EXPECT_EQ(createForCards(16)["code"].asInt(), 1166);
  EXPECT_EQ(createForCards(4)["code"].asInt(), 0);
  EXPECT_EQ(createForCards(5)["code"].asInt(), 1167);
}

// A number joins again after the server has started afresh; one that names no room is refused with its reason.
TEST_F(PrivyRoutesTest, ARoomOutlivesTheServerAndAnUnknownNumberIsRefused) {
  logInAsGuest();
  const Value created = createForBeans("100");
  ASSERT_EQ(created["code"].asInt(), 0);
  const int number = created["privyid"].asInt();
  EXPECT_GE(number, 100000);
  EXPECT_LE(number, 999999);
  restart();
  cookie.clear();
  logInAsGuest();
  const Value info = post("/privy/roominfo", {{"privyid", std::to_string(number)}});
  EXPECT_EQ(info["code"].asInt(), 0);
  EXPECT_EQ(info["roominfo"]["base_point"].asInt(), 100);
  EXPECT_EQ(info["roominfo"]["roomtype"].asInt(), 99);
  EXPECT_EQ(post("/privy/jointable", {{"privyid", std::to_string(number)}})["matchinfo"]["tableid"].asInt(), number);
  const Value unknown = post("/privy/roominfo", {{"privyid", "123"}});
  EXPECT_EQ(unknown["code"].asInt(), 1180);
  EXPECT_FALSE(unknown["reason"].asString().empty());
}

// A room ends with its run of games, and any room after a day without a hand.
TEST_F(PrivyRoutesTest, ARoomEndsWithItsRunOrADayWithoutAHand) {
  logInAsGuest();
  PrivyRooms rooms(world->accounts);
  PrivyRoom run = *rooms.find(createForCards(4)["privyid"].asInt());
  run.played = run.games;
  rooms.save(run);
  EXPECT_FALSE(rooms.find(run.number));
  PrivyRoom idle = *rooms.find(createForBeans("100")["privyid"].asInt());
  idle.lastHand -= PrivyRooms::IdleSeconds + 1;
  rooms.save(idle);
  EXPECT_FALSE(rooms.find(idle.number));
  EXPECT_TRUE(rooms.find(PrivyRooms::StandingNumber));
}

// Too few beans to create gives the least; too few to join gives the least, the player's beans and the watchers; a
// rule option that the play type does not have is refused rather than kept.
TEST_F(PrivyRoutesTest, ShortagesAndUnknownRulesAreRefused) {
  Account& player = logInAsGuest();
  player.beans = 10000;
  const Value poor = createForBeans("100");
  EXPECT_EQ(poor["code"].asInt(), 1165);
  EXPECT_EQ(poor["erroptions"]["minmoney"].asString(), "20000");
  player.beans = 40000;
  const int number = createForBeans("300")["privyid"].asInt();
  player.beans = 1000;
  const Value join = post("/privy/jointable", {{"privyid", std::to_string(number)}});
  EXPECT_EQ(join["code"].asInt(), 1184);
  EXPECT_EQ(join["erroptions"]["minmoney"].asString(), "30000");
  EXPECT_EQ(join["erroptions"]["money"].asString(), "1000");
  player.beans = 40000;
  RuleOptionList list;
  RuleOption& unknown = *list.add_options();
  unknown.set_id(99);
  unknown.set_value(1);
  EXPECT_EQ(createForBeans("100", engine::encodeBase64(list.SerializeAsString()))["code"].asInt(), 1167);
  EXPECT_EQ(createForBeans("100", "not base64!")["code"].asInt(), 1167);
  EXPECT_EQ(post("/privy/jointable", {{"privyid", "888888"}})["code"].asInt(), 1183);
}

}  // namespace
}  // namespace server
