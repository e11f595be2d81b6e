/*
 * Covers a small game from its package to its play. The first test packs a game's folder, unzips
 * it and compares sealed scripts with plain ones. The table test then logs a real client in over
 * loopback and exchanges the game's messages inside AttachedMsg frames. Server and client share
 * one thread, so a reply comes only while the test steps the server.
 */
#include <gmock/gmock.h>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Zip.h"
#include "Engine/script/Sealing.h"
#include "LocalServer/Server.h"
#include "LocalServer/state/SmallGames.h"
#include "Tests/support/TemporaryFolder.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

using testing::ElementsAre;

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(SmallGamePackage, HoldsItsOneFolderWithScriptsSealedForTheClient) {
  // The same game packed with a key and a mark, and with both empty, which leaves the scripts
  // readable for comparison.
  const SmallGame sealed = packSmallGame(smallGamesFolder() + "caidaxiao", "qwertyu", "GJSEALED");
  const SmallGame plain = packSmallGame(smallGamesFolder() + "caidaxiao", "", "");
  ASSERT_FALSE(sealed.zip.empty());
  EXPECT_EQ(sealed.version, "1.0.0");
  EXPECT_EQ(sealed.sha256, engine::sha256Hex(sealed.zip));

  TemporaryFolder folder;
  // Both rounds reuse p.zip, so each package is unpacked before the next overwrites it.
  for (const SmallGame* game : {&sealed, &plain}) {
    engine::files::write(folder.path() + "p.zip", game->zip);
    ASSERT_TRUE(engine::unzip(folder.path() + "p.zip", folder.path() + (game == &sealed ? "sealed/" : "plain/")));
  }
  EXPECT_THAT(namesIn(folder.path() + "sealed"), ElementsAre("caidaxiao"));
  const std::string main = engine::files::read(folder.path() + "sealed/caidaxiao/src/main.lua").value_or("");
  EXPECT_TRUE(main.starts_with("GJSEALED"));
  // Opening needs the same key and mark as packing. A failure gives an empty string, which does
  // not match the plain script.
  const std::string opened = engine::script::open(main, "qwertyu", "GJSEALED").value_or("");
  EXPECT_EQ(opened, engine::files::read(folder.path() + "plain/caidaxiao/src/main.lua"));
  EXPECT_TRUE(engine::files::exists(folder.path() + "sealed/caidaxiao/res/cdx/btn_big.png"));

  // A new version comes out with its manifest.
  const SmallGame newer = packSmallGame(smallGamesFolder() + "caidaxiao", "", "", "1.0.1");
  EXPECT_EQ(newer.version, "1.0.1");
  engine::files::write(folder.path() + "n.zip", newer.zip);
  ASSERT_TRUE(engine::unzip(folder.path() + "n.zip", folder.path() + "newer/"));
  EXPECT_THAT(engine::files::read(folder.path() + "newer/caidaxiao/version.manifest").value_or(""),
              testing::HasSubstr("\"1.0.1\""));
}

// The game's messages, as its scripts write them.
std::string tokenAndChoice(const std::string& token, int choice) {
  // Protobuf by hand: a key byte is the field number shifted by 3 plus the wire type. Token
  // "forged" with choice 1 becomes 10, 6, the six letters, 16, 1. Length and choice take one byte
  // each, so both must stay below 128. A choice of 0 is left out, as a default value is.
  std::string bytes = std::string(1, 1 << 3 | 2) + static_cast<char>(token.size()) + token;
  if (choice) bytes += std::string(1, 2 << 3) + static_cast<char>(choice);
  return bytes;
}

struct SmallGameTableTest : testing::Test {
  // The login must be answered before a test plays, so the constructor waits for its ACK.
  SmallGameTableTest() {
    EXPECT_TRUE(server.start(folder.path(), 0));
    player = &server.world.accounts.create("guest:test", "游客");
    REQUserLogin login;
    login.set_user_id(player->id);
    login.set_session_key(server.world.accounts.issueToken(*player, tokens::GameSession));
    CCSocketX socket;
    EXPECT_TRUE(socket.Connect(Loopback, server.world.gamePort));
    client.emplace(std::move(socket));
    client->send(login);
    next(messageId<ACKUserLogin>);
  }
  // The body of the next frame of this id; stepping the server until it comes.
  std::string next(uint32_t id) {
    // Frames with other ids are dropped on the way. After 1000 turns or a closed connection the
    // test fails with an empty body instead of hanging.
    for (int turn = 0; turn < 1000 && client->isOpen(); ++turn) {
      server.advance(1);
      if (auto frame = client->receive(); frame && frame->header.msgId == id) return frame->body;
      server.waitForInput({client->handle()}, 5);
    }
    ADD_FAILURE() << "no frame " << id;
    return {};
  }
  AttachedMsg play(int msgId, const std::string& body) {
    AttachedMsg message;
    message.set_gameid(101);
    message.set_msgid(msgId);
    message.set_msg(body);
    client->send(message);
    AttachedMsg answer;
    // Accepts an answer whose required fields are not all set.
    answer.ParsePartialFromString(next(messageId<AttachedMsg>));
    return answer;
  }

  TemporaryFolder folder;
  Server server;
  Account* player = nullptr;
  std::optional<Connection> client;
};

TEST_F(SmallGameTableTest, OnlyGuessesWithTheTokenAreThrownAndTheBestStreakIsKept) {
  // A token that was never issued is answered with 9, where a valid guess gets 4.
  EXPECT_EQ(play(3, tokenAndChoice("forged", 1)).msgid(), 9);

  // Issued for the purpose "smallgame", apart from the session token used at login.
  const std::string token = server.world.accounts.issueToken(*player, "smallgame");
  int best = 0;
  for (int round = 0; round < 20; ++round) {
    ASSERT_EQ(play(3, tokenAndChoice(token, 1 + round % 2)).msgid(), 4);
    // The throws are random, so the expected best is followed from the streak after each round:
    // streaks 1, 2, 0 give 2.
    best = std::max(best, player->features["smallgame"]["streak"].asInt());
  }
  EXPECT_EQ(player->features["smallgame"]["best"].asInt(), best);
  EXPECT_EQ(play(1, tokenAndChoice(token, 0)).msgid(), 2);
  EXPECT_EQ(server.world.accounts.find(player->id)->features["smallgame"]["best"].asInt(), best);
}

}  // namespace
}  // namespace server
