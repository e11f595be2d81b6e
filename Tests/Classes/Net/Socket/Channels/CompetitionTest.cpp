// Competitions and their Dou Di Zhu table, from the server's frames to the controller's notices and back.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "DDZ/DDZFacade.h"
#include "DDZ/DDZRecords.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/support/ConnectionFixture.h"
#include "Tests/support/EventRecorder.h"
#include "ddzProtocol.pb.h"
#include "models/table/CompeteModel.h"
#include "records/CommonError.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The inner ids of the Dou Di Zhu messages that the tests send and expect.
constexpr int GameInit = 0x04000001;
constexpr int Deal = 0x04000002;
constexpr int Token = 0x04000003;
constexpr int Follow = 0x04000007;
constexpr int RejoinAnswer = 0x02000012;
constexpr int LeadRequest = 6;
constexpr int RejoinRequest = 18;

// Starts each test logged in, with the compete channel made but no competition joined. join() goes
// on from there to a table with three seats.
class Competition : public ConnectionFixture {
 protected:
  Competition() {
    logIn();
    app->onlineModel->createCompeteChannel();
  }
  // Tests that stay joined leave the game standing, so it is taken down here. Tests in which it
  // never began or has already ended come this way too, so each of these calls has to bear that.
  ~Competition() override {
    app->onlineModel->reset();
    app->onlineModel->destroyCompeteChannel();
    DDZFacade::finalize();
  }

  void join() {
    // The accepted join must be delivered by itself first: it creates gddz, which the seats sent
    // below are then read from.
    server.send<ACKJoinCompete>("resultid: 0 cid: 9");
    server.deliver();
    ASSERT_NE(gddz, nullptr);
    // Me at real seat 1 between two others.
    NTFTableEvent table;
    for (const int seat : {0, 1, 2}) {
      TableEventItem* item = table.add_event_list();
      item->set_event_type(2);
      item->set_user_id(userAt(seat));
      item->set_seat_id(seat);
    }
    server.send(table);
    server.deliver();
  }

  // Real seats 0 and 2 give users 30000 and 30002; seat 1 is mine.
  static uint64_t userAt(int realSeat) { return realSeat == 1 ? MyUserId : 30000 + realSeat; }

  // Wraps the message in the envelope that carries Dou Di Zhu traffic. The number is raised before
  // sending, so the first frame is 1 and frameSeq holds the number of the last frame sent, which
  // the rejoin test expects to be told back.
  template <class Message>
  void sendDDZ(int msgId, const Message& message) {
    DDZGameMessage envelope;
    envelope.set_msgid(msgId);
    envelope.set_msgbody(message.SerializeAsString());
    server.send(envelope, ++frameSeq);
    server.deliver();
  }

  // The next request, which must be the Dou Di Zhu message of the id.
  template <class Message>
  Message expectDDZ(int msgId) {
    const DDZGameMessage envelope = server.expect<DDZGameMessage>();
    // An ASSERT cannot stand in a function that returns a value, so a wrong id is noted as a
    // failure and the body is parsed all the same.
    EXPECT_EQ(envelope.msgid(), msgId);
    Message message;
    message.ParseFromString(envelope.msgbody());
    return message;
  }

  // The type goes out as the server's own number; the tests check which kind of turn the
  // controller makes of it.
  void myTurn(int serverType) {
    NTFDDZToken token;
    token.add_userid(MyUserId);
    token.set_type(serverType);
    token.set_time(15);
    sendDDZ(Token, token);
  }

  // Must stay above turns, which is initialized from it and refers to the recorder's own list, so
  // it grows as events arrive.
  EventRecorder events;
  const std::vector<DDZTOKENPLAY>& turns = events.collect<DDZTOKENPLAY>("DDZ_NTF_TOKEN_PLAY");
  uint32_t frameSeq = 0;
};

TEST_F(Competition, JoiningStartsTheGameAndSeatsAreSeenFromMine) {
  // Taken before join(), since the seats are announced during it.
  const std::vector<DDZSEAT>& seats = events.collect<DDZSEAT>("DDZ_NTF_SEAT");
  // A count left over from an earlier competition, which joining has to drop.
  app->competeModel->setCountPlayer(4);
  join();
  EXPECT_EQ(app->competeModel->getCountPlayer(), CompeteModel::None) << "the last competition's count is gone";
  EXPECT_EQ(events.last("NTF_COMPETE_FINISH").asInt(), 2);
  EXPECT_EQ(app->competeModel->getCompeteId(), 9);
  EXPECT_EQ(gddz->seatModel->getMyRealSeat(), 1);
  // Screen seats count on from mine round the table of three: real seat 2 is (2 - 1) % 3 = 1, and
  // real seat 0 is (0 - 1 + 3) % 3 = 2.
  EXPECT_EQ(gddz->seatModel->getTopoSeat(userAt(2)), 1);
  EXPECT_EQ(gddz->seatModel->getTopoSeat(userAt(0)), 2);
  // The seat before mine is announced once mine is known.
  std::vector<int> announced;
  for (const DDZSEAT& seat : seats) announced.push_back(seat.realSeat);
  EXPECT_THAT(announced, ElementsAre(0, 1, 2));
}

TEST_F(Competition, ASeatThatTheTableDoesNotHaveIsIgnored) {
  join();
  NTFTableEvent table;
  TableEventItem* item = table.add_event_list();
  item->set_event_type(2);
  item->set_user_id(40000);
  // The table has the real seats 0 to 2. The user must not be entered under either numbering, so
  // both lookups give -1.
  item->set_seat_id(5);
  server.send(table);
  server.deliver();
  EXPECT_EQ(gddz->seatModel->getRealSeat(40000), -1);
  EXPECT_EQ(gddz->seatModel->getTopoSeat(40000), -1);
}

TEST_F(Competition, ARefusedJoinSaysWhyAndStartsNothing) {
  server.send<ACKJoinCompete>("resultid: 3");
  server.send<ACKQuitCompete>("resultid: 2");
  // User 5 is somebody else, so this must not be announced as my being kicked.
  server.send<NTFCompeteBeKicked>("userid: 5 reason: 1");
  server.deliver();
  EXPECT_EQ(gddz, nullptr);
  EXPECT_EQ(app->onlineModel->getDDZGameChannel(), nullptr);
  EXPECT_EQ(events.last("NTF_COMPETE_FAILED").asString(), "比赛已开始，无法退赛");
  EXPECT_FALSE(events.saw("EVT_COMPETE_BEKICKED"));
  const std::vector<std::string> heard = events.names();
  // Both refusals go out under one name and last() shows the later one, the refused withdrawal, so
  // the count is what proves that the refused join was reported as well.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "NTF_COMPETE_FAILED"), 2);
}

TEST_F(Competition, MyLeadIsCheckedBeforeItIsSent) {
  join();
  sendDDZ(GameInit, NTFDDZGameInit());
  NTFDDZDeal deal;
  deal.set_userid(MyUserId);
  for (const int card : {31, 32, 51, 71, 81, 91, 101, 135}) deal.add_cardid(card);
  sendDDZ(Deal, deal);
  // 135 was dealt last and stands first: the hand is kept in order, not as it was dealt.
  EXPECT_EQ(gddz->deckModel->getDeck(MyUserId).front(), 135);
  EXPECT_TRUE(gddz->gameModel->isGameProcess());

  myTurn(3);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns.back().kind, DDZTOKENPLAY::Lead);
  EXPECT_EQ(turns.back().topoSeat, 0);

  // 31 and 51 make no pattern, so the play is stopped on this side and the server receives
  // nothing.
  EventWrapper::dispatchEvent("DDZ_EVT_OPTION_PLAY", engine::ValueList{31, 51});
  EXPECT_TRUE(events.saw("DDZ_NTF_PATTERN_UNDEFINED"));
  EXPECT_THAT(server.takeFrames(), IsEmpty());

  EventWrapper::dispatchEvent("DDZ_EVT_OPTION_PLAY", engine::ValueList{31, 32});
  const REQDDZPlay lead = expectDDZ<REQDDZPlay>(LeadRequest);
  EXPECT_THAT(lead.cardid(), ElementsAre(31, 32));
  // The request names the pattern along with the cards; the pair 31 and 32 goes out as 4.
  EXPECT_EQ(lead.pattern(), 4);
}

TEST_F(Competition, AFollowThatCannotBeatOffersOnlyAShortPass) {
  join();
  NTFDDZDeal deal;
  deal.set_userid(MyUserId);
  for (const int card : {31, 51}) deal.add_cardid(card);
  sendDDZ(Deal, deal);
  NTFDDZFollow other;
  other.set_userid(userAt(0));
  other.add_cardid(121);
  other.set_pattern(3);
  other.set_cardcnt(16);
  sendDDZ(Follow, other);
  // The other seat's play is kept as the cards that mine have to beat.
  EXPECT_EQ(gddz->deckModel->getSeeds(), (Cards{121}));

  myTurn(4);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns.back().kind, DDZTOKENPLAY::PassOnly);
  // The token allows 15 seconds, but neither 31 nor 51 beats 121, so the turn is cut to 3.
  EXPECT_EQ(turns.back().time, 3);
}

TEST_F(Competition, ABrokenConnectionRejoinsAndAThirdRefusalGivesUp) {
  join();
  sendDDZ(GameInit, NTFDDZGameInit());
  // The connection breaks during a hand here. The next test leaves the state as it is and expects
  // NTF_COMPETE_RECONNECT after the login.
  app->remoteModel->setOnlineState(RemoteModel::InHand);
  loseConnection();
  EXPECT_TRUE(events.saw("DDZ_NTF_CONNECT_BROKEN"));
  acceptLogin();
  const REQDDZRejoinGame rejoin = expectDDZ<REQDDZRejoinGame>(RejoinRequest);
  EXPECT_EQ(rejoin.user_id(), static_cast<int64_t>(MyUserId));
  // The rejoin names the last numbered frame received. GameInit was the only one, so this is 1.
  EXPECT_EQ(rejoin.seq_id(), static_cast<int32_t>(frameSeq));

  const std::vector<QVCOMMONERROR>& errors = events.collect<QVCOMMONERROR>("EVT_COMMON_ERROR");
  ACKDDZRejoinGame notYet;
  notYet.set_result_id(1);
  // The first two refusals each bring another request and no error. The third, sent after the
  // loop, brings error -11 and no request.
  for (int attempt = 0; attempt < 2; ++attempt) {
    sendDDZ(RejoinAnswer, notYet);
    expectDDZ<REQDDZRejoinGame>(RejoinRequest);
  }
  EXPECT_THAT(errors, IsEmpty());
  sendDDZ(RejoinAnswer, notYet);
  EXPECT_THAT(server.takeFrames(), IsEmpty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.back().code, -11);
}

TEST_F(Competition, LeavingEndsTheGameAndAReconnectIsReportedAsTheEnd) {
  join();
  loseConnection();
  acceptLogin();
  server.runFor(0.1f);
  EXPECT_TRUE(events.saw("NTF_COMPETE_RECONNECT"));
  // Drops the notices of joining and reconnecting, so that the list below holds what leaving alone
  // sets off, in its order.
  events.clear();
  server.send<ACKLeaveCompete>("resultid: 0");
  server.deliver();
  EXPECT_EQ(gddz, nullptr);
  std::vector<std::string> heard;
  for (const std::string& name : events.names()) {
    if (name.starts_with("NTF_COMPETE")) heard.push_back(name);
  }
  EXPECT_THAT(heard, ElementsAre("NTF_COMPETE_FINISH", "NTF_COMPETE_ENTER", "NTF_COMPETE_FAILED"));
  EXPECT_EQ(events.last("NTF_COMPETE_FAILED").asString(), "比赛已结束，报名下一场吧");
}

}  // namespace
