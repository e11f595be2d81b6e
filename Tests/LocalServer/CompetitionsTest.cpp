// The player's competitions on the game connection: applying and its refusals, the computers that fill it, the
// stages at tables of three, the result with its prize and record, and leaving before and after the start.
#include <gmock/gmock.h>

#include "DDZ/rules/RuleEngine.h"
#include "Engine/core/Random.h"
#include "LocalServer/Server.h"
#include "LocalServer/state/Competitions.h"
#include "Tests/support/TemporaryFolder.h"
#include "ddzProtocol.pb.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

enum Id { Free = 1, Paid = 2 };
// The REQTrusteeship code that hands the seat to the computer.
constexpr int TakeOver = 0;

template <class Message>
Message parsed(const std::string& body) {
  // Partial parsing accepts a message with required fields unset; bytes that cannot be read as
  // this type fail the test.
  Message message;
  EXPECT_TRUE(message.ParsePartialFromString(body));
  return message;
}

// A server and one logged-in client in the same test. The helpers build on each other: join()
// waits through await(), which reads through next(), which moves the server on while there is
// nothing to read.
struct CompetitionsTest : testing::Test {
  CompetitionsTest() {
    // Fixed, so that the deals repeat from run to run.
    engine::random::seed(5);
    EXPECT_TRUE(server.start(folder.path(), 0));
    Account& account = server.world.accounts.create("guest:compete", "游客");
    // The balances below start from these 30000: the paid competition costs 2000 and leaves 28000.
    account.beans = 30000;
    server.world.accounts.save(account);
    me = account.id;
    logIn();
  }

  // Also used to come back after a lost connection: it issues a new token, and emplace puts the
  // new connection in place of the old one.
  void logIn() {
    REQUserLogin login;
    login.set_user_id(static_cast<int64_t>(me));
    login.set_session_key(server.world.accounts.issueToken(player(), tokens::GameSession));
    CCSocketX socket;
    EXPECT_TRUE(socket.Connect(Loopback, server.world.gamePort));
    client.emplace(std::move(socket));
    client->send(login);
    EXPECT_EQ(next()->header.msgId, messageId<ACKUserLogin>);
  }

  Account& player() { return *server.world.accounts.find(me); }

  std::optional<Frame> next(int patienceFrames = 60 * 600) {
    // Waiting messages are returned before the server advances. The default patience of 36000
    // frames is 2400 steps of 15; when it runs out, or the connection closes, the result is empty.
    for (int frames = 0; frames < patienceFrames && client->isOpen(); frames += 15) {
      if (auto frame = client->receive()) return frame;
      server.advance(15);
      server.waitForInput({client->handle()}, 1);
    }
    return std::nullopt;
  }

  // The next message of that kind; the others on the way are counted by id, and the player's Dou Di Zhu seat is
  // handed to the computers as soon as a hand is dealt to it.
  template <class Message>
  std::optional<Message> await(int patienceFrames = 60 * 600) {
    // The patience holds for each frame, so a long competition may take far longer in all.
    while (std::optional<Frame> frame = next(patienceFrames)) {
      ++seen[frame->header.msgId];
      if (frame->header.msgId == messageId<DDZGameMessage>) {
        const auto envelope = parsed<DDZGameMessage>(frame->body);
        if (envelope.msgid() == DealId) {
          REQTrusteeship takeOver;
          takeOver.set_code(TakeOver);
          client->send(takeOver);
        }
      }
      // Kept before the check below, so that an awaited schedule is recorded too.
      if (frame->header.msgId == messageId<NTFCompeteSchedule>)
        schedules.push_back(parsed<NTFCompeteSchedule>(frame->body));
      if (frame->header.msgId == messageId<Message>) return parsed<Message>(frame->body);
    }
    return std::nullopt;
  }

  // An applyType of 1 pays the fee, 2 uses a free entry. The result is 0 when the player is in,
  // otherwise the reason for the refusal.
  int join(int id, int applyType) {
    REQJoinCompete request;
    request.set_userid(static_cast<int64_t>(me));
    request.set_cid(id);
    request.set_applytype(applyType);
    client->send(request);
    return await<ACKJoinCompete>()->resultid();
  }

  // Compared with the id inside the DDZGameMessage envelope, not with the frame's own id.
  static constexpr int DealId = 0x04000002;
  TemporaryFolder folder;
  Server server;
  std::optional<Connection> client;
  uint64_t me = 0;
  std::map<uint32_t, int> seen;
  std::vector<NTFCompeteSchedule> schedules;
};

TEST_F(CompetitionsTest, TheFreeOneFillsPlaysTwoHandsAndRanksWithItsPrizeInTheRecords) {
  ASSERT_EQ(join(Free, 2), 0);
  // The player is the first of the three, and two computers fill the table.
  for (int count = 1; count <= 3; ++count) EXPECT_EQ(await<NTFPlayersChg>()->currnum(), count);
  const std::optional<NTFCompeteResult> result = await<NTFCompeteResult>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->type(), 3);
  ASSERT_GE(schedules.size(), 2u);
  EXPECT_EQ(schedules[0].processid(), 0);
  EXPECT_EQ(schedules[0].games(), 1);
  EXPECT_EQ(schedules[0].playing(), 1);
  EXPECT_EQ(schedules[1].games(), 2);
  EXPECT_GT(seen[messageId<NTFBaseOutScore>], 0);
  EXPECT_GE(seen[messageId<NTFCompeteInfo>], 3) << "before the first hand and after each";
  EXPECT_GE(seen[messageId<NTFMyRankInfo>], 3);

  // The rank depends on the deals, so the prize is worked out from it: 3000 for the first, nothing
  // for the others.
  const int64_t prize = result->rank() == 1 ? 3000 : 0;
  EXPECT_EQ(result->rewards_size(), prize > 0 ? 1 : 0);
  EXPECT_EQ(player().beans, 30000 + prize) << "the free one costs nothing";
  const engine::ValueList records = compete::recordsOf(player());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["rank"].asInt(), result->rank());
  EXPECT_EQ(records[0]["title"].asString(), "斗地主免费赛");
  // One of the five free entries is used.
  EXPECT_EQ(compete::freeEntriesLeft(player(), *compete::find(Free)), 4);
}

TEST_F(CompetitionsTest, ThePaidOneTakesItsFeeAndPlaysItsStages) {
  ASSERT_EQ(join(Paid, 1), 0);
  EXPECT_EQ(player().beans, 28000);
  const std::optional<NTFCompeteResult> first = await<NTFCompeteResult>();
  ASSERT_TRUE(first);
  // Six at two tables: the player's, played for him, is done first, and he hears how many still play.
  EXPECT_GT(seen[messageId<NTFPlayingTables>], 0);
  EXPECT_TRUE(std::ranges::any_of(schedules, [](const NTFCompeteSchedule& s) { return s.playing() == 0; }));
  // Type 2 sends the player on to the next stage, type 3 ends his competition. Which one comes
  // depends on the hands, so both ways are checked.
  if (first->type() == 2) {
    EXPECT_LE(first->rank(), 3);
    const std::optional<NTFCompeteResult> final = await<NTFCompeteResult>();
    ASSERT_TRUE(final);
    EXPECT_EQ(final->type(), 3);
    const int64_t prizes[] = {12000, 6000, 3000};
    // The prizes are in order of rank: second place ends with 28000 + 6000 = 34000.
    EXPECT_EQ(player().beans, 28000 + prizes[final->rank() - 1]);
    EXPECT_EQ(schedules.back().processid(), 1);
  } else {
    EXPECT_GT(first->rank(), 3) << "out of the first stage";
    EXPECT_EQ(player().beans, 28000);
  }
  EXPECT_EQ(compete::recordsOf(player()).size(), 1u);
}

TEST_F(CompetitionsTest, RefusalsTakeNothing) {
  // Less than the fee of 2000, which gives refusal 3.
  player().beans = 1500;
  EXPECT_EQ(join(Paid, 1), 3);
  EXPECT_EQ(join(Paid, 2), 5) << "the paid one is not free";
  // Uses up all five free entries, so that even the free competition refuses.
  for (int i = 0; i < 5; ++i) compete::takeFreeEntry(player());
  EXPECT_EQ(join(Free, 2), 5);
  EXPECT_EQ(join(99, 2), 5);
  EXPECT_EQ(player().beans, 1500);
}

TEST_F(CompetitionsTest, LeavingThePaidOneBeforeTheStartGivesTheFeeBack) {
  ASSERT_EQ(join(Paid, 1), 0);
  EXPECT_EQ(player().beans, 28000);
  client->send(REQLeaveCompete());
  EXPECT_EQ(await<ACKLeaveCompete>()->resultid(), 0);
  EXPECT_EQ(player().beans, 30000);
  // num is the new balance, not the change of 2000.
  const std::optional<NTFPropChange> beans = await<NTFPropChange>();
  ASSERT_TRUE(beans);
  ASSERT_EQ(beans->props_size(), 1);
  EXPECT_EQ(beans->props(0).num(), 30000) << "the hall's balance follows";
}

TEST_F(CompetitionsTest, LeavingWorksOnlyBeforeTheStartAndAReturningPlayerFindsHisBoard) {
  ASSERT_EQ(join(Free, 2), 0);
  client->send(REQLeaveCompete());
  EXPECT_EQ(await<ACKLeaveCompete>()->resultid(), 0);
  EXPECT_EQ(join(Free, 2), 0);
  // The first schedule shows that the competition has started; from here on, leaving is refused.
  ASSERT_TRUE(await<NTFCompeteSchedule>());
  client->send(REQLeaveCompete());
  EXPECT_EQ(await<ACKLeaveCompete>()->resultid(), 2) << "比赛已开始，无法退赛";

  // Drops the connection in the middle of the competition, which keeps the player's place.
  client.reset();
  logIn();
  const std::optional<NTFCompeteBoardInfo> board = await<NTFCompeteBoardInfo>();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->cid(), Free);
  EXPECT_EQ(board->totalnum(), 3);
  EXPECT_EQ(board->status(), 1);
  EXPECT_TRUE(await<NTFCompeteResult>()) << "the competition played on";
}

}  // namespace
}  // namespace server
