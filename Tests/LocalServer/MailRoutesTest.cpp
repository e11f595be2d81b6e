/*
 * Calls the mail routes' handlers directly on a world whose accounts lie in a temporary folder. A
 * test asks a path as a player, the player is saved, and the mailbox is listed again to see what
 * changed. Some tests reopen the world in between, to show that mails and credits come back from
 * the file. Frames the world would send are only noted in pushed.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Engine/core/Base64.h"
#include "Engine/core/Clock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Mail.h"
#include "Net/Socket/Protocol/MessageIds.h"
#include "Tests/support/TemporaryFolder.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

using engine::Value;

struct MailRoutesTest : testing::Test {
  MailRoutesTest() {
    addMailRoutes(routes);
    reopen();
  }

  // Replaces the world with a new one that reads the same accounts file, so what is found
  // afterwards was really saved. Account references from before are dead then; tests keep the id
  // and look the account up again. The new world knows nothing of the old one's settings, so the
  // address and sendFrame are set each time.
  void reopen() {
    world.reset();
    world.emplace();
    ASSERT_TRUE(world->accounts.open(folder.path() + "accounts.db"));
    world->webAddress = "http://127.0.0.1:1";
    world->sendFrame = [this](uint64_t user, uint32_t id, const std::string&) { pushed.emplace_back(user, id); };
  }
  Account& player(const std::string& device = "d") {
    Account* found = world->accounts.findByIdentity("guest:" + device);
    Account& account = found ? *found : world->accounts.create("guest:" + device, "游客");
    EXPECT_TRUE(world->accounts.save(account));
    return account;
  }
  // As the web server runs a route: the player is saved afterwards.
  Value ask(Account& account, const std::string& path, std::multimap<std::string, std::string> parameters = {}) {
    Call call{*world, std::move(parameters), &account};
    const Value answer = routes.forPlayer.at(path)(call);
    EXPECT_TRUE(world->accounts.save(account));
    return answer;
  }
  // A mailbox's version starts above 0, so a client that claims version 0 is always behind and
  // gets the list.
  Value mails(Account& account) { return ask(account, "/mail/list/v2", {{"ver", "0"}, {"needlist", "1"}}); }

  TemporaryFolder folder;
  Routes routes;
  std::optional<World> world;
  std::vector<std::pair<uint64_t, uint32_t>> pushed;
};

TEST_F(MailRoutesTest, AMailboxStartsWithBeansAnInnerLinkAndAWebLink) {
  Account& me = player();
  const Value box = mails(me);
  // The order matters to the other tests, which pick mails by index: 0 holds beans, 1 the inner
  // link and 2 the web link.
  ASSERT_EQ(box["list"].asList().size(), 3u);
  EXPECT_EQ(box["unread"].asInt(), 3);
  EXPECT_GT(box["ver"].asInt(), 0);

  const Value welcome = ask(me, "/mail/detail", {{"mailid", box["list"].asList()[0]["id"].asString()}});
  EXPECT_EQ(welcome["attach"].asList()[0]["propid"].asInt(), 800);
  const Value linked = ask(me, "/mail/detail", {{"mailid", box["list"].asList()[1]["id"].asString()}});
  EXPECT_EQ(linked["type"].asInt(), 2);
  InnerLink link;
  // The extra of an inner link is a serialised message in Base64, where that of a web link is a
  // plain address.
  ASSERT_TRUE(link.ParseFromString(engine::decodeBase64(linked["extra"].asString()).value_or("")));
  EXPECT_EQ(link.type(), 3) << "the rank lists";
  const Value page = ask(me, "/mail/detail", {{"mailid", box["list"].asList()[2]["id"].asString()}});
  EXPECT_EQ(page["type"].asInt(), 1);
  EXPECT_THAT(page["extra"].asString(), testing::StartsWith("http://127.0.0.1:1/"));
}

TEST_F(MailRoutesTest, ADetailMarksItsMailReadAndTheVersionGrows) {
  Account& me = player();
  const Value before = mails(me);
  const std::string id = before["list"].asList()[2]["id"].asString();
  EXPECT_EQ(ask(me, "/mail/detail", {{"mailid", id}})["status"].asInt(), 1)
      << "the detail, which the client keeps in place of the listed mail, is read too";
  const Value after = mails(me);
  EXPECT_EQ(after["unread"].asInt(), 2);
  EXPECT_EQ(after["list"].asList()[2]["status"].asInt(), 1);
  EXPECT_GT(after["ver"].asInt(), before["ver"].asInt());

  ask(me, "/mail/detail", {{"mailid", id}});
  EXPECT_EQ(mails(me)["ver"], after["ver"]) << "reading a read mail again changes nothing";
  EXPECT_EQ(ask(me, "/mail/detail", {{"mailid", "99"}})["code"].asInt(), 1301);
}

TEST_F(MailRoutesTest, AnAttachmentIsCreditedOnceAndSurvivesARestart) {
  Account& me = player();
  const int64_t beans = me.beans;
  const std::string id = mails(me)["list"].asList()[0]["id"].asString();
  const Value taken = ask(me, "/mail/attach", {{"mailid", id}});
  ASSERT_EQ(taken["code"].asInt(), 0);
  EXPECT_EQ(taken["attach"].asList()[0]["propchg"].asInt64(), 5000);
  // propchg is what was added, propnum the new balance.
  EXPECT_EQ(taken["attach"].asList()[0]["propnum"].asInt64(), beans + 5000);

  // Read before reopen, which ends the account that me refers to.
  const uint64_t myId = me.id;
  reopen();
  Account& again = *world->accounts.find(myId);
  EXPECT_EQ(again.beans, beans + 5000);
  // 1303 says that the attachment was taken already, 1302 that there is none to take.
  EXPECT_EQ(ask(again, "/mail/attach", {{"mailid", id}})["code"].asInt(), 1303);
  EXPECT_EQ(again.beans, beans + 5000);
  const std::string page = mails(again)["list"].asList()[2]["id"].asString();
  EXPECT_EQ(ask(again, "/mail/attach", {{"mailid", page}})["code"].asInt(), 1302) << "a mail without attachments";
  EXPECT_EQ(mails(again)["list"].asList()[0]["gotattach"].asInt(), 1);
}

// Mail ids are the player's own: the same id in another mailbox is another mail.
TEST_F(MailRoutesTest, TakingTouchesOnlyTheTakersMailbox) {
  Account& me = player("me");
  Account& other = player("other");
  // The id comes from the other's mailbox and is then sent as me, who has a mail with the same id.
  const std::string id = mails(other)["list"].asList()[0]["id"].asString();
  ask(me, "/mail/attach", {{"mailid", id}});
  EXPECT_EQ(mails(other)["list"].asList()[0]["gotattach"].asInt(), 0);
  EXPECT_EQ(ask(other, "/mail/attach", {{"mailid", id}})["code"].asInt(), 0);
}

TEST_F(MailRoutesTest, TakingAllCreditsEveryWaitingAttachmentAndMarksItsMailRead) {
  Account& me = player();
  const int64_t beans = me.beans;
  const int64_t horns = me.prop(1010);
  // The first request of this player, with no listing before it, so the route has to fill the new
  // mailbox itself.
  const Value all = ask(me, "/mail/attach/all");
  ASSERT_EQ(all["code"].asInt(), 0);
  // One entry for the beans and one for the prop 1010. Both mails count as read now, which leaves
  // 1 of 3 unread.
  EXPECT_EQ(all["propinfolist"].asList().size(), 2u);
  EXPECT_EQ(me.beans, beans + 5000);
  EXPECT_EQ(me.prop(1010), horns + 1);
  EXPECT_EQ(all["unread"].asInt(), 1) << "the web-link mail has nothing to take";
  EXPECT_EQ(ask(me, "/mail/attach/all")["code"].asInt(), 1302);
}

TEST_F(MailRoutesTest, ClearingCreditsWhatTheReadMailsStillHoldThenDeletesThem) {
  Account& me = player();
  const int64_t beans = me.beans;
  const Value box = mails(me);
  ask(me, "/mail/detail", {{"mailid", box["list"].asList()[0]["id"].asString()}});  // read, not taken
  // Deleting must not lose what was never taken: the read mail's 5000 beans are credited first,
  // and the two unread mails stay.
  const Value cleared = ask(me, "/mail/delete/allread");
  ASSERT_EQ(cleared["code"].asInt(), 0);
  EXPECT_EQ(me.beans, beans + 5000);
  EXPECT_EQ(cleared["propinfolist"].asList()[0]["propchg"].asInt64(), 5000);
  EXPECT_EQ(cleared["list"].asList().size(), 2u);
  EXPECT_EQ(cleared["total"].asInt(), 2);
  EXPECT_GT(cleared["ver"].asInt(), box["ver"].asInt());
}

TEST_F(MailRoutesTest, AMailGoesAtItsOutdate) {
  Account& me = player();
  // Listing once creates the mailbox, so that there is a stored one to change.
  mails(me);
  // The list and the maps are copies, so each changed one is put back into the one around it, up
  // to the account's features.
  ValueList stored = me.features["mail"]["box"].asList();
  ValueMap first = stored[0].asMap();
  // One second in the past, so the mail is already due to go and 2 of 3 remain.
  first["out"] = engine::clock::nowSeconds() - 1;
  stored[0] = first;
  ValueMap box = me.features["mail"].asMap();
  box["box"] = stored;
  me.features["mail"] = box;
  EXPECT_EQ(mails(me)["total"].asInt(), 2);
  EXPECT_THAT(mails(me)["list"].asList()[0]["outdate"].asString(), testing::MatchesRegex("....-..-.. ..:..:.."));
}

TEST_F(MailRoutesTest, AMailFromAnotherFeatureIsKeptAndPushed) {
  const uint64_t id = player().id;
  EXPECT_TRUE(sendMail(*world, id, {.title = "家族通知", .content = "您已被移出家族。"}));
  // An unknown account gets no mail, and no frame either: pushed still holds just the one from the
  // line before.
  EXPECT_FALSE(sendMail(*world, 424242, {.title = "无人"}));
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0], std::make_pair(id, messageId<SENDMailReceive>));

  // No ask has run since the mail was sent, so sendMail itself must have saved the account.
  reopen();
  const Value box = mails(*world->accounts.find(id));
  // The player had never opened his mailbox. He still gets the three first mails, with the new one
  // after them.
  ASSERT_EQ(box["list"].asList().size(), 4u);
  EXPECT_EQ(box["list"].asList()[3]["title"].asString(), "家族通知");
  EXPECT_EQ(box["unread"].asInt(), 4);
}

}  // namespace
}  // namespace server
