/*
 * Exchanges text orders and answers with the server over a Unix socket. stepFrame() lets the game
 * connection settle, tells the server how many frames to live and how many messages the connection
 * has sent, then waits until the count received reaches the number in the answer.
 */
#include "Tools/drive/ServerLink.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <thread>

#include "Net/Socket/ConnectProxy.h"
#include "Tools/drive/Failure.h"
#include "app/Application.h"
#include "util/Format.h"

namespace drive {
namespace {

// With no connection to keep in step with, the server may lag this far.
constexpr int FramesOfSlack = 60;

// Waits, in real time, for the socket's worker.
template <class Condition>
SocketTraffic awaitTraffic(Condition condition) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + minutes(1);
  for (;; std::this_thread::sleep_for(microseconds(50))) {
    if (const SocketTraffic traffic = app->connectProxy->GetTraffic(); condition(traffic)) return traffic;
    if (steady_clock::now() > deadline) throw Failure("the game connection does not come to rest");
  }
}

}  // namespace

void ServerLink::connect(const std::string& dataFolder) {
  sockaddr_un address{.sun_family = AF_UNIX};
  (dataFolder + "server/remote").copy(address.sun_path, sizeof address.sun_path - 1);
  const int handle = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  server_.emplace(handle);
  // When this fails the link stays empty: stepFrame() then orders nothing and order() throws.
  if (::connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) server_.reset();
}

void ServerLink::stepFrame() {
  const SocketTraffic before = awaitTraffic([](auto& traffic) { return traffic.state != SocketState::Connecting; });
  const bool connected = before.state == SocketState::Connected;
  // Frames without a connection are saved up: the 60th sends one order for 60 steps, while a
  // connection found after 10 of them sends 11 at once.
  if (!server_ || (++framesOwed_ < FramesOfSlack && !connected)) return;

  const std::string sent =
      order(util::str_format("step %d %d %llu", std::exchange(framesOwed_, 0), connected ? before.localPort : 0,
                             static_cast<unsigned long long>(before.framesSent)));
  awaitTraffic([&](const SocketTraffic& traffic) {
    // A lost connection ends the wait too. "closed" is tested first because stoull would throw on
    // it.
    return traffic.state != SocketState::Connected || (sent != "closed" && traffic.framesReceived >= std::stoull(sent));
  });
}

std::string ServerLink::order(const std::string& text, int handle) {
  if (!server_) throw Failure("there is no local server");
  if (handle < 0) {
    server_->send(text);
  } else {
    server_->send(text, handle);
  }
  // A missing answer takes the form of a refusal, so that one check throws for both.
  const std::string answer = server_->receive().value_or("!the local server died");
  if (answer.starts_with('!')) throw Failure(answer.substr(1));
  return answer;
}

}  // namespace drive
