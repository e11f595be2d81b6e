// What the services put on the wire, and where what arrives ends up.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Net/Socket/MsgService.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/CompeteService.h"
#include "Net/Socket/Services/DDZGameService.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Services/GameSubScribeService.h"
#include "Net/Socket/Services/HornService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Socket/Services/TableService.h"
#include "Tests/support/FakeGameServer.h"
#include "zudedIvizodez.pb.h"

namespace {

using testing::ElementsAre;

// Makes socketProxy public, because the tests configure the services with it and register handlers
// of their own.
class Client : public MsgService {
 public:
  using MsgService::socketProxy;
};

class Services : public testing::Test {
 protected:
  // The services are configured before the connection opens, so their handlers are in place when
  // the first frame arrives.
  Services() {
    client->Configure();
    const std::vector<CommonService*> all = {&horn, &table, &game, &match, &attached, &compete, &ddz, &pushes};
    for (CommonService* service : all) service->Configure(&client->socketProxy(), client);
    client->Connect(FakeGameServer::Host, server.port());
    server.accept();
  }

  // The next frame has this id, and a body that reads as this text.
  template <class Message>
  void expectSent(uint32_t msgId, const std::string& fields) {
    // Checks the id bound to the type against the literal number, so a changed id fails here even
    // if both ends of the test agree on it.
    EXPECT_EQ(messageId<Message>, msgId);
    EXPECT_EQ(server.expect<Message>().ShortDebugString(), fields);
  }

  HornService horn;
  TableService table;
  GameService game;
  MatchService match;
  AttachedService attached;
  CompeteService compete;
  DDZGameService ddz;
  GameSubScribeService pushes;
  engine::RefPtr<Client> client = engine::makeOwned<Client>();
  // Is built from the client and must therefore be declared after it.
  FakeGameServer server{*client};
};

// The text form shows a field only if it was set, even when its value is zero or empty. Comparing
// the full text thus catches both a missing field and one too many.
TEST_F(Services, RequestsSetTheirFieldsAndNoOthers) {
  game.SendPlayCards({31, 12}, 5);
  expectSent<REQPlayCards>(0x00010107, "card_id: 31 card_id: 12 token_seq: 5");
  game.SendRevolt(0, 6);
  expectSent<REQRevolt>(0x00010103, "result_id: 0 token_seq: 6");
  game.SendTributeBack({21}, 7, false);
  expectSent<REQTributeBack>(0x00010118, "card_id: 21 token_seq: 7 time_out: 0");
  // Both calls send the same message; code 0 hands the play over and 1 takes it back.
  table.SendTrusteeship();
  expectSent<REQTrusteeship>(0x00010114, "code: 0");
  table.SendUntrusteeship();
  expectSent<REQTrusteeship>(0x00010114, "code: 1");
  // The user id is above 4294967295, so it would be cut if it passed through 32 bits anywhere.
  table.SendUseProp(5000000000, 1002, 1);
  expectSent<REQUseProp>(0x00010132, "to_user_id: 5000000000 prop_id: 1002 prop_num: 1");
  table.SendPrivyJoinGame(8, "", 99);
  expectSent<REQPrivyJoinGame>(0x00010123, R"(user_id: 8 session_key: "" client_version: 0 table_id: 99)");
  // The words are left out of this request, whereas the call below writes horn_content although it
  // is empty.
  horn.SendHorn(18, "words", 4, "room");
  expectSent<REQUseHorn>(0x00010135, R"(horn_type: 18 player_horn_type: 4 player_horn_content: "room")");
  horn.SendHorn(18, "", 5, "");
  expectSent<REQUseHorn>(0x00010135, R"(horn_type: 18 horn_content: "" player_horn_type: 5 player_horn_content: "")");
  match.SendMatchTable(3);
  expectSent<REQMatchTable>(0x00000900, "roomid: 3");
  compete.SendJoinCompete(8, 2, 1);
  expectSent<REQJoinCompete>(0x00030001, "userid: 8 cid: 2 applytype: 1");
  ddz.sendDDZGameMessage(13, "");
  expectSent<DDZGameMessage>(0x00012710, R"(msgid: 13 msgbody: "")");
  attached.sendAttachedMsg(1, "move", 2);
  expectSent<AttachedMsg>(0x00020000, R"(msgid: 1 msg: "move" gameid: 2)");
  pushes.AnswerMailReceive();
  expectSent<RCVDMailReceive>(0x10040002, "");
}

TEST_F(Services, RejoinCarriesTheLastNumberedFrameOfAnyKind) {
  server.send(NTFGameInit(), 11);
  // This frame is no NTFGameInit, but its number 12 still counts. The number 0 on the next frame
  // means unnumbered and does not replace it, so the rejoin sends 12.
  server.sendFrame(0x04FF0000, "", 12);
  server.send(NTFGameInit(), 0);
  server.deliver();
  game.SendRejoinGame(8, "key", 40, 3);
  expectSent<REQRejoinGame>(0x00010122,
                            R"(user_id: 8 session_key: "key" client_version: 0 table_id: 40 seat_id: 3 seq_id: 12)");
  game.ClearSeq();
  EXPECT_EQ(game.GetLastReceivedMsgSeqId(), 0u);
  // Each service keeps its own number, so clearing the one in game leaves this one alone.
  EXPECT_EQ(ddz.GetLastReceivedMsgSeqId(), 12u);
}

TEST_F(Services, TheChatAnswerIsToldApartByItsId) {
  struct Channel : TableServiceDelegate {
    void OnACKCustomChat(const ACKCustomChat&) override { heard.push_back("custom"); }
    void OnACKChatProp(const ACKCustomChat&) override { heard.push_back("preset or prop"); }
    std::vector<std::string> heard;
  } channel;
  table.setDelegate(&channel);
  // All four ids carry the same ACKCustomChat body, so only the id can decide which method is
  // called. 0x0201012A is the custom chat, and the other three share OnACKChatProp.
  for (const uint32_t msgId : {0x02010112, 0x0201012A, 0x02010132, 0x02010138}) server.sendFrame(msgId);
  server.deliver();
  EXPECT_THAT(channel.heard, ElementsAre("preset or prop", "custom", "preset or prop", "preset or prop"));
}

TEST_F(Services, AChannelMayBeDestroyedByTheMessageThatItHandles) {
  struct Channel : engine::Ref, MatchServiceDelegate {
    void OnLeaveGameAck(const ACKLeaveGame&) override {
      unplug();
      // Touches a member after unplug() has dropped the delegate and the test's reference, so the
      // service has to keep the channel alive until the call returns.
      ++*handled;
    }
    std::function<void()> unplug;
    std::shared_ptr<int> handled = std::make_shared<int>();
  };
  auto channel = engine::makeOwned<Channel>();
  // The test keeps its own share of the counter, which outlives the channel.
  const std::shared_ptr<int> handled = channel->handled;
  channel->unplug = [&] {
    match.setDelegate(nullptr);
    channel.reset();
  };
  match.setDelegate(channel);

  server.send(ACKLeaveGame());
  // By now no delegate is set, so this second message must be passed over and the count stays at
  // 1.
  server.send(ACKLeaveGame());
  server.deliver();
  EXPECT_EQ(*handled, 1);
  // A count of 1 shows that the channel's share is gone, so the channel was really destroyed and
  // not just unplugged.
  EXPECT_EQ(handled.use_count(), 1);
}

// A delegate operation left out of its service's list would never be called. Since the first registration of an id
// holds, a catch-all behind the services hears exactly what they have left out.
TEST_F(Services, EveryMessageFromTheServerIsRegistered) {
  struct Row {
    std::string name;
    uint32_t msgId;
  };
// Turns each entry of the message list into a row with its name as text and its id, so new
// messages are covered without touching this test.
#define ROW(Message, msgId) {#Message, msgId},
  const std::vector<Row> rows = {FOR_EACH_MESSAGE_ID(ROW)};
#undef ROW

  std::vector<std::string> unclaimed;
  client->Close();
  for (const Row& row : rows) {
    // REQ and RCVD messages are sent by the client, so no service listens for them.
    if (row.name.starts_with("REQ") || row.name.starts_with("RCVD")) continue;
    // REQHold merely serves as a body type, as the frames below are sent empty. The handler refers
    // to its row, so rows must stay unchanged until everything is delivered.
    client->socketProxy().RegisterMsg<REQHold>(row.msgId, [&](const REQHold&) { unclaimed.push_back(row.name); });
  }
  client->Connect(FakeGameServer::Host, server.port());
  server.accept();
  for (const Row& row : rows) server.sendFrame(row.msgId);
  server.deliver();

  // These three are the connection proxy's own.
  EXPECT_THAT(unclaimed, ElementsAre("ACKIsTimeout", "ACKUserLogin", "NTFMultipleLogin"));
}

}  // namespace
