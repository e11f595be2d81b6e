// Frames, the worker thread and the standby list, over real loopback sockets.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Engine/core/Scheduler.h"
#include "Engine/scene/Stage.h"
#include "Net/Socket/MsgService.h"
#include "Tests/support/FakeGameServer.h"
#include "zudedIvizodez.pb.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what reaches the main thread.
class Client : public MsgService {
 public:
  // Chat texts go into the same list as the connection notices below, so a single expectation can
  // check the order of both.
  Client() {
    Configure();
    socketProxy().RegisterMsg<NTFCustomChat>(messageId<NTFCustomChat>,
                                             [this](const NTFCustomChat& chat) { heard.push_back(chat.content()); });
  }

  std::vector<std::string> heard;

 private:
  // The base class handles the notice before it is noted. A refused call leaves "failed" in the
  // list, an accepted one "connected".
  void OnServiceConnected(bool ok) override {
    MsgService::OnServiceConnected(ok);
    heard.push_back(ok ? "connected" : "failed");
  }
  void OnServiceClosed() override { heard.push_back("closed"); }
};

// The process's threads.
std::set<std::string> threadIds() {
  std::set<std::string> ids;
  // Linux keeps a directory here for each thread of the process, named after its id. The set hands
  // the names back sorted, which the set_difference in the idle test needs.
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    ids.insert(thread.path().filename());
  }
  return ids;
}

// How many times a thread has given up its processor to wait, or -1 once it has ended.
long waitsOf(const std::string& id) {
  // An ended thread has no status file, so the stream fails to open, the loop runs no round and -1
  // comes back.
  std::ifstream status("/proc/self/task/" + id + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("voluntary_ctxt_switches:")) return std::stol(line.substr(line.find(':') + 1));
  }
  return -1;
}

// Leaves out the required user id, as the server may.
std::string chatFrame(const std::string& text) {
  NTFCustomChat chat;
  chat.set_content(text);
  // The partial form skips protobuf's check for required fields, which a chat without its user id
  // would not pass.
  return encodeFrame(messageId<NTFCustomChat>, 0, chat.SerializePartialAsString());
}

class Transport : public testing::Test {
 protected:
  // Only starts the call. The test decides when, and whether, the server answers it.
  void dial() { client->Connect(FakeGameServer::Host, server.port()); }
  void connect() {
    dial();
    server.accept();
    // A failed ASSERT here returns from connect() alone, and the test that called it goes on.
    // Reading the list also empties it, so tests start without the "connected".
    ASSERT_THAT(heard(), ElementsAre("connected"));
  }
  // Brings in what is under way, then takes the list and leaves it empty, so each expectation
  // names only what came since the one before.
  std::vector<std::string> heard() {
    server.deliver();
    return std::exchange(client->heard, {});
  }
  void say(const std::string& text) {
    REQCustomChat chat;
    chat.set_content(text);
    client->SendMsg(&chat, messageId<REQCustomChat>, 0);
  }

  // Declared before the server, which is built on a reference to it and, as the later member, is
  // destroyed first.
  engine::RefPtr<Client> client = engine::makeOwned<Client>();
  FakeGameServer server{*client};
};

TEST(Frames, HeaderIsThreeLittleEndianWords) {
  // The s suffix keeps the zero bytes; as a plain C string the expected text would end at the
  // first. The words are id, body length and sequence number: 0x0A0B is sent as 0B 0A 00 00.
  EXPECT_EQ(encodeFrame(0x04010102, 0x0A0B, "hi"), "\x02\x01\x01\x04\x02\0\0\0\x0B\x0A\0\0hi"s);
}

TEST(Frames, AreTakenWhenTheirLastByteArrives) {
  const std::string bytes = encodeFrame(7, 9, "body");
  CRoundDataBuff received;
  for (const char byte : bytes) {
    // Twelve bytes of header and four of body make sixteen rounds. An incomplete frame has to stay
    // in the buffer untouched, or the take after the loop would find too little.
    EXPECT_FALSE(takeFrame(received));
    received.AddData({&byte, 1});
  }
  const std::optional<Frame> frame = takeFrame(received);
  ASSERT_TRUE(frame);
  EXPECT_EQ(encodeFrame(frame->header.msgId, frame->header.seqId, frame->body), bytes);
  EXPECT_EQ(received.GetCount(), 0u);
}

TEST(Frames, TooLongABodyEmptiesTheBuffer) {
  // With the twelve bytes of header, 65524 makes 65536 and is waited for; one more is refused.
  // 0x80000000 would be negative as a signed number, and 0xFFFFFFF8 plus 12 wraps round to 4 in 32
  // bits, so a check on such a sum would let it pass.
  const std::pair<uint32_t, bool> cases[] = {{65524, true}, {65525, false}, {0x80000000, false}, {0xFFFFFFF8, false}};
  for (const auto& [length, waitedFor] : cases) {
    const tagMSGHEADER header{1, length, 0};
    CRoundDataBuff received;
    received.AddData({reinterpret_cast<const char*>(&header), sizeof header});
    // A good frame behind a refused header is thrown away with it: the buffer ends up empty, and
    // no search for the next header is made.
    received.AddData(chatFrame("behind it"));
    EXPECT_FALSE(takeFrame(received));
    EXPECT_EQ(received.GetCount() > 0, waitedFor) << length;
  }
}

TEST_F(Transport, SplitAndJoinedFramesArriveInOrder) {
  connect();
  const std::string longest(Frame::MaxBodySize - 4, 'x');  // The field's tag and length fill the frame.
  const std::string third = chatFrame(longest);
  // Five bytes of the third frame end inside its header, so the beginning of a header has to
  // survive until the next read. The count beside the bytes is that of the messages they complete.
  server.sendBytes(chatFrame("one") + chatFrame("two") + third.substr(0, 5), 2);
  EXPECT_THAT(heard(), ElementsAre("one", "two"));
  server.sendBytes(third.substr(5) + chatFrame("four"), 2);
  EXPECT_THAT(heard(), ElementsAre(longest, "four"));
}

TEST_F(Transport, AnOversizeFrameIsDroppedAndTheConnectionKept) {
  connect();
  const std::string oversize = encodeFrame(messageId<NTFCustomChat>, 0, std::string(Frame::MaxBodySize + 1, 'x'));
  // A hundred bytes hold the whole header and little of the body, so the length alone must bring
  // the refusal. With the buffer emptied, the next bytes to come are read as the start of a frame.
  server.sendBytes(chatFrame("before") + oversize.substr(0, 100), 1);
  EXPECT_THAT(heard(), ElementsAre("before"));
  server.sendBytes(chatFrame("after"), 1);
  EXPECT_THAT(heard(), ElementsAre("after"));
}

TEST_F(Transport, EmptyAndDamagedBodiesAreDeliveredAndUnknownIdsDropped) {
  connect();
  server.sendBytes(chatFrame("first"), 1);
  server.sendFrame(messageId<NTFCustomChat>);
  // The last byte announces another that does not follow, so protobuf cannot finish parsing. The
  // message is still handed over, with empty content.
  server.sendFrame(messageId<NTFCustomChat>, "\x08\xFF");
  // No handler is registered for this id, so nothing is heard, yet its sequence number is the one
  // remembered.
  server.sendFrame(messageId<NTFChat>, "", 41);
  EXPECT_THAT(heard(), ElementsAre("first", "", ""));
  EXPECT_EQ(client->GetLastReceivedMsgSeqId(), 41u);
}

TEST_F(Transport, OneMessageIsHandledAFrame) {
  connect();
  server.sendBytes(chatFrame("a") + chatFrame("b") + chatFrame("c"), 3);
  server.awaitClient();
  // Reads the list directly, since heard() would deliver everything and empty it. The loop allows
  // up to three frames for the first message and stops as soon as one is there.
  for (int frame = 0; frame < 3 && client->heard.empty(); ++frame) engine::stepWithoutStage();
  EXPECT_THAT(client->heard, ElementsAre("a"));
  engine::stepWithoutStage();
  EXPECT_THAT(client->heard, ElementsAre("a", "b"));
}

TEST_F(Transport, TheCloseIsReportedAfterTheLastMessage) {
  connect();
  server.sendBytes(chatFrame("bye"), 1);
  server.drop();
  // Sending after the server has hung up must neither add a notice nor push out the message still
  // waiting to be handled.
  say("too late");
  EXPECT_THAT(heard(), ElementsAre("bye", "closed"));
}

TEST_F(Transport, ANewConnectionInheritsNeitherBytesNorNotices) {
  connect();
  // Fifteen bytes are a whole header and three bytes of body. Were they kept for the next
  // connection, the start of "fresh" would be taken for the rest of that body.
  server.sendBytes(chatFrame("whole") + chatFrame("cut short").substr(0, 15), 1);
  server.drop();
  dial();
  server.accept();
  server.sendBytes(chatFrame("fresh"), 1);
  // The complete message of the old connection still arrives, but its close is not reported once a
  // new call has replaced it. The traffic count starts again too: one frame, though two chats were
  // heard.
  EXPECT_THAT(heard(), ElementsAre("whole", "connected", "fresh"));
  EXPECT_EQ(client->GetTraffic().framesReceived, 1u);
}

// A connection that hears nothing costs no wake: its worker sleeps until bytes come or the connection is closed.
TEST_F(Transport, AnIdleConnectionsWorkerSleepsUntilBytesComeOrItIsClosed) {
  using namespace std::chrono_literals;
  // Taken before the call, so that the one id added by connecting is the worker's.
  const std::set<std::string> before = threadIds();
  connect();
  std::vector<std::string> workers;
  std::ranges::set_difference(threadIds(), before, std::back_inserter(workers));
  ASSERT_EQ(workers.size(), 1u);
  const std::string& worker = workers.front();
  const long waits = waitsOf(worker);
  std::this_thread::sleep_for(1s);
  // One wait is allowed, as the worker may settle into its sleep just after the first count. A
  // worker that polled would add many in a second.
  EXPECT_LE(waitsOf(worker) - waits, 1);

  server.sendBytes(chatFrame("hello"), 1);
  EXPECT_THAT(heard(), ElementsAre("hello"));
  client->Close();
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (waitsOf(worker) >= 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(waitsOf(worker), -1) << "the worker goes on after the close";
}

TEST_F(Transport, AClosedAttemptReportsNothing) {
  server.stallCalls();
  dial();
  // This close comes while the call is unanswered; the second comes when its notice is queued but
  // no frame has handled it. Neither may be heard.
  client->Close();
  server.answerCalls();
  dial();
  server.awaitClient();  // This time the notice is already waiting for its frame.
  client->Close();
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Transport, MessagesAreDroppedWhileIdleAndHeldWhileConnecting) {
  say("dropped");
  server.stallCalls();
  dial();
  say("first");
  // A null message goes out as a header with an empty body, which the server checks below.
  client->SendMsg(nullptr, messageId<REQHold>, 0);
  server.refuseCalls();
  // What was held outlives both this close and the refused call after it: "first" and the empty
  // message are sent once a connection stands, ahead of "last".
  client->Close();

  dial();
  EXPECT_THAT(heard(), ElementsAre("failed"));
  server.answerCalls();
  connect();
  say("last");
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "first");
  EXPECT_EQ(server.nextFrame().header.bodyLen, 0u);
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "last");
}

// Writing to the connection costs the frame that writes, so what a frame sends goes out together once it is drawn.
TEST_F(Transport, WhatAFrameSendsGoesOutOnceTheFrameEnds) {
  connect();
  engine::scheduler().post([this] {
    say("one");
    say("two");
  });
  // The posted work runs inside this step, so both messages wait, and the count of frames sent
  // stays at 0 until endFrame().
  engine::stage().step();
  EXPECT_EQ(client->GetTraffic().framesSent, 0u);
  engine::stage().endFrame();
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "one");
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "two");

  // Outside a frame nothing waits, though it follows what a frame that nobody ended left waiting; and a close sends
  // what waits before it.
  say("now");
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "now");
  engine::scheduler().post([this] { say("held"); });
  // This frame is deliberately not ended, which leaves "held" waiting for the next message sent
  // outside a frame.
  engine::stage().step();
  say("after");
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "held");
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "after");
  engine::scheduler().post([this] {
    say("last");
    client->Close();
  });
  engine::stage().step();
  EXPECT_EQ(server.expect<REQCustomChat>().content(), "last");
}

// Mostly for the sanitizers: connections are closed and their owners destroyed at every point of a worker's life.
TEST(TransportUnderStress, WorkersOutliveTheirOwnersQuietly) {
  constexpr int Rounds = 200;
  CCSocketX listener;
  // Port 0 lets the system choose a free one, which is read back for the callers.
  ASSERT_TRUE(listener.Bind(0, CCSocketX::Reach::Loopback) && listener.Listen(Rounds * 2));
  const uint16_t port = listener.GetLocalPort();
  std::thread chatterbox([&] {
    for (CCSocketX caller = listener.Accept(); caller.IsOpen(); caller = listener.Accept()) {
      for (int i = 0; i < 20; ++i) caller.Send(chatFrame("hello"));
    }
  });

  for (int round = 0; round < Rounds; ++round) {
    const auto client = engine::makeOwned<Client>();
    client->Connect(FakeGameServer::Host, port);
    // From 0 to 39 frames pass before the end, so it falls at different stages of connecting,
    // sending and receiving.
    for (int frame = 0; frame < round % 40; ++frame) {
      client->SendMsg(nullptr, messageId<REQHold>, 0);
      engine::stepWithoutStage();
      std::this_thread::yield();
    }
    // Even rounds destroy the client without closing it; odd ones close it first and run on.
    if (round % 2 == 0) continue;
    client->Close();
    client->heard.clear();
    for (int frame = 0; frame < 25; ++frame) engine::stepWithoutStage();
    // Messages received before the close may still come, but no notice of any kind. An empty list
    // passes as well.
    EXPECT_THAT(client->heard, testing::Each("hello"));
  }
  // Ends the blocked Accept() with a socket that is not open, which ends the thread's loop. The
  // join would wait forever if it came first.
  listener.Shutdown();
  chatterbox.join();
}

}  // namespace
