/*
 * Runs a whole server and its clients in one thread, over real sockets on the local machine. A
 * client sends a request, then nextFrame lets the server work and reads the client by turns until
 * a frame arrives or the server hangs up. The fixture prepares an account and a login with a valid
 * session key, which tests send as it is or change in a copy. The red bag test builds on the same
 * login.
 */
#include <gmock/gmock.h>

#include "Engine/core/Clock.h"
#include "LocalServer/Server.h"
#include "Tests/support/TemporaryFolder.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

struct GameServerTest : testing::Test {
  GameServerTest() {
    EXPECT_TRUE(server.start(folder.path(), 0));
    Account& account = server.world.accounts.create("guest:test", "游客");
    login.set_user_id(account.id);
    login.set_session_key(server.world.accounts.issueToken(account, tokens::GameSession));
  }

  Connection connect() {
    CCSocketX socket;
    EXPECT_TRUE(socket.Connect(Loopback, server.world.gamePort));
    return Connection(std::move(socket));
  }
  // Nothing when the server hangs up instead.
  std::optional<Frame> nextFrame(Connection& client) {
    // The turns are limited so that a silent server fails the test instead of hanging it. Leaving
    // the loop with the client still open is that failure; a closed client gives nothing and is no
    // error here.
    for (int turn = 0; turn < 1000 && client.isOpen(); ++turn) {
      server.advance(1);
      if (auto frame = client.receive()) return frame;
      server.waitForInput({client.handle()}, 20);
    }
    EXPECT_FALSE(client.isOpen()) << "the server is silent";
    return std::nullopt;
  }
  // Takes the very next frame as the answer, so no other may be waiting. If the server hangs up
  // instead, value throws and the test fails. A result of 0 means logged in.
  int resultOfLogin(Connection& client, const REQUserLogin& request) {
    client.send(request);
    ACKUserLogin answer;
    answer.ParsePartialFromString(nextFrame(client).value().body);
    return answer.result_id();
  }

  // The server is declared after the folder and so destroyed before it, while its files still
  // exist.
  TemporaryFolder folder;
  Server server;
  REQUserLogin login;
};

TEST_F(GameServerTest, TheLoginChecksTheSessionKeyAndEndsTheEarlierOne) {
  Connection first = connect();
  REQUserLogin forged = login;
  // The forged key begins with the right user id, so the id alone must not be enough.
  forged.set_session_key(std::to_string(login.user_id()) + ".guess");
  EXPECT_NE(resultOfLogin(first, forged), 0);
  EXPECT_EQ(server.game.connection(), nullptr);
  // A refused login leaves the connection open for another try.
  EXPECT_EQ(resultOfLogin(first, login), 0);

  Connection second = connect();
  EXPECT_EQ(resultOfLogin(second, login), 0);
  // The earlier connection is told why before it is closed.
  EXPECT_EQ(nextFrame(first).value().header.msgId, messageId<NTFMultipleLogin>);
  EXPECT_FALSE(nextFrame(first));

  second.send(REQHold());
  const tagMSGHEADER alive = nextFrame(second).value().header;
  EXPECT_EQ(alive.msgId, messageId<ACKIsTimeout>);
  // The hold is the second exchange on this connection, after its login; the number does not go on
  // from the first connection.
  EXPECT_EQ(alive.seqId, 2);
}

// A new password ends the account's key, as it ends its other tokens: the connection that logged in with it goes on,
// and a copy of it logs in no more, nor puts the player out.
TEST_F(GameServerTest, AConnectionStaysWhenItsKeyEndsAndTheKeyLogsInNoMore) {
  Connection player = connect();
  EXPECT_EQ(resultOfLogin(player, login), 0);
  Accounts::endSessions(*server.world.accounts.find(login.user_id()));
  Connection copied = connect();
  EXPECT_NE(resultOfLogin(copied, login), 0);
  player.send(REQHold());
  EXPECT_EQ(nextFrame(player).value().header.msgId, messageId<ACKIsTimeout>);
}

// Connections that never log in neither keep the player out nor stay for long.
TEST_F(GameServerTest, IdleConnectionsMakeWayForALogin) {
  // Simulated time starts at the present, so the key issued in the fixture does not change its
  // age.
  engine::clock::simulate(engine::clock::nowMillis());
  std::vector<Connection> idle;
  for (int n = 0; n < 12; ++n) {
    idle.push_back(connect());
    server.advance(1);
  }
  Connection player = connect();
  EXPECT_EQ(resultOfLogin(player, login), 0);
  Connection late = connect();
  // The server has to notice the late connection before the clock jumps, or its patience would
  // only start afterwards.
  server.advance(1);
  engine::clock::advanceFrame(GameServer::LoginPatienceSeconds + 1);
  EXPECT_FALSE(nextFrame(late)) << "hung up on";
  EXPECT_TRUE(player.isOpen());
  player.send(REQHold());
  EXPECT_EQ(nextFrame(player).value().header.msgId, messageId<ACKIsTimeout>);
}

TEST_F(GameServerTest, MalformedFramesCloseTheConnection) {
  // The first has a proper login header, but a body that is no valid message, as its number never
  // ends. The second has no sensible header either.
  for (const std::string& bytes : {encodeFrame(messageId<REQUserLogin>, 0, "\xFF\xFF\xFF"), std::string(64, '\xFF')}) {
    Connection client = connect();
    // Written straight to the socket, since send would frame the bytes properly.
    ASSERT_EQ(write(client.handle(), bytes.data(), bytes.size()), std::ssize(bytes));
    EXPECT_FALSE(nextFrame(client));
  }
}

}  // namespace
}  // namespace server

namespace server {
namespace {

struct RedBagGrabTest : GameServerTest {
  ACKGrabRedBag grab(Connection& client, const std::string& id) {
    REQGrabRedBag request;
    request.set_id(id);
    client.send(request);
    // Other frames may come first, such as the horn that announced the bag, and are skipped.
    for (int frames = 0; frames < 20; ++frames) {
      const std::optional<Frame> frame = nextFrame(client);
      if (!frame) break;
      if (frame->header.msgId != messageId<ACKGrabRedBag>) continue;
      ACKGrabRedBag answer;
      answer.ParsePartialFromString(frame->body);
      return answer;
    }
    ADD_FAILURE() << "no answer to the grab";
    return {};
  }
};

TEST_F(RedBagGrabTest, AnAnnouncedBagGivesEachPlayerOneShare) {
  Connection client = connect();
  ASSERT_EQ(resultOfLogin(client, login), 0);
  EXPECT_NE(grab(client, "b1").code(), 0) << "not announced";

  ChargeRedBag charge;
  charge.set_bag_money(5000);
  SendRedBagHorn bag;
  bag.set_id("b1");
  bag.set_type(1);
  bag.set_content(charge.SerializeAsString());
  NTFUseHorn horn;
  horn.set_horn_type(5);
  horn.set_horn_content(bag.SerializeAsString());
  // Sending the horn to the player is what makes the bag known to the server: the same id was
  // refused before and is accepted after it.
  server.game.send(horn);

  Account& player = *server.world.accounts.find(login.user_id());
  const int64_t before = player.beans;
  const ACKGrabRedBag won = grab(client, "b1");
  EXPECT_EQ(won.code(), 0);
  EXPECT_EQ(won.money(), 500);
  EXPECT_EQ(player.beans, before + 500);
  EXPECT_NE(grab(client, "b1").code(), 0) << "a second grab";
  // The refused grab pays nothing: of the bag's 5000 the player has his 500 once.
  EXPECT_EQ(player.beans, before + 500);
}

}  // namespace
}  // namespace server
