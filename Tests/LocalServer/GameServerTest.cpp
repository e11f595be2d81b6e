#include <gmock/gmock.h>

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
    for (int turn = 0; turn < 1000 && client.isOpen(); ++turn) {
      server.advance(1);
      if (auto frame = client.receive()) return frame;
      server.waitForInput({client.handle()}, 20);
    }
    EXPECT_FALSE(client.isOpen()) << "the server is silent";
    return std::nullopt;
  }
  int resultOfLogin(Connection& client, const REQUserLogin& request) {
    client.send(request);
    ACKUserLogin answer;
    answer.ParsePartialFromString(nextFrame(client).value().body);
    return answer.result_id();
  }

  TemporaryFolder folder;
  Server server;
  REQUserLogin login;
};

TEST_F(GameServerTest, TheLoginChecksTheSessionKeyAndEndsTheEarlierOne) {
  Connection first = connect();
  REQUserLogin forged = login;
  forged.set_session_key(std::to_string(login.user_id()) + ".guess");
  EXPECT_NE(resultOfLogin(first, forged), 0);
  EXPECT_EQ(server.game.connection(), nullptr);
  EXPECT_EQ(resultOfLogin(first, login), 0);

  Connection second = connect();
  EXPECT_EQ(resultOfLogin(second, login), 0);
  EXPECT_EQ(nextFrame(first).value().header.msgId, messageId<NTFMultipleLogin>);
  EXPECT_FALSE(nextFrame(first));

  second.send(REQHold());
  const tagMSGHEADER alive = nextFrame(second).value().header;
  EXPECT_EQ(alive.msgId, messageId<ACKIsTimeout>);
  EXPECT_EQ(alive.seqId, 2);
}

TEST_F(GameServerTest, MalformedFramesCloseTheConnection) {
  for (const std::string& bytes : {encodeFrame(messageId<REQUserLogin>, 0, "\xFF\xFF\xFF"), std::string(64, '\xFF')}) {
    Connection client = connect();
    ASSERT_EQ(write(client.handle(), bytes.data(), bytes.size()), std::ssize(bytes));
    EXPECT_FALSE(nextFrame(client));
  }
}

}  // namespace
}  // namespace server
