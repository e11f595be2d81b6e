// From the match answers to the end of a table: the table-start controller and the table's flow, against a game server
// that the test scripts.
#include <climits>
#include <string>
#include <vector>

#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/support/ControllerFixture.h"
#include "Tests/support/FakeGameServer.h"
#include "controllers/table/GameController.h"
#include "controllers/table/TableController.h"
#include "hall/CustomScene.h"
#include "models/rewards/TaskModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "records/MenuOption.h"
#include "table/online/GameOnline.h"
#include "zudedIvizodez.pb.h"

namespace {

// Between them these rooms take the flow down its three paths: a seat that waits for a ready
// press, a seat that needs none, and a notice that leaves the scene as it is. Fields left out of
// the braces keep their defaults, so a branch on one of them sees that default here.
const PKROOM Plain{.roomid = 7, .roomtype = 1, .playtype = 1, .cost = 50, .base_point = 100};
const PKROOM AutoMatch{.roomid = 8, .roomtype = 1, .playtype = 3, .matchtype = 2};
const PKROOM Privy{.roomid = 9, .roomtype = 99};

class TableFlow : public ControllerFixture {
 protected:
  // The base fixture has built app and the member game is ready by the time this body runs. The
  // login comes first, then the room list and the room the player stands in. Clearing the recorder
  // last keeps the events of this setup out of the counts that the tests make.
  TableFlow() {
    logInGame(game);
    app->roomModel->setListRoomInfo({Plain, AutoMatch, Privy});
    app->roomModel->setCurrentRoom(Plain);
    recorder.clear();
  }
  // A destructor body runs before the members are destroyed, so the online model is reset while
  // the fake server still exists; app belongs to the base and goes after both.
  ~TableFlow() override { app->onlineModel->reset(); }

  // The ids of the requests that reached the server since the last look.
  std::vector<uint32_t> requests() {
    // Frames need a moment of running time to arrive, so every look moves the clock by 0.1 s.
    // Tests that measure a countdown must leave room for this.
    game.runFor(0.1f);
    std::vector<uint32_t> ids;
    for (const Frame& frame : game.takeFrames()) {
      // REQHold is left out because the tests compare the whole list of ids, and one such frame
      // sent while time runs would break an ElementsAre or IsEmpty that has nothing to do with it.
      if (frame.header.msgId != messageId<REQHold>) ids.push_back(frame.header.msgId);
    }
    return ids;
  }

  void answerMatch(int code) {
    // The answer is written in protobuf text format and goes through the real frame path instead
    // of being dispatched as an event.
    game.send<ACKMatchTable>(str_format("code: %d", code).c_str());
    game.deliver();
  }

  // The server seats the player in a room of `room`'s kind.
  void matchInto(const PKROOM& room, const std::string& more = "") {
    // The room id appears twice, once for the notice and once in its room record. Table 3, seat 2
    // and base point 100 are fixed, so they show up even for a room whose constant sets no base
    // point. `more` lands inside `ri`, which means it can add room fields but none of the notice
    // itself.
    game.send<NTFMatchTable>(str_format("roomid: %d tableid: 3 seatid: 2 ri { roomid: %d roomtype: %d playtype: %d "
                                        "matchtype: %d base_point: 100 %s }",
                                        room.roomid, room.roomid, room.roomtype, room.playtype, room.matchtype,
                                        more.c_str())
                                 .c_str());
    game.deliver();
    // One more frame after the delivery, so that a change of scene has taken place before the test
    // looks.
    step();
  }

  // Seated at a table and joined, as after a match.
  void sitDown(const PKROOM& room = Plain) {
    // Follows the order of a real start: current room, notice, join result, seating. At the end
    // the requests are drained and the recorder is cleared, in that order, because draining runs
    // the game and may record more events. A test that wants to see the events of the seating
    // itself must repeat these steps instead of calling this.
    app->roomModel->setCurrentRoom(room);
    matchInto(room);
    dispatch("RLT_JOIN_GAME", ValueMap{{"rlt", 0}});
    dispatch("EVT_SEATED");
    requests();
    recorder.clear();
  }

  // Looks at the direct children of the scene; a table nested deeper would not be found.
  bool atOnlineTable() const {
    for (Node* child : scene()->children()) {
      if (dynamic_cast<GameOnline*>(child)) return true;
    }
    return false;
  }
  // Steps first, since the scene may be replaced a frame after the event that asks for it. This
  // moves the game on, which is why the method is not const.
  bool inHall() {
    step();
    return dynamic_cast<CustomScene*>(scene()) != nullptr;
  }

  // Initialised after the base fixture, whose connectProxy it needs, and before the constructor
  // body, which logs in through it. The callback lets the server run the game's frames while it
  // waits.
  FakeGameServer game{*app->connectProxy, [this] { step(); }};
};

constexpr uint32_t Match = messageId<REQMatchTable>;
constexpr uint32_t Leave = messageId<REQLeaveGame>;
constexpr uint32_t Ready = messageId<REQReady>;
constexpr uint32_t Rejoin = messageId<REQRejoinGame>;

using testing::ElementsAre;
using testing::IsEmpty;

// Matching

// The tip before leaving names the task nearest to its reward, however far the counts lie apart.
// Only an online table tells the server that the purchases of 3s and 4s have been shown; the offline table's referee
// is on the device.
TEST_F(TableFlow, OnlyAnOnlineTableReportsTheEndOfThePurchases) {
  app->gameModel->setOnlineGame(false);
  dispatch("EVT_BUY_ANIM_END");
  EXPECT_THAT(requests(), IsEmpty());
  app->gameModel->setOnlineGame(true);
  dispatch("EVT_BUY_ANIM_END");
  EXPECT_THAT(requests(), ElementsAre(messageId<REQBuyEnd>));
  app->gameModel->setOnlineGame(false);
}

// The first task lacks 5 - (-2147483648) = 2147483653 rounds, the second 2147483647 -
// (-2147483647) = 4294967294. Both are beyond an int, so the subtraction and the comparison need a
// wider type. The first is the smaller and must be named, with all its digits.
TEST_F(TableFlow, TheLeavingTipCountsWhatATaskLacksInFull) {
  TASKITEM far{.id = 1, .type = 1, .desc = "打五局", .total = 5, .num = INT_MIN, .rewards = {{800, 100}}};
  TASKITEM near{.id = 2, .type = 1, .desc = "打两局", .total = INT_MAX, .num = INT_MIN + 1, .rewards = {{800, 50}}};
  app->taskModel->setData({far, near}, 0);
  send("EVT_EXIT_GAME_TIP");
  EXPECT_THAT(recorder.last("NTF_EXIT_GAME_TIP")["desc"].asString(), testing::HasSubstr("打五局（还差2147483653局）"));
}

TEST_F(TableFlow, AStartAsksForATableAndAnAutoMatchRoomShowsItsTips) {
  // The 7 is the id of Plain, the current room.
  dispatch("EVT_START", 7);
  EXPECT_THAT(requests(), ElementsAre(Match));
  EXPECT_TRUE(recorder.saw("NTF_START_BEGIN"));
  EXPECT_FALSE(recorder.saw("SHOW_ROOM_TIP"));

  app->roomModel->setCurrentRoom(AutoMatch);
  dispatch("EVT_AUTO_CHANGE");
  EXPECT_THAT(requests(), ElementsAre(Match));
  EXPECT_EQ(recorder.last("SHOW_ROOM_TIP"), true);
}

TEST_F(TableFlow, AFailedMatchIsReportedOnceWithItsReason) {
  // Each row holds the server's answer, the code the event must carry and its text. The two codes
  // differ: answer 3 is reported as 2, for example. An answer without a text of its own, such as
  // 42, becomes -1 and puts its number into the message.
  const std::tuple<int, int, std::string> failures[] = {
      {2, 4, "要等刚逃跑的牌局打完才能开始新的游戏。"},
      {3, 2, "豆不够啦，去商城买点豆再来虐他们吧！"},
      {10, -1, "版本过低无法使用该功能，请更新后再体验"},
      {-114, 7, "您的够级信用较低，暂时无法使用该功能。"},
      {42, -1, "非常抱歉，无法进入该场次游戏，请向客服人员反馈问题代码[42]！"},
  };
  for (const auto& [answer, code, message] : failures) {
    // Cleared on each turn, so that a count of 1 means one report for this answer and not a sum
    // over the rows.
    recorder.clear();
    answerMatch(answer);
    EXPECT_EQ(recorder.count("NTF_START_FAILED"), 1) << answer;
    EXPECT_EQ(recorder.last("NTF_START_FAILED")["code"], code) << answer;
    EXPECT_EQ(recorder.last("NTF_START_FAILED")["message"], message) << answer;
  }
}

TEST_F(TableFlow, AGrantedMatchWaitsForTheNoticeExceptInAnAutoMatchRoom) {
  // A plain room treats code 0 as a promise: the start is finished when the table notice comes, so
  // nothing may be reported yet. The auto-match room finishes on the same answer and shows its
  // animation.
  answerMatch(0);
  EXPECT_FALSE(recorder.saw("NTF_START_FINISH"));
  EXPECT_FALSE(app->onlineModel->isAutoMatch());

  app->roomModel->setCurrentRoom(AutoMatch);
  answerMatch(0);
  EXPECT_TRUE(recorder.saw("SHOW_AUTO_MATCH_ANIM"));
  EXPECT_TRUE(recorder.saw("NTF_START_FINISH"));
  EXPECT_TRUE(app->onlineModel->isAutoMatch());
}

TEST_F(TableFlow, TheNoticeOpensTheTableWithTheRoomItDescribes) {
  // The notice does not mention ownerkick, so the true expected below can come from this list
  // entry alone. The room is thus a merge of the list's record and the notice's fields.
  app->roomModel->setListRoomInfo({PKROOM{.roomid = 7, .roomtype = 1, .ownerkick = true}});
  // The raw string keeps the backslashes for the protobuf text parser, which turns them into plain
  // quotes; what reaches the room is the JSON object whose score is read below.
  matchInto(Plain, R"(cheatlevel: 0 hacklevel: 2 tribute: 1 hidedetail: "{\"score\": 500}")");
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  EXPECT_EQ(room.roomid, 7);
  EXPECT_EQ(room.base_point, 100);
  EXPECT_EQ(room.cheatlevel, 1);
  EXPECT_EQ(room.hacklevel, 2);
  EXPECT_TRUE(room.tribute);
  EXPECT_TRUE(room.ownerkick);
  EXPECT_EQ(room.hidedetail.at("score"), 500);
  EXPECT_EQ(app->remoteModel->getMatchInfo().tableid, 3);
  EXPECT_EQ(app->remoteModel->getMatchInfo().seatid, 2);

  EXPECT_TRUE(atOnlineTable());
  EXPECT_TRUE(app->gameModel->isJoined());
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::Seated);
  EXPECT_NE(app->onlineModel->getGameChannel(), nullptr);
  // The test dispatches no join result itself, so this one shows that the flow went through the
  // join on its own after the notice.
  EXPECT_EQ(recorder.last("RLT_JOIN_GAME")["rlt"], 0);
}

TEST_F(TableFlow, APrivateTableOrAPlayTypeWithoutTableKeepsTheScene) {
  fail("/privy/jointable", 9);  // The private-table controller asks to join; here it is refused.
  matchInto(Privy);
  EXPECT_FALSE(atOnlineTable());
  EXPECT_FALSE(app->gameModel->isJoined());
  EXPECT_EQ(recorder.last("EVT_PRIVY_JOINTABLE")["privyid"], -65535);

  // The room becomes the current one even though its play type opens no table.
  matchInto(PKROOM{.roomid = 7, .roomtype = 1, .playtype = 100});
  EXPECT_FALSE(atOnlineTable());
  EXPECT_EQ(app->roomModel->getCurrentRoomInfo().playtype, 100);
}

// Seating and readiness

TEST_F(TableFlow, ASeatOffersReadyAndTheCountdownLeavesTheTableButNotTheScene) {
  // The steps of sitDown are written out here because it clears the recorder at its end, and the
  // events of the seating are what this test is about.
  app->roomModel->setCurrentRoom(Plain);
  matchInto(Plain);
  dispatch("RLT_JOIN_GAME", ValueMap{{"rlt", 0}});
  dispatch("EVT_SEATED");
  EXPECT_TRUE(recorder.saw("SHOW_CHANGE_AND_READY"));
  EXPECT_EQ(recorder.last("SHOW_READY_CLOCK")["delay"], 10);
  EXPECT_EQ(recorder.last("EVT_MENUOPT_ENABLE"), kMenuChangeTable);
  requests();

  // The two waits bracket the ten-second clock. With the 0.1 s of each look at the requests, the
  // first check falls at about 9.7 s and the second at about 10.8 s.
  wait(9.5f);
  EXPECT_THAT(requests(), IsEmpty());
  wait(1);
  EXPECT_THAT(requests(), ElementsAre(Leave));
  recorder.clear();
  // A leave brought about by the clock drops the channel but keeps the table on screen, so the
  // player can still choose to go on.
  dispatch("RLT_LEAVE", ValueMap{{"rlt", 0}});
  EXPECT_TRUE(recorder.saw("SHOW_CHANGE_AND_READY"));
  EXPECT_TRUE(atOnlineTable());
  EXPECT_EQ(app->onlineModel->getGameChannel(), nullptr);
  EXPECT_FALSE(recorder.saw("CLEAR_ROLE")) << "the hand's players stay in their seats until the next table";

  // A ready press now asks for a new table in the same room.
  dispatch("EVT_GAME_READY");
  EXPECT_THAT(requests(), ElementsAre(Match));
}

TEST_F(TableFlow, AnAutoMatchSeatNeedsNoReadyButStillOffersChangeTable) {
  sitDown(AutoMatch);
  // Seated a second time because sitDown has cleared what the first seating recorded.
  dispatch("EVT_SEATED");
  EXPECT_FALSE(recorder.saw("SHOW_CHANGE_AND_READY"));
  EXPECT_FALSE(recorder.saw("SHOW_READY_CLOCK"));
  EXPECT_EQ(recorder.last("EVT_MENUOPT_ENABLE"), kMenuChangeTable);
}

TEST_F(TableFlow, ReadyIsAskedOnceAndRemembersAcrossATableChange) {
  sitDown();
  dispatch("EVT_GAME_READY");
  EXPECT_THAT(requests(), ElementsAre(Ready));
  // The server's answer is not played here, so the state is set by hand. Once it is Ready, another
  // press must send nothing.
  app->remoteModel->setOnlineState(RemoteModel::Ready);
  dispatch("EVT_GAME_READY");
  EXPECT_THAT(requests(), IsEmpty());

  // Seated anew after that press: ready at once, without a countdown.
  app->remoteModel->setOnlineState(RemoteModel::Seated);
  dispatch("EVT_SEATED");
  EXPECT_THAT(requests(), ElementsAre(Ready));
  EXPECT_TRUE(recorder.saw("SHOW_CHANGE"));
  EXPECT_FALSE(recorder.saw("SHOW_READY_CLOCK"));
}

TEST_F(TableFlow, TheReadyAnswerDecidesWhatTheTableShows) {
  sitDown();
  dispatch("RLT_READY", ValueMap{{"rlt", 0}});
  EXPECT_TRUE(recorder.saw("HIDE_CHANGE_AND_READY"));
  EXPECT_TRUE(app->gameModel->isJoined());

  recorder.clear();
  dispatch("RLT_READY", ValueMap{{"rlt", 10}});
  // Result 10 stops the clock and does no more; comparing all recorded names proves that no error
  // and no hiding of buttons comes with it.
  EXPECT_THAT(recorder.names(), ElementsAre("RLT_READY", "SHOW_CLOCK_STOP"));

  dispatch("RLT_READY", ValueMap{{"rlt", 3}});
  // The second part of the code is the result plus 50, padded to three digits: 3 gives 053. For
  // INT_MAX the sum is 2147483697, which no longer fits an int.
  EXPECT_EQ(recorder.last("SHOW_GAME_ERROR"), "[准备]出错了，请向客服反馈[问题代码:004-053]。");
  // The code of any result the server may send is written out whole.
  dispatch("RLT_READY", ValueMap{{"rlt", INT_MAX}});
  EXPECT_EQ(recorder.last("SHOW_GAME_ERROR"), "[准备]出错了，请向客服反馈[问题代码:004-2147483697]。");
  EXPECT_NE(app->onlineModel->getGameChannel(), nullptr);

  // Unlike the results before it, this one also gives up the game channel.
  dispatch("RLT_READY", ValueMap{{"rlt", 5}});
  EXPECT_EQ(recorder.last("SHOW_GAME_ERROR"), "豆不够啦，去商城买点豆再来虐他们吧！");
  EXPECT_EQ(app->onlineModel->getGameChannel(), nullptr);
}

TEST_F(TableFlow, ChangingTableLeavesOnceAndThenMatchesAgain) {
  sitDown();
  // The second press comes while the first leave is still unanswered and must not send another.
  // The change flag is what turns the leave result into a new match instead of a way to the hall.
  dispatch("EVT_CHANGE_TABLE");
  dispatch("EVT_CHANGE_TABLE");
  EXPECT_THAT(requests(), ElementsAre(Leave));
  EXPECT_TRUE(app->gameModel->isChangeTable());
  dispatch("RLT_LEAVE", ValueMap{{"rlt", 0}});
  EXPECT_THAT(requests(), ElementsAre(Match));
  EXPECT_TRUE(atOnlineTable());
}

// The hand

TEST_F(TableFlow, AHandSwitchesTheMenuAndItsEndOpensTheNextReadyPhase) {
  sitDown();
  dispatch("EVT_GAME_START");
  EXPECT_EQ(recorder.last("SHOW_START")["match"], 0);
  EXPECT_TRUE(recorder.saw("EVT_TASK"));
  // The two menu entries change places: take-over is on during a hand and friend is off, and the
  // end of the hand reverses both.
  EXPECT_EQ(recorder.last("EVT_MENUOPT_ENABLE"), kMenuTakeOver);
  EXPECT_EQ(recorder.last("EVT_MENUOPT_DISABLE"), kMenuFriend);

  recorder.clear();
  dispatch("EVT_GAME_OVER");
  EXPECT_TRUE(recorder.saw("SHOW_GAME_OVER"));
  EXPECT_EQ(recorder.last("EVT_MENUOPT_DISABLE"), kMenuTakeOver);
  EXPECT_EQ(recorder.last("EVT_MENUOPT_ENABLE"), kMenuFriend);
  // Long enough for the countdown that follows a hand to run out. It proves that the leave has
  // gone by then, not at which second.
  wait(15.5f);
  EXPECT_THAT(requests(), ElementsAre(Leave));
}

TEST_F(TableFlow, TakeOverIsAskedOnlyWhenItChangesSomething) {
  sitDown();
  // Of the four events two count. Cancelling does nothing while the player is not taken over, and
  // taking over does nothing once he is; the flag is set by hand between them because no answer is
  // played.
  dispatch("EVT_CANCEL_TAKE_OVER");
  dispatch("EVT_TAKE_OVER");
  app->gameModel->setTakenOver(true);
  dispatch("EVT_TAKE_OVER");
  dispatch("EVT_CANCEL_TAKE_OVER");
  EXPECT_THAT(requests(), ElementsAre(messageId<REQTrusteeship>, messageId<REQTrusteeship>));

  dispatch("NTF_UPDATE_TAKE_OVER");
  EXPECT_TRUE(recorder.saw("SHOW_TAKE_OVER"));
  EXPECT_EQ(recorder.last("EVT_MENUOPT_DISABLE"), kMenuTakeOver);
}

// Leaving

TEST_F(TableFlow, LeavingAsksFirstWhenReadyOrDuringAHand) {
  sitDown();
  app->remoteModel->setOnlineState(RemoteModel::Ready);
  dispatch("EVT_EXIT_GAME");
  EXPECT_TRUE(recorder.saw("SHOW_READY_EXIT"));
  EXPECT_THAT(requests(), IsEmpty());
  // Gives the dialog a frame to appear before its button is tapped.
  step();
  tap("确定");
  EXPECT_THAT(requests(), ElementsAre(Leave));
  // Any refusal would strand the player if the table closed first, so with result 2 it must still
  // be there.
  dispatch("RLT_LEAVE", ValueMap{{"rlt", 2}});
  EXPECT_TRUE(atOnlineTable());

  app->remoteModel->setOnlineState(RemoteModel::InHand);
  dispatch("EVT_EXIT_GAME");
  EXPECT_TRUE(recorder.saw("SHOW_ESCAPE"));
  EXPECT_THAT(requests(), ElementsAre(messageId<REQEscapeCostConfig>));  // The table asks what escaping costs.

  // The same result 0 keeps the scene after a countdown or a table change; here the player asked
  // to leave, so the hall opens.
  dispatch("RLT_LEAVE", ValueMap{{"rlt", 0}});
  EXPECT_TRUE(inHall());
}

TEST_F(TableFlow, AnEscapeEndsInTheHallOrInAnError) {
  sitDown();
  app->remoteModel->setOnlineState(RemoteModel::InHand);
  dispatch("EVT_ESCAPE");
  EXPECT_THAT(requests(), ElementsAre(messageId<REQEscape>));
  // The result 1 becomes 051 in the text. The error alone does not end the table; the exit event
  // after it does.
  dispatch("RLT_ESCAPE", ValueMap{{"rlt", 1}});
  EXPECT_EQ(recorder.last("SHOW_GAME_ERROR"), "[逃跑]出错了，请向客服反馈[问题代码:010-051]。");
  dispatch("EVT_EXIT_WITH_ERR");
  EXPECT_TRUE(inHall());
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::NotAtTable);
}

// Kicks

TEST_F(TableFlow, AKickFromAnOrdinaryTableKeepsTheOwnSeatAndOffersReady) {
  sitDown();
  dispatch("NTF_BE_KICKED", ValueMap{{"reason", 8}, {"type", 1}});
  EXPECT_TRUE(recorder.saw("NTF_SHOW_BEKICK_DIALOG"));
  EXPECT_TRUE(recorder.saw("SHOW_CHANGE_AND_READY"));
  EXPECT_EQ(recorder.count("CLEAR_ROLE"), 6);  // The five others, then the player's own at the end.
  EXPECT_EQ(app->onlineModel->getGameChannel(), nullptr);
  EXPECT_TRUE(atOnlineTable());

  // Reason 10 leads to the hall, where reason 8 kept the table open.
  dispatch("NTF_BE_KICKED", ValueMap{{"reason", 10}, {"type", 1}});
  EXPECT_TRUE(inHall());
}

TEST_F(TableFlow, APrepayLeaveEndsInTheHallOrSaysWhyNot) {
  sitDown();
  dispatch("RLT_PREPAY_LEAVE", 4);
  EXPECT_TRUE(shows("名次还未排出，不能提前离开"));
  // This result has no text of its own and falls back to the general one, with 3 + 50 = 53 as its
  // second part.
  dispatch("RLT_PREPAY_LEAVE", 3);
  EXPECT_TRUE(shows("[提前离开]出错了，请向客服反馈[问题代码:331-053]。"));
  EXPECT_TRUE(atOnlineTable());
  // The answer comes from the server, in a frame, as in the game: its toast must land on the hall.
  game.send<ACKAheadLeave>("code: 0");
  game.deliver();
  EXPECT_TRUE(inHall());
  wait(0.5f);
  EXPECT_TRUE(shows("提前离开成功，您现在可以新开一局啦"));
}

// Rejoining

TEST_F(TableFlow, ABrokenHandIsRejoinedAtMostThreeTimes) {
  sitDown();
  app->remoteModel->setOnlineState(RemoteModel::InHand);
  dispatch("NTF_CONNECT_BROKEN");
  // Two checks while a rejoin is under way send one request. Failures 1 and 2 each send another,
  // which makes three in all; the third failure shows the error and sends nothing. A late success
  // must not bring the error up again.
  dispatch("EVT_CHECK_INGAME");
  dispatch("EVT_CHECK_INGAME");
  EXPECT_THAT(requests(), ElementsAre(Rejoin));
  dispatch("RLT_REJOIN_GAME", ValueMap{{"rlt", 1}});
  dispatch("RLT_REJOIN_GAME", ValueMap{{"rlt", 2}});
  EXPECT_THAT(requests(), ElementsAre(Rejoin, Rejoin));
  EXPECT_FALSE(recorder.saw("SHOW_GAME_ERROR"));
  dispatch("RLT_REJOIN_GAME", ValueMap{{"rlt", 3}});
  EXPECT_THAT(requests(), IsEmpty());
  EXPECT_EQ(recorder.last("SHOW_GAME_ERROR"), "哎呀，掉线啦，赶紧重进游戏吧！");
  dispatch("RLT_REJOIN_GAME", ValueMap{{"rlt", 0}});
  EXPECT_EQ(recorder.count("SHOW_GAME_ERROR"), 1);
}

TEST_F(TableFlow, ADropBeforeReadyEndsTheTableInsteadOfRejoining) {
  sitDown();
  // After sitDown the player is seated but not ready, so there is no hand to return to and the
  // first check already gives up.
  dispatch("NTF_CONNECT_BROKEN");
  dispatch("EVT_CHECK_INGAME");
  EXPECT_THAT(requests(), IsEmpty());
  EXPECT_EQ(recorder.last("SHOW_GAME_ERROR"), "哎呀，掉线啦，赶紧重进游戏吧！");
}

// The server's result may be anything; the code still reads as the help desk expects.
TEST(TableErrorCode, IsTheMessageAndTheResultMovedByFifty) {
  // The message ids are 65536 plus the number printed first: 65540 gives 004 and 65825 gives 289.
  // The result follows with 50 added, so -50 becomes 000 and INT_MAX grows past the range of an
  // int.
  EXPECT_EQ(GameController::generateErrorCode(65540, 1), "004-051");
  EXPECT_EQ(GameController::generateErrorCode(65825, -50), "289-000");
  EXPECT_EQ(GameController::generateErrorCode(65546, INT_MAX), "010-2147483697");
}

}  // namespace
