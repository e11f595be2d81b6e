#include <gmock/gmock.h>
#include <httplib.h>

#include "LocalServer/state/ReplayStore.h"
#include "Tests/LocalServer/WebServerFixture.h"

namespace server {
namespace {

using engine::Value;
using ReplaysTest = WebServerFixture;

// The records come newest first with the file's address on this server; the 16th hand lets the oldest go, with its
// file. A number reaches the store only in its own shape.
TEST_F(ReplaysTest, RecordedHandsAreListedLookedUpAndServedAsTheirFiles) {
  Account& player = logInAsGuest();
  std::vector<std::string> ids;
  for (int hand = 0; hand < 16; ++hand) {
    ids.push_back(replays::newReplayId(player));
    ASSERT_TRUE(replays::keep(world->accounts, player, ids.back(), {{"playbackid", ids.back()}, {"currcnt", hand}},
                              "bytes " + std::to_string(hand)));
  }
  restart();
  const Value list = post("/get/playinfo/list");
  EXPECT_EQ(list["maxnum"].asInt(), 15);
  ASSERT_EQ(list["playinfolist"].asList().size(), 15U);
  const Value& newest = list["playinfolist"].asList().front();
  EXPECT_EQ(newest["playbackid"].asString(), ids.back());
  EXPECT_EQ(list["playinfolist"].asList().back()["playbackid"].asString(), ids[1]);

  const std::string url = newest["url"].asString();
  ASSERT_TRUE(url.starts_with(world->webAddress) && url.ends_with(".dat")) << url;
  httplib::Client files(world->webAddress);
  EXPECT_EQ(files.Get(url.substr(world->webAddress.size()))->body, "bytes 15");
  for (const std::string& missing : {"/playback/" + ids.front() + ".dat", std::string("/playback/../accounts.db"),
                                     "/playback/" + ids.back(), std::string("/playback/1_2_3.dat")}) {
    EXPECT_EQ(files.Get(missing)->status, 404) << missing;
  }

  EXPECT_EQ(post("/get/playinfo/v2", {{"playbackid", ids.back()}})["playinfo"]["url"].asString(), url);
  EXPECT_EQ(post("/get/playinfo/abstract", {{"playbackid", ids[5]}})["playinfo"]["currcnt"].asInt(), 5);
  for (const std::string& unknown : {ids.front(), std::string("1_2"), std::string("1_2_3' OR '1'='1"), std::string()}) {
    const Value refused = post("/get/playinfo/v2", {{"playbackid", unknown}});
    EXPECT_EQ(refused["code"].asInt(), 1) << unknown;
    EXPECT_EQ(refused["reason"].asString(), "没有找到这个录像");
  }
}

// A number is the player's id, the count of his hands and ten random digits: in the shape that the client finds in a
// shared text, short, and found only when it is known whole.
TEST_F(ReplaysTest, ANumberIsFoundOnlyWhenItIsKnownWhole) {
  Account& player = logInAsGuest();
  const std::string first = replays::newReplayId(player);
  const std::string second = replays::newReplayId(player);
  const std::string prefix = std::to_string(player.id) + "_2_";
  ASSERT_TRUE(second.starts_with(prefix)) << second;
  EXPECT_EQ(second.size(), prefix.size() + 10);
  EXPECT_TRUE(replays::isReplayId(second));
  EXPECT_NE(first.substr(first.rfind('_')), second.substr(second.rfind('_')));
  ASSERT_TRUE(replays::keep(world->accounts, player, second, {{"playbackid", second}}, "bytes"));

  std::string guessed = second;
  guessed.back() = guessed.back() == '0' ? '1' : '0';
  EXPECT_EQ(post("/get/playinfo/v2", {{"playbackid", guessed}})["code"].asInt(), 1);
  EXPECT_EQ(post("/get/playinfo/v2", {{"playbackid", prefix + "1"}})["code"].asInt(), 1);
  EXPECT_EQ(post("/get/playinfo/v2", {{"playbackid", second}})["playinfo"]["playbackid"].asString(), second);
}

}  // namespace
}  // namespace server
