/*
 * Plays the server's side of the connection over a real loopback socket, one step per call of the
 * test. accept() finds the client's call by its port; after it, sends only write bytes and count
 * frames. deliver() then steps the client frame by frame, and before each step awaitClient()
 * compares the client's traffic counts with what was written here. Bytes from the client gather in
 * received_ until nextFrame() takes a whole frame off them. Sending and reading need an accept()
 * first, and another one after drop().
 */
#include "Tests/support/FakeGameServer.h"

#include <google/protobuf/text_format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "Engine/core/Clock.h"
#include "Net/Socket/MsgService.h"

namespace {

using namespace std::chrono_literals;

// Only a failing test waits this long.
constexpr auto Patience = 30s;
constexpr int Backlog = 8;
// Beside one frame for each message: for the notices that a connection has closed and that the next has opened.
constexpr int ExtraFrames = 2;

// The port at the caller's end, which tells one queued call from another. The address starts
// zeroed, so a failed lookup gives 0.
uint16_t peerPortOf(const CCSocketX& connection) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getpeername(connection.GetHandle(), reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

FakeGameServer::FakeGameServer(const MsgService& client, std::function<void()> stepFrame)
    : client_(client), stepFrame_(std::move(stepFrame)) {
  EXPECT_TRUE(listener_.Bind(0, CCSocketX::Reach::Loopback));
  port_ = listener_.GetLocalPort();
  answerCalls();
}

void FakeGameServer::accept() {
  ASSERT_TRUE(hasCaller()) << "the client does not call";
  clientPort_ = client_.GetTraffic().localPort;
  // Calls that the client has given up may still be queued before this one.
  do {
    ASSERT_TRUE(listener_.WaitReadable(Patience));
    connection_ = listener_.Accept();
  } while (peerPortOf(connection_) != clientPort_);
  received_.Empty();
  framesWritten_ = 0;
  framesRead_ = 0;
  deliver();
}

// The kernel completes a call before accept() takes it, so the client can be connected while its
// call still waits here. A local port other than that of the accepted connection shows such a
// call.
bool FakeGameServer::hasCaller() const {
  awaitClient();
  const SocketTraffic traffic = client_.GetTraffic();
  return traffic.state == SocketState::Connected && traffic.localPort != clientPort_;
}

void FakeGameServer::drop() {
  // Everything written must reach the client before the connection closes; the second wait lets
  // its worker notice the end. clientPort_ is zeroed last, because awaitClient() compares with it.
  awaitClient();
  connection_.Close();
  awaitClient();
  clientPort_ = 0;
}

// A port that is bound but not listened on refuses, and stays ours.
void FakeGameServer::refuseCalls() {
  EXPECT_TRUE(listener_.Bind(port_, CCSocketX::Reach::Loopback));
  queueFiller_.Close();
}

// The kernel ignores calls while the queue of those waiting is full.
void FakeGameServer::stallCalls() {
  EXPECT_TRUE(listener_.Listen(0));
  EXPECT_TRUE(queueFiller_.Connect(Host, port_));
  EXPECT_TRUE(listener_.WaitReadable(Patience));
}

void FakeGameServer::answerCalls() {
  EXPECT_TRUE(listener_.Listen(Backlog));
  if (!queueFiller_.IsOpen()) return;
  // The call of queueFiller_ came first in the queue, so it is taken off before the client's.
  listener_.Accept();
  queueFiller_.Close();
}

void FakeGameServer::sendFrame(uint32_t msgId, std::string_view body, uint32_t seqId) {
  sendBytes(encodeFrame(msgId, seqId, body), 1);
}

// A piece that completes no frame counts 0: a frame sent in two halves passes 0, then 1. Too high
// a count makes awaitClient() wait until its deadline.
void FakeGameServer::sendBytes(std::string_view bytes, int frames) {
  EXPECT_TRUE(connection_.Send(bytes));
  framesWritten_ += frames;
  undelivered_ += frames;
}

void FakeGameServer::awaitClient() const {
  const auto isBehind = [this] {
    const SocketTraffic traffic = client_.GetTraffic();
    // While calls are stalled an attempt gets no answer, so waiting for its end would use up the
    // patience.
    if (traffic.state == SocketState::Connecting) return !queueFiller_.IsOpen();
    const bool onThisConnection = traffic.state == SocketState::Connected && traffic.localPort == clientPort_;
    return onThisConnection && (!connection_.IsOpen() || traffic.framesReceived < framesWritten_);
  };
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (isBehind()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the client does not catch up";
    std::this_thread::sleep_for(200us);
  }
}

// Three frames sent give five steps; a second call straight after gives two.
void FakeGameServer::deliver() { step(std::exchange(undelivered_, 0) + ExtraFrames); }

void FakeGameServer::runFor(float seconds) {
  // These steps stand in for those of deliver(), which would otherwise step again for the same
  // frames.
  undelivered_ = 0;
  step(static_cast<int>(std::lround(seconds / engine::clock::FrameSeconds)));
}

void FakeGameServer::step(int frames) {
  for (; frames > 0; --frames) {
    awaitClient();
    stepFrame_();
  }
}

Frame FakeGameServer::nextFrame() {
  std::optional<Frame> frame;
  while (!(frame = takeFrame(received_))) {
    std::array<char, 4096> buffer;
    const int count = connection_.WaitReadable(Patience) ? connection_.Recv(buffer) : 0;
    // Covers a timeout, a closed connection and a failed read alike.
    if (count <= 0) {
      ADD_FAILURE() << "the client sends no frame";
      return {};
    }
    received_.AddData(std::string_view(buffer.data(), count));
  }
  ++framesRead_;
  return *frame;
}

std::vector<Frame> FakeGameServer::takeFrames() {
  std::vector<Frame> frames;
  for (uint64_t next = framesRead_; next < client_.GetTraffic().framesSent; ++next) frames.push_back(nextFrame());
  return frames;
}

void FakeGameServer::parseText(const char* textFormat, google::protobuf::Message& message) {
  google::protobuf::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  EXPECT_TRUE(parser.ParseFromString(textFormat, &message)) << textFormat;
}
