/*
 * Wraps one blocking TCP descriptor for either side of a connection. A client goes from Connect to
 * Send and Recv; a listener goes from Bind to Listen to Accept, which hands back a separate
 * connected socket. The descriptor is the sole state, with -1 for not open, and Connect and Bind
 * close the earlier one first. Failures to connect, send or receive show in the return values.
 */
#include "Net/Socket/Transport/CCSocketX.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace {

// A signal that interrupts a system call is no failure of the connection.
template <class Call>
auto retryInterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace

CCSocketX::CCSocketX(CCSocketX&& other) noexcept : handle_(std::exchange(other.handle_, NoHandle)) {}

// The old descriptor passes to the other socket, which closes it when it is destroyed or connected
// anew.
CCSocketX& CCSocketX::operator=(CCSocketX&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

bool CCSocketX::Connect(const std::string& host, uint16_t port) {
  Close();
  const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) return false;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, freeaddrinfo);

  for (const addrinfo* address = first; address; address = address->ai_next) {
    handle_ = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    if (IsOpen() && retryInterrupted([&] { return connect(handle_, address->ai_addr, address->ai_addrlen); }) == 0) {
      // Frames are small and each is written whole, so holding one back for the next only delays it.
      switchOn(IPPROTO_TCP, TCP_NODELAY);
      return true;
    }
    // Releases the failed descriptor before the next address overwrites it. After the last address
    // the socket is left not open.
    Close();
  }
  return false;
}

bool CCSocketX::Send(std::string_view bytes) const {
  while (!bytes.empty()) {
    // One call may take only a part: if 4 of 10 bytes go, the next turn offers the other 6.
    // MSG_NOSIGNAL makes a connection closed by the peer an error here instead of a SIGPIPE, which
    // by default ends the process.
    const ssize_t sent = retryInterrupted([&] { return send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    if (sent <= 0) return false;
    bytes.remove_prefix(sent);
  }
  return true;
}

int CCSocketX::Recv(std::span<char> buffer) const {
  return static_cast<int>(retryInterrupted([&] { return recv(handle_, buffer.data(), buffer.size(), 0); }));
}

bool CCSocketX::WaitReadable(std::chrono::milliseconds timeout) const {
  // POLLIN is enough, since poll also reports a hang-up or an error unasked.
  pollfd watched{.fd = handle_, .events = POLLIN};
  return poll(&watched, 1, static_cast<int>(timeout.count())) > 0;
}

bool CCSocketX::WaitReadable() const {
  pollfd watched{.fd = handle_, .events = POLLIN};
  return poll(&watched, 1, -1) > 0;
}

void CCSocketX::Shutdown() const {
  if (IsOpen()) shutdown(handle_, SHUT_RDWR);
}

void CCSocketX::Close() {
  // The member is cleared before the call, so a second Close cannot hit a number that the system
  // has since given out again.
  if (IsOpen()) close(std::exchange(handle_, NoHandle));
}

bool CCSocketX::Bind(uint16_t port, Reach reach) {
  Close();
  handle_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Has to precede bind, which is where the option is looked at.
  switchOn(SOL_SOCKET, SO_REUSEADDR);
  const sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(port),
                            .sin_addr = {htonl(reach == Reach::Loopback ? INADDR_LOOPBACK : INADDR_ANY)}};
  return bind(handle_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool CCSocketX::Listen(int backlog) const { return listen(handle_, backlog) == 0; }

CCSocketX CCSocketX::Accept() const {
  // A failed accept gives -1, the same value as NoHandle, so the result reads as not open.
  CCSocketX accepted(retryInterrupted([&] { return accept4(handle_, nullptr, nullptr, SOCK_CLOEXEC); }));
  accepted.switchOn(IPPROTO_TCP, TCP_NODELAY);
  return accepted;
}

uint16_t CCSocketX::GetLocalPort() const {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  // After a Bind to port 0 this is how to learn which port the system picked.
  if (getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                             : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

void CCSocketX::switchOn(int level, int option) const {
  const int on = 1;
  setsockopt(handle_, level, option, &on, sizeof on);
}
