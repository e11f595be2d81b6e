#include "LocalServer/web/Listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// The listener whose thread this is.
thread_local Listener* serving = nullptr;
// Whether the request that this thread serves has held it up.
thread_local bool heldUp = false;

// As many as the processors that this process may run on, within bounds.
size_t keptAtTheDoor() {
  cpu_set_t allowed;
  const size_t processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
  return std::clamp(processors, Listener::FewestAtTheDoor, Listener::MostAtTheDoor);
}

void describe(const sockaddr_storage& address, std::string& ip, int& port) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
    port = ntohs(v6.sin6_port);
  }
  ip = text.data();
}

// One connection, read through a buffer. Reading stops at the request's deadline however the bytes trickle in;
// each wait for more, and each write, is bounded as well. Each call first tries without waiting and waits only when
// the socket is not ready. The head of the answer is held back and goes out with the first part of its body, in one
// packet where it fits, so that the client is woken once for a small answer.
class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(int socket, const sockaddr_storage& peer, const sockaddr_storage& local, Clock::time_point readBy)
      : socket_(socket), peer_(peer), local_(local), readBy_(readBy) {}

  bool is_readable() const override { return start_ < end_ || waitFor(POLLIN, readWait()); }
  bool is_writable() const override { return waitFor(POLLOUT, Listener::ReadPatience); }

  ssize_t read(char* bytes, size_t size) override {
    if (start_ == end_) {
      ssize_t count = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (!waitFor(POLLIN, readWait())) return -1;
        count = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
      }
      if (count <= 0) return count;
      start_ = 0;
      end_ = static_cast<size_t>(count);
    }
    const size_t taken = std::min(size, end_ - start_);
    std::memcpy(bytes, buffer_.data() + start_, taken);
    start_ += taken;
    return static_cast<ssize_t>(taken);
  }

  // The first write is the answer's head: it waits for the body, or for finish().
  ssize_t write(const char* bytes, size_t size) override {
    if (!headTaken_) {
      headTaken_ = true;
      head_.assign(bytes, size);
      return static_cast<ssize_t>(size);
    }
    iovec parts[] = {{head_.data(), head_.size()}, {const_cast<char*>(bytes), size}};
    const ssize_t sent = sendParts(head_.empty() ? parts + 1 : parts, head_.empty() ? 1 : 2);
    if (sent < 0) return -1;
    const auto taken = static_cast<size_t>(sent);
    if (taken < head_.size()) {
      head_.erase(0, taken);
      return 0;
    }
    const size_t ofBody = taken - head_.size();
    head_.clear();
    return static_cast<ssize_t>(ofBody);
  }

  // Sends what is still held back: the head of an answer without a body.
  bool finish() {
    while (!head_.empty()) {
      iovec part{head_.data(), head_.size()};
      const ssize_t sent = sendParts(&part, 1);
      if (sent < 0) return false;
      head_.erase(0, static_cast<size_t>(sent));
    }
    return true;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(peer_, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { describe(local_, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  std::chrono::milliseconds readWait() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(readBy_ - Clock::now());
    return std::clamp<std::chrono::milliseconds>(left, std::chrono::milliseconds(0), Listener::ReadPatience);
  }

  // The thread hands its place at the door over before it waits, and waits only where it could.
  bool waitFor(short events, std::chrono::milliseconds patience) const {
    pollfd watched{socket_, events, 0};
    if (poll(&watched, 1, 0) > 0) return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
    if (!Listener::mayWaitForItsClient()) return false;
    for (;;) {
      const int ready = poll(&watched, 1, static_cast<int>(patience.count()));
      if (ready > 0) return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
      if (ready == 0 || errno != EINTR) return false;
    }
  }

  // What the socket took of the parts, waiting for room at most the patience; -1 when it took nothing in that time.
  ssize_t sendParts(iovec* parts, size_t count) {
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = count;
    for (;;) {
      const ssize_t sent = sendmsg(socket_, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent >= 0) return sent;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !is_writable()) return -1;
    }
  }

  int socket_;
  sockaddr_storage peer_;
  sockaddr_storage local_;  // The listener's own: it listens on one address.
  Clock::time_point readBy_;
  std::array<char, 4096> buffer_{};
  size_t start_ = 0;
  size_t end_ = 0;
  bool headTaken_ = false;
  std::string head_;
};

}  // namespace

int Listener::bindTo(const std::string& host, int port) {
  if (port == 0) {
    port = bind_to_any_port(host);
  } else if (!bind_to_port(host, port)) {
    port = -1;
  }
  // The library listens with a queue of a few connections only: those beyond it are dropped, and the clients try again
  // only after a second or more.
  if (port < 0) return -1;
  return listenOn(svr_sock_);
}

int Listener::adopt(int socket) {
  svr_sock_ = socket;
  return listenOn(socket);
}

int Listener::listenOn(int socket) {
  if (::listen(socket, Backlog) != 0) return -1;
  // A connection is handed over once its request has begun to come: none of the threads waits for it.
  const int deferSeconds = static_cast<int>(ReadPatience.count());
  setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &deferSeconds, sizeof deferSeconds);
  socklen_t length = sizeof local_;
  if (getsockname(socket, reinterpret_cast<sockaddr*>(&local_), &length) != 0 || local_.ss_family != AF_INET) return -1;
  socket_ = socket;
  return ntohs(reinterpret_cast<const sockaddr_in&>(local_).sin_port);
}

void Listener::start() {
  const std::lock_guard lock(mutex_);
  kept_ = keptAtTheDoor();
  for (size_t kept = kept_; kept > 0; --kept) addDoorkeeper();
}

// Shutting the socket down wakes every thread at the door; it is closed once none can use it any more.
void Listener::halt() {
  {
    const std::lock_guard lock(mutex_);
    if (halting_ || socket_ < 0) return;
    halting_ = true;
  }
  ::shutdown(socket_, SHUT_RDWR);
  for (const auto& thread : threads_) thread.wait();
  ::close(socket_);
  svr_sock_ = INVALID_SOCKET;
}

size_t Listener::threads() const {
  const std::lock_guard lock(mutex_);
  return running_;
}

bool Listener::addDoorkeeper() {
  if (halting_ || running_ >= MostThreads) return false;
  std::erase_if(threads_, [](const engine::threads::Outcome<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // Counted before it starts: it may take a connection and count itself off before its start has returned here.
  ++atTheDoor_;
  ++running_;
  try {
    threads_.push_back(engine::threads::startJoined([this] { serve(); }));
    return true;
  } catch (const std::system_error&) {
    // No thread could be made: the others take the connections in their turn.
    --atTheDoor_;
    --running_;
    return false;
  }
}

void Listener::holdsUpThisThread() { mayWaitForItsClient(); }

bool Listener::mayWaitForItsClient() {
  if (!serving || heldUp) return true;
  heldUp = true;
  ++serving->heldUp_;
  return serving->handOverTheDoor();
}

// The thread started may have taken a connection already, and left the door empty again.
bool Listener::handOverTheDoor() {
  if (atTheDoor_ > 0) return true;
  const std::lock_guard lock(mutex_);
  return atTheDoor_ > 0 || addDoorkeeper();
}

bool Listener::leaves() {
  const std::lock_guard lock(mutex_);
  if (running_ - heldUp_ <= kept_) return false;
  --running_;
  return true;
}

void Listener::serve() {
  serving = this;
  for (;;) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int connection = accept4(socket_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      --atTheDoor_;
      const std::lock_guard lock(mutex_);
      --running_;
      return;
    }
    --atTheDoor_;
    serveOne(connection, peer);
    if (leaves()) return;
    ++atTheDoor_;
  }
}

bool Listener::process_and_close_socket(socket_t socket) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length);
  return serveOne(socket, peer);
}

// One request a connection: the client opens another for the next, so no idle connection holds a thread.
bool Listener::serveOne(int socket, const sockaddr_storage& peer) {
  DeadlineStream stream(socket, peer, local_, Clock::now() + RequestPatience);
  bool closed = false;
  const bool served = process_request(stream, true, closed, nullptr);
  const bool sent = stream.finish();
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  if (heldUp) {
    heldUp = false;
    --heldUp_;
  }
  return served && sent;
}

}  // namespace server
