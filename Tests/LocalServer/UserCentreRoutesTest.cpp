/*
 * Plays a client of the web server, logging in as a guest, calling the routes for credit,
 * nicknames, avatars and timed props over HTTP, and checking the JSON they answer. The tests also
 * reach behind the routes into the account in memory, to set coins, figures, props or membership
 * and to see what a call changed. Requests made through the fixture share one cookie, so the last
 * login decides which player they act for. A reference to an account lasts only until the world is
 * replaced by a restart.
 */
#include <atomic>
#include <chrono>
#include <future>

#include "Engine/core/Clock.h"
#include "Engine/core/Files.h"
#include "Engine/render/Image.h"
#include "LocalServer/state/Credit.h"
#include "LocalServer/state/TimedProps.h"
#include "LocalServer/web/routes/Membership.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "Tests/support/HostilePictures.h"
#include "Tests/support/TemporaryFolder.h"
#include "config/Faces.h"
#include "config/Props.h"
#include "records/Room.h"

namespace server {
namespace {

using engine::Value;

using UserCentreRoutesTest = WebServerFixture;

// The file is read into the returned string before the folder goes out of scope. A failed read
// gives an empty string, and a failed save marks the test as failed without stopping it.
std::string pngOf(const engine::Image& image) {
  const TemporaryFolder folder;
  EXPECT_TRUE(image.save(folder.path() + "photo.png"));
  return engine::files::read(folder.path() + "photo.png").value_or("");
}

// What the table tells the features of an escape.
void escape(World& world, Account& player) { world.handFinished(player, {.escaped = true}); }

TEST_F(UserCentreRoutesTest, EachEscapeTakesFivePointsOfCreditAndIsWrittenDown) {
  Account& player = logInAsGuest();
  // Kept by value, because restart() destroys the world that the reference points into.
  const uint64_t id = player.id;
  const Value fresh = post("/credit/config");
  EXPECT_EQ(fresh["creditscore"].asInt(), 100);
  EXPECT_EQ(fresh["creditrange"].asList().size(), 7U);
  EXPECT_NE(fresh["crediturl"].asString().find("/pictures/credit_rules.png"), std::string::npos);
  EXPECT_TRUE(post("/credit/record")["creditrecord"].asList().empty());

  escape(*world, player);
  escape(*world, player);
  restart();
  // Without a cookie the next login starts as a new client would, and must find the account by its
  // device alone.
  cookie.clear();
  ASSERT_TRUE(world->accounts.find(id));
  // Two escapes at five points each: 100 - 5 - 5 = 90, read from the reopened database.
  EXPECT_EQ(credit::scoreOf(*world->accounts.find(id)), 90);

  logInAsGuest();
  EXPECT_EQ(post("/credit/config")["creditscore"].asInt(), 90);
  const engine::ValueList history = post("/credit/record")["creditrecord"].asList();
  ASSERT_EQ(history.size(), 2U);
  // The newest entry comes first: it shows the score after the second escape, 90, and the entry
  // behind it the 95 left by the first.
  EXPECT_EQ(history[0]["changescore"].asInt(), -5);
  EXPECT_EQ(history[0]["creditscore"].asInt(), 90);
  EXPECT_EQ(history[0]["remark"].asString(), "对局中逃跑");
  EXPECT_EQ(history[1]["creditscore"].asInt(), 95);
}

TEST_F(UserCentreRoutesTest, TheGameFiguresCarryTheCreditAndTheLossesUnderTheirKey) {
  Account& player = logInAsGuest();
  player.figures["loss"] = 2;  // As an older server kept them.
  player.figures["lose"] = 1;
  escape(*world, player);
  // The 2 and the 1 set above add up to the 3 expected under one key. The single escape brings the
  // credit from 100 to 95.
  const Value mine = post("/gameinfo", {{"u", std::to_string(player.id)}})["users"].asList().at(0);
  EXPECT_EQ(mine["lose"].asInt(), 3);
  EXPECT_TRUE(mine["loss"].isNull());
  EXPECT_EQ(mine["creditscore"].asInt(), 95);
  EXPECT_EQ(mine["creditdesc"].asString(), "一般");
}

TEST_F(UserCentreRoutesTest, TheFirstNickChangeIsFreeAndTheNextWithinTheWeekCostsTwentyCoins) {
  Account& player = logInAsGuest();
  player.coins = 25;
  EXPECT_EQ(post("/guestlogin/v2", {{"deviceid", "d"}})["userinfocost"].asInt(), 0);

  const Value free = post("/modify/nick", {{"nick", "够级大王"}});
  EXPECT_EQ(free["code"].asInt(), 0);
  // The free change leaves all 25 coins, while the cost in the same answer is already the price of
  // another change.
  EXPECT_EQ(free["balance"].asInt(), 25);
  EXPECT_EQ(free["cost"].asInt(), 20);  // The next one.
  EXPECT_GT(free["time"].asInt(), 6 * 24 * 3600);
  EXPECT_EQ(player.nick, "够级大王");

  // Refused names cost nothing: the paid change below still starts from 25 coins and leaves 25 -
  // 20 = 5.
  EXPECT_EQ(codeOf("/modify/nick", {{"nick", "够级大王"}}), 1111) << "unchanged";
  EXPECT_EQ(codeOf("/modify/nick", {{"nick", "a b"}}), 1110);
  EXPECT_EQ(codeOf("/modify/nick", {{"nick", ""}}), 1110);

  const Value paid = post("/modify/nick", {{"nick", "小明"}});
  EXPECT_EQ(paid["code"].asInt(), 0);
  EXPECT_EQ(paid["balance"].asInt(), 5);
  EXPECT_EQ(codeOf("/modify/nick", {{"nick", "小红"}}), 1112) << "five coins are too few";
  EXPECT_EQ(player.nick, "小明");

  const Value login = post("/guestlogin/v2", {{"deviceid", "d"}});
  EXPECT_EQ(login["userinfocost"].asInt(), 20);
  EXPECT_GT(login["userinfotime"].asInt(), 0);
  EXPECT_EQ(login["nick"].asString(), "小明");
}

TEST_F(UserCentreRoutesTest, MemberFacesAndOwnPhotosAreForMembers) {
  Account& player = logInAsGuest();
  // Face 3 is open to any guest. Face 50 exists but needs a membership, which gives 1115, while a
  // name that belongs to no face gives 1114.
  EXPECT_EQ(codeOf("/modify/avatar/internal", {{"avatar", config::getFaceAvatarName(3)}}), 0);
  EXPECT_EQ(player.face, 3);
  EXPECT_EQ(codeOf("/modify/avatar/internal", {{"avatar", config::getFaceAvatarName(50)}}), 1115);
  EXPECT_EQ(codeOf("/modify/avatar/internal", {{"avatar", "nobody.png"}}), 1114);

  const std::string png = pngOf(engine::Image(40, 30, engine::colors::Red));
  // The picture travels as the raw body of the request, not as form parameters, so post() cannot
  // send it. The cookie is captured by reference and read at each call.
  const auto upload = [&](const std::string& bytes) {
    const auto response = httplib::Client(world->webAddress)
                              .Post("/modify/avatar/custom", {{"Cookie", cookie}}, bytes, "application/octet-stream");
    return engine::parseJson(response->body);
  };
  // The same picture is accepted further down, so this refusal is about the missing membership and
  // not about the bytes.
  EXPECT_EQ(upload(png)["code"].asInt(), 1115);

  membership::grantMonths(player, 1);
  // Three bytes of a JPEG's signature and 1,048,576 of filling make 1,048,579, three more than 1
  // MB.
  EXPECT_EQ(upload(std::string("\xff\xd8\xff", 3) + std::string(1 << 20, 'x'))["code"].asInt(), 1116) << "over 1 MB";
  // Only what decodes as the format it begins with, within the size of a photo, is stored.
  for (const std::string& hostile :
       {std::string("GIF89a"), hostile::gif(), hostile::jpegSignatureBefore(hostile::svg()), hostile::png(30000, 30000),
        png.substr(0, png.size() / 2), pngOf(engine::Image(2049, 2048, engine::colors::Red))}) {
    // The message shows just the first twelve bytes, enough to tell the cases apart without
    // printing a whole upload.
    EXPECT_EQ(upload(hostile)["code"].asInt(), 1116) << hostile.substr(0, 12);
  }
  // What is served is the picture made anew: what else the upload held is gone.
  const Value stored = upload(png + "<script>steal()</script>");
  ASSERT_EQ(stored["code"].asInt(), 0);
  const std::string url = stored["avatarurl"].asString();
  ASSERT_TRUE(url.starts_with(world->webAddress + "/avatars/"));
  // The client is built from the server's address, so that part is cut off the URL to leave the
  // path.
  const std::string served = httplib::Client(world->webAddress).Get(url.substr(world->webAddress.size()))->body;
  EXPECT_EQ(served.find("script"), std::string::npos);
  const std::optional<engine::Image> shown = engine::Image::decode(served);
  ASSERT_TRUE(shown);
  // Pixels are compared rather than file bytes: a picture encoded anew may differ in its bytes,
  // but PNG loses no colour.
  EXPECT_EQ(shown->pixels, engine::Image(40, 30, engine::colors::Red).pixels);
  // Everyone who asks sees it; a made-up name finds nothing.
  const Value profile = post("/userinfo", {{"u", std::to_string(player.id)}})["users"].asList().at(0);
  EXPECT_EQ(profile["avatarurl"].asString(), url);
  EXPECT_EQ(profile["avatar"].asString(), "");
  // The second path climbs towards the database in the fixture's folder, and the number in the
  // third is too large for 64 bits.
  for (const char* path : {"/avatars/1-1", "/avatars/../accounts.db", "/avatars/99999999999999999999999-1"}) {
    EXPECT_EQ(httplib::Client(world->webAddress).Get(path)->status, 404) << path;
  }
  // A built-in face again puts the photo away.
  EXPECT_EQ(codeOf("/modify/avatar/internal", {{"avatar", config::getFaceAvatarName(52)}}), 0);
  EXPECT_EQ(httplib::Client(world->webAddress).Get(url.substr(world->webAddress.size()))->status, 404);
}

// A photo is decoded with the world let go: while a member's upload is being decoded another player is answered, and
// a JPEG of more scans than a camera writes, which would take a decoder half a minute, is refused at once.
TEST_F(UserCentreRoutesTest, APhotoHoldsUpNoOtherPlayerAndOneOfEndlessScansIsRefusedAtOnce) {
  membership::grantMonths(logInAsGuest(), 1);
  // The login below replaces the fixture's cookie, so the member's is set aside for the uploads
  // and post() speaks for the other player.
  const std::string member = cookie;
  const std::string other = std::to_string(post("/guestlogin/v2", {{"deviceid", "e"}})["id"].asInt());
  using Clock = std::chrono::steady_clock;
  // Runs on a thread of its own, so it uses the saved cookie and leaves alone the one that post()
  // may write. The flag is set even when no answer came, or askMeanwhile would never end.
  const auto upload = [&](const std::string& bytes, std::atomic<bool>& done) {
    const auto response = httplib::Client(world->webAddress)
                              .Post("/modify/avatar/custom", {{"Cookie", member}}, bytes, "application/octet-stream");
    done = true;
    return response ? engine::parseJson(response->body)["code"].asInt() : -1;
  };
  // Asks without a pause until the flag is set, and gives one waiting time for each answer, so the
  // size of the result counts the answers.
  const auto askMeanwhile = [&](std::atomic<bool>& done) {
    std::vector<Clock::duration> waits;
    while (!done) {
      const Clock::time_point asked = Clock::now();
      EXPECT_EQ(post("/userinfo", {{"u", other}})["code"].asInt(), 0);
      waits.push_back(Clock::now() - asked);
    }
    return waits;
  };

  const std::string endless = hostile::jpegOfManyScans(2048, 58333);
  ASSERT_LE(endless.size(), size_t{1} << 20) << "within the upload's limit";
  std::atomic<bool> refused = false;
  const Clock::time_point started = Clock::now();
  // std::async copies its arguments, and an atomic cannot be copied, so the flag goes in by
  // std::ref.
  std::future<int> answer = std::async(std::launch::async, upload, endless, std::ref(refused));
  const std::vector<Clock::duration> waits = askMeanwhile(refused);
  EXPECT_EQ(answer.get(), 1116);
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(1));
  for (const Clock::duration wait : waits) EXPECT_LT(wait, std::chrono::milliseconds(200));

  // A photo of many scans, within the limit, takes a while, and the other player is answered all the time.
  std::atomic<bool> stored = false;
  answer = std::async(std::launch::async, upload, hostile::jpegOfManyScans(2048, 150), std::ref(stored));
  // Counting starts only once takeSeen reports the route. The lock is let go at the end of each
  // turn, so that others can take the mutex between two tries.
  for (bool seen = false; !seen;) {
    const std::lock_guard lock(world->mutex);
    seen = web->takeSeen("/modify/avatar/custom");
  }
  const size_t answered = askMeanwhile(stored).size();
  EXPECT_EQ(answer.get(), 0);
  EXPECT_GE(answered, 20u) << "one or two, were the world held for the whole upload";
}

TEST_F(UserCentreRoutesTest, TimedPropsRunFromTheirCardsAndAMemberPausesThemUntilTheNextDeal) {
  Account& player = logInAsGuest();
  player.prop(prop::DoubleScoreCard) = 2;
  // Fetches the package anew at each call, so it shows the state of that moment. A prop that is
  // not in the package gives a null value.
  const auto timedProp = [&](int id) {
    const Value package = post("/package");
    for (const Value& item : package["props"].asList()) {
      if (item["id"].asInt() == id) return item;
    }
    return Value();
  };
  const Value card = timedProp(prop::DoubleScoreCard);
  EXPECT_EQ(card["type"].asInt(), prop::Timed);
  EXPECT_EQ(card["time_left"].asInt(), 2 * timed::SecondsPerCard);
  EXPECT_EQ(card["status"].asInt(), 0);
  EXPECT_TRUE(timedProp(prop::Amulet).isNull());

  EXPECT_EQ(codeOf("/timeprop/pause", {{"propid", "1009"}}), 1301) << "not a member";
  membership::grantMonths(player, 1);
  // The list counts from zero, so the entry at 1 holds the points for level 2.
  membership::addGrowth(player, membership::levelPoints().at(1));  // Level 2: two pauses a week.
  const int weekly = timed::weeklyPauses(player, engine::clock::nowSeconds());
  ASSERT_EQ(weekly, 2);
  for (int pause = 0; pause < weekly; ++pause) {
    const Value paused = post("/timeprop/pause", {{"propid", "1009"}});
    ASSERT_EQ(paused["code"].asInt(), 0);
    // With two pauses a week the answers count down what is left: 1 after the first, 0 after the
    // second.
    EXPECT_EQ(paused["pausetimes"].asInt(), weekly - pause - 1);
    EXPECT_EQ(timedProp(prop::DoubleScoreCard)["status"].asInt(), 1);
    // Does directly what the next deal would, so that the next turn pauses a running prop again.
    timed::resume(player, engine::clock::nowSeconds());
  }
  EXPECT_EQ(codeOf("/timeprop/pause", {{"propid", "1009"}}), 1302);
  EXPECT_EQ(post("/guestlogin/v2", {{"deviceid", "d"}})["vipinfo"]["privilege"]["pausetime"].asInt(), 0);
}

}  // namespace
}  // namespace server
