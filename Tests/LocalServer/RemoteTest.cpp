#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <thread>

#include "LocalServer/Remote.h"
#include "Tests/support/TemporaryFolder.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

// A client whose connection the listener has not accepted yet is waited for, as loopback may finish the handshake on
// the server's side after the client's connect has returned; a connection that has come and gone is not.
TEST(RemoteTest, AStepWaitsForAClientThatHasNotBeenAcceptedYet) {
  TemporaryFolder folder;
  Server server;
  ASSERT_TRUE(server.start(folder.path(), 0));
  Remote remote(server);
  const std::string path = folder.path() + "/remote";
  ASSERT_TRUE(remote.listen(path));
  int lifeline[2];
  ASSERT_EQ(pipe(lifeline), 0);
  std::thread running([&] { remote.run(lifeline[0]); });

  sockaddr_un driverAddress{.sun_family = AF_UNIX};
  path.copy(driverAddress.sun_path, sizeof driverAddress.sun_path - 1);
  const int driver = socket(AF_UNIX, SOCK_SEQPACKET, 0);
  ASSERT_EQ(connect(driver, reinterpret_cast<sockaddr*>(&driverAddress), sizeof driverAddress), 0);
  const auto order = [&](const std::string& text) { send(driver, text.data(), text.size(), 0); };
  const auto answer = [&](int millis) -> std::optional<std::string> {
    pollfd watched{driver, POLLIN};
    if (poll(&watched, 1, millis) <= 0) return std::nullopt;
    std::string text(256, 0);
    text.resize(static_cast<size_t>(std::max<ssize_t>(0, recv(driver, text.data(), text.size(), 0))));
    return text;
  };

  // The client's port is known before it connects, so the step is ordered before the listener can see it.
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(client, reinterpret_cast<sockaddr*>(&address), &length), 0);
  order("step 1 " + std::to_string(ntohs(address.sin_port)) + " 1");
  EXPECT_EQ(answer(200), std::nullopt) << "answered before the client came";

  sockaddr_in game{
      .sin_family = AF_INET, .sin_port = htons(server.world.gamePort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&game), sizeof game), 0);
  const std::string hold = encodeFrame(messageId<REQHold>, 1, "");
  ASSERT_EQ(write(client, hold.data(), hold.size()), std::ssize(hold));
  EXPECT_EQ(answer(10000), "1") << "the keep-alive is answered";

  close(client);
  order("step 1 " + std::to_string(ntohs(address.sin_port)) + " 2");
  EXPECT_EQ(answer(10000), "closed");

  close(driver);
  ASSERT_EQ(write(lifeline[1], "x", 1), 1);
  running.join();
  close(lifeline[0]);
  close(lifeline[1]);
}

}  // namespace
}  // namespace server
