// The channels that a logged-in player hears anywhere in the hall: horns, red bags, matching and the server's pushes.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Net/Socket/Channels/HornChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/support/ConnectionFixture.h"
#include "Tests/support/EventRecorder.h"
#include "models/rewards/TaskModel.h"
#include "records/Horn.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs in first and then creates the horn, match and subscribe channels, so a test only has to
// send a server message, deliver it and read what the recorder heard.
class HallChannels : public ConnectionFixture {
 protected:
  HallChannels() {
    logIn();
    app->onlineModel->createHornChannel();
    app->onlineModel->createMatchChannel();
    app->onlineModel->createSubscribeChannel();
  }
  // Runs before the members are destroyed, so the recorder still exists while the channels are
  // being taken down.
  ~HallChannels() override {
    app->onlineModel->reset();
    app->onlineModel->destroySubscribeChannel();
  }

  // Packs a horn in two layers: the horn itself is serialized into horn_content as plain bytes,
  // and horn_type tells the receiver which message to read from them. Number and message must
  // therefore match: 1 goes with PlayerHorn, 5 with SendRedBagHorn, 12 with DuelMatchHorn, 13 with
  // CompeteAnnounce and 17 with FamilyHorn. It also delivers, so the events have fired by the time
  // it returns.
  template <class Horn>
  void sendHorn(int type, const Horn& horn) {
    NTFUseHorn message;
    message.set_horn_type(type);
    message.set_horn_content(horn.SerializeAsString());
    server.send(message);
    server.deliver();
  }

  static PlayerHorn playerHorn(const std::string& words) {
    PlayerHorn horn;
    horn.set_from_user_nick("小王");
    horn.set_user_id(42);
    horn.set_content(words);
    return horn;
  }

  EventRecorder events;
  // A reference to the recorder's own list, so horns that arrive later show up without asking
  // again. It must stay below events, because members are initialized in the order of their
  // declaration.
  const std::vector<QVHORNINFO>& horns = events.collect<QVHORNINFO>("NTF_NEW_HORN");
};

TEST_F(HallChannels, APlayerHornIsShownWithItsSender) {
  sendHorn(1, playerHorn("今晚打够级"));
  ASSERT_EQ(horns.size(), 1u);
  EXPECT_EQ(horns.back().content, "今晚打够级");
  ASSERT_EQ(horns.back().users.size(), 1u);
  EXPECT_EQ(horns.back().users.front().nick, "小王");
  EXPECT_EQ(horns.back().users.front().userid, 42u);
}

TEST_F(HallChannels, BrokenWordsAreStarredAndUndrawableOnesDropped) {
  // These are the first two bytes of a three-byte UTF-8 character, so the text is cut off in the
  // middle.
  sendHorn(1, playerHorn("\xE4\xBB"));
  // This text is valid UTF-8, but it ends in a four-byte emoji. The whole horn is dropped, not
  // just that character, which is why two sends leave one horn.
  sendHorn(1, playerHorn("好\xF0\x9F\x98\x80"));
  ASSERT_EQ(horns.size(), 1u);
  EXPECT_EQ(horns.back().content, "***");
}

TEST_F(HallChannels, ARedBagIsAnnouncedBeforeItsHorn) {
  SendRedBagHorn bag;
  bag.set_id("bag-7");
  bag.set_user_id(42);
  bag.set_nick("老板");
  bag.set_type(1);
  ChargeRedBag charge;
  charge.set_charge_money(30);
  charge.set_bag_money(3000);
  // The charge is nested one level deeper than the horn: its bytes fill the bag's content, and the
  // bag's bytes then fill horn_content.
  bag.set_content(charge.SerializeAsString());
  // Collecting starts before the send, because sendHorn delivers at once.
  const std::vector<QVREDBAGINFO>& bags = events.collect<QVREDBAGINFO>("NTF_NEW_RED_BAG");
  sendHorn(5, bag);
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(bags.back().id, "bag-7");
  EXPECT_EQ(bags.back().sender.nick, "老板");
  ASSERT_EQ(horns.size(), 1u);
  // The horn's words are built from the nested charge: charge_money 30 gives the yuan and
  // bag_money 3000 the beans.
  EXPECT_EQ(horns.back().content, "充值30元，特发3000豆红包大家嗨起来！");
  std::vector<std::string> order;
  // Other events may be recorded too, so only these two names are kept, in the order in which they
  // were heard.
  for (const std::string& name : events.names()) {
    if (name == "NTF_NEW_RED_BAG" || name == "NTF_NEW_HORN") order.push_back(name);
  }
  EXPECT_THAT(order, ElementsAre("NTF_NEW_RED_BAG", "NTF_NEW_HORN"));
}

TEST_F(HallChannels, ADuelNamesWinnersAndLosersInTurn) {
  DuelMatchHorn duel;
  // Pair 1 gives winner 10 and loser 11, pair 2 gives winner 20 and loser 21, so the order of the
  // flat user list can be checked.
  for (const int pair : {1, 2}) {
    DuelMatchHornItem* item = duel.add_items();
    item->mutable_winer()->set_userid(pair * 10);
    item->mutable_loser()->set_userid(pair * 10 + 1);
    item->set_moneys(500);
  }
  sendHorn(12, duel);
  ASSERT_EQ(horns.size(), 1u);
  std::vector<uint64_t> users;
  for (const QVHORNCOMMONINFO& user : horns.back().users) users.push_back(user.userid);
  EXPECT_THAT(users, ElementsAre(10u, 11u, 20u, 21u));
  // The stake travels in num of the user entry. The sentence does not contain it and only keeps a
  // gap before 豆.
  EXPECT_EQ(horns.back().users.front().num, 500);
  // The wording may be any one of three, so the test accepts each of them.
  EXPECT_THAT(horns.back().content, testing::AnyOf("实力赢得 豆，谁人不服请来一战？", "清空 豆，牌技了得势不可挡！",
                                                   "将 豆席卷一空，威名远扬。"));
}

TEST_F(HallChannels, AFamilyHornWithoutAFamilyNamesNobody) {
  FamilyHorn horn;
  horn.set_content("招人");
  sendHorn(17, horn);
  ASSERT_EQ(horns.size(), 1u);
  EXPECT_THAT(horns.back().users, IsEmpty());
  // The horn is still announced, but without a family its own words do not reach the event either.
  EXPECT_EQ(horns.back().content, "");
}

TEST_F(HallChannels, APrizeTextNamesBeansOrTheProp) {
  CompeteAnnounce compete;
  compete.mutable_user()->set_nick("冠军");
  compete.set_title("周赛");
  compete.set_rank(1);
  compete.set_cid(9);
  sendHorn(13, compete);
  ASSERT_EQ(horns.size(), 1u);
  // Title and rank are filled in. The nick is not part of the text, which starts with a space.
  EXPECT_EQ(horns.back().content, " 在【周赛】中赢得第1名");
  // The cid of the competition comes back as linktype.
  EXPECT_EQ(horns.back().linktype, 9);
}

TEST_F(HallChannels, LeavingAGameIsRelayed) {
  // Starting from Seated makes both outcomes visible: a refusal must keep this state and a success
  // must change it.
  app->remoteModel->setOnlineState(RemoteModel::Seated);
  server.send<ACKLeaveGame>("result_id: 5");
  server.deliver();
  // The refusal has to be tested first, because once CLEAR_GROUP has been heard this check could
  // no longer hold.
  EXPECT_FALSE(events.saw("CLEAR_GROUP"));
  EXPECT_EQ(events.last("RLT_LEAVE")["rlt"].asInt(), 5);
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::Seated);

  server.send<ACKLeaveGame>("result_id: 0");
  server.deliver();
  EXPECT_TRUE(events.saw("CLEAR_GROUP"));
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::NotAtTable);
}

TEST_F(HallChannels, PushesAreAnsweredWithTheirReceiptsAfterTheyAreHandled) {
  server.send(SENDPurchasePayed());
  server.deliver();
  std::vector<std::string> heard = events.names();
  // The recorder was built before the constructor logged in, so it may hold earlier events, and
  // only the last two are compared.
  EXPECT_THAT(std::vector<std::string>(heard.end() - 2, heard.end()),
              ElementsAre("EVT_CHECK_DELIVER", "EVT_CHECK_FIRSTCHARGE"));
  server.expect<RCVDPurchasePayed>();

  const std::vector<QVTASKSUBDATA>& tasks = events.collect<QVTASKSUBDATA>("EVT_TASK_UPDATE");
  server.send<SENDTaskFinished>("id: 31 tasktype: 2");
  // Task type 3 raises no EVT_TASK_UPDATE here, so the single entry in tasks is number 31 of type
  // 2.
  server.send<SENDTaskFinished>("id: 32 tasktype: 3");
  server.deliver();
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks.back().kind, QVTASKDATA::kMemberTasks);
  EXPECT_EQ(tasks.back().value.asInt(), 31);
  server.expect<RCVDTaskFinished>();
  // Two tasks were pushed but just one receipt goes out, so nothing may be left after it has been
  // read.
  EXPECT_THAT(server.takeFrames(), IsEmpty());
}

}  // namespace
