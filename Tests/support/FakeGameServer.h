#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Scheduler.h"
#include "Net/Socket/Protocol/MessageIds.h"
#include "Net/Socket/Transport/CCSocketX.h"
#include "Net/Socket/Transport/CRoundDataBuff.h"
#include "Net/Socket/Transport/Frame.h"

class MsgService;
namespace google::protobuf {
class Message;
}

// The far end of the game connection, on a free loopback port. It has no thread and no mind of its own: the test says
// each step. Waiting takes real time but no frames, so the client's timers move only when the test moves them.
//
//   server.accept();
//   EXPECT_EQ(server.expect<REQUserLogin>().user_id(), 7);
//   server.send(ACKUserLogin());
//   server.send<NTFRank>("user_id: 7 rank: 1");
//   server.deliver();
class FakeGameServer {
 public:
  static constexpr const char* Host = "127.0.0.1";

  explicit FakeGameServer(
      const MsgService& client, std::function<void()> stepFrame = [] { engine::stepWithoutStage(); });

  uint16_t port() const { return port_; }

  // Takes the client's call in place of any earlier one, and lets the client learn that it is connected.
  void accept();
  // Whether a call waits to be accepted.
  bool hasCaller() const;
  // Hangs up. The client acts on it in deliver().
  void drop();

  // What later calls meet: a refusal, no answer at all, or a server again.
  void refuseCalls();
  void stallCalls();
  void answerCalls();

  // These only write; the client acts in deliver().
  template <class Message>
  void send(const Message& message, uint32_t seqId = 0) {
    sendFrame(messageId<Message>, message.SerializePartialAsString(), seqId);
  }
  template <class Message>
  void send(const char* textFormat, uint32_t seqId = 0) {
    Message message;
    parseText(textFormat, message);
    send(message, seqId);
  }
  void sendFrame(uint32_t msgId, std::string_view body = {}, uint32_t seqId = 0);
  // `frames` says how many frames these bytes complete.
  void sendBytes(std::string_view bytes, int frames);

  // Waits until the client's worker has everything that was sent, or has seen its attempt end.
  void awaitClient() const;
  // The same, and then steps the frames that the client needs to handle it all.
  void deliver();
  // Steps so many seconds of frames, none of them ahead of the network.
  void runFor(float seconds);

  // The next frame from the client. It is a failure when none comes.
  Frame nextFrame();
  // Every frame that the client has sent and the test has not read yet.
  std::vector<Frame> takeFrames();
  // The next frame, which must be this message.
  template <class Message>
  Message expect() {
    const Frame frame = nextFrame();
    EXPECT_EQ(frame.header.msgId, messageId<Message>) << "expected " << Message::descriptor()->name();
    Message message;
    EXPECT_TRUE(message.ParseFromString(frame.body));
    return message;
  }

 private:
  void step(int frames);
  static void parseText(const char* textFormat, google::protobuf::Message& message);

  const MsgService& client_;
  std::function<void()> stepFrame_;
  CCSocketX listener_;
  uint16_t port_ = 0;
  CCSocketX queueFiller_;  // Open while calls are stalled.

  CCSocketX connection_;
  uint16_t clientPort_ = 0;
  CRoundDataBuff received_;
  uint64_t framesWritten_ = 0;
  uint64_t framesRead_ = 0;
  int undelivered_ = 0;
};
