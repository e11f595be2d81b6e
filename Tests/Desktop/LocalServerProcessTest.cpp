#include "Desktop/LocalServerProcess.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "Engine/core/Log.h"
#include "Tests/support/TemporaryFolder.h"

namespace {

int portOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

// A blocking connection to a loopback port, or -1 with errno set.
int connectTo(int port) {
  const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const timeval patience{.tv_sec = 20, .tv_usec = 0};
  setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &place.sin_addr);
  if (connect(handle, reinterpret_cast<sockaddr*>(&place), sizeof place) == 0) return handle;
  const int error = errno;
  close(handle);
  errno = error;
  return -1;
}

// The local server's address is known as soon as its socket is made, before the server runs: a request sent then waits
// there and is answered once it does. The socket is then the server's alone, and refuses connections once it ends.
TEST(LocalServerProcess, ARequestSentBeforeTheServerRunsIsAnsweredOnceItDoes) {
  const TemporaryFolder folder;
  int port = 0;
  {
    desktop::LocalServerProcess server;
    ASSERT_TRUE(server.openWebSocket());
    ASSERT_TRUE(server.address().starts_with("http://127.0.0.1:")) << server.address();
    port = portOf(server.address());
    const int early = connectTo(port);
    ASSERT_GE(early, 0) << std::strerror(errno);
    const std::string request = "GET /roominfo HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(write(early, request.data(), request.size()), static_cast<ssize_t>(request.size()));

    server.spawn(folder.path());
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(portOf(server.address()), port);
    std::string answer(64, '\0');
    const ssize_t read = recv(early, answer.data(), answer.size(), MSG_WAITALL);
    close(early);
    ASSERT_GT(read, 0);
    EXPECT_THAT(answer.substr(0, static_cast<size_t>(read)), testing::StartsWith("HTTP/1.1 "));
  }
  EXPECT_EQ(connectTo(port), -1);
  EXPECT_EQ(errno, ECONNREFUSED);
}

// Nothing waits for a server started that way to listen: one that ends without doing so is told of all the same, once.
TEST(LocalServerProcess, AServerStartedLateThatEndsWithoutListeningIsToldOfInTheLog) {
  std::atomic<int> told = 0;
  {
    desktop::LocalServerProcess server;
    ASSERT_TRUE(server.openWebSocket());
    engine::log::setObserver([&](engine::log::Level level, const std::string& line) {
      if (level == engine::log::Level::Warning && line.find("the local server did not start") != std::string::npos) {
        ++told;
      }
    });
    // A data folder where it cannot keep its accounts.
    server.spawn("/proc/gouji-data/");
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (told == 0 && std::chrono::steady_clock::now() < patience) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  engine::log::setObserver(nullptr);
  EXPECT_EQ(told, 1);
}

}  // namespace
