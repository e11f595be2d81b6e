#pragma once

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/core/Threads.h"

namespace server {

// The web API's socket. Many clients may knock at once: the queue of connections waiting to be accepted is long. Each
// thread accepts a connection and serves it. A few are kept for the door, as many as there are processors to run them:
// quick requests need no more, and more threads would only take turns on the processors, each holding up the others,
// the world's mutex among them. A thread that has to wait for its client, or that starts work which takes long, is
// held up: the first time in a request it hands its place at the door to a thread started then if none is left there,
// up to a number of threads, so that clients that send slowly, or never finish, cannot hold up those that are quick.
// When its request is done, a thread leaves if as many threads as are kept would still be free without it, held up by
// no request: the pool shrinks back as slow clients go. Where no thread is left at the door and none can be started, a
// thread gives up on a client that would keep it waiting rather than wait. A request must have come whole within a few
// seconds.
class Listener : public httplib::Server {
 public:
  static constexpr int Backlog = 1024;
  static constexpr size_t MostThreads = 64;
  static constexpr size_t FewestAtTheDoor = 2;
  static constexpr size_t MostAtTheDoor = 8;
  static constexpr std::chrono::seconds RequestPatience{10};
  static constexpr std::chrono::seconds ReadPatience{5};  // For each part of the request, and of the answer sent.

  ~Listener() override { halt(); }

  // On this loopback address; port 0 takes any free one. The port, or -1.
  int bindTo(const std::string& host, int port);
  // On a socket bound and listening already, which it then owns. Its port, or -1.
  int adopt(int socket);
  // Serves on threads of its own until halt().
  void start();
  // Ends the threads once the requests that they serve are answered.
  void halt();

  // Those running now.
  size_t threads() const;

  // Called on a thread of the listener before it waits for its client or does what takes long: the first time in a
  // request, another takes its place at the door if none is left there. Nothing on any other thread.
  static void holdsUpThisThread();
  // The same before it waits for its client, and whether it may: not where no thread is left at the door and none
  // could be started.
  static bool mayWaitForItsClient();

 private:
  // Listens with the queue of its own, and gives the port.
  int listenOn(int socket);
  bool process_and_close_socket(socket_t socket) override;
  bool serveOne(int socket, const sockaddr_storage& peer);
  void serve();
  // With the mutex held: one more thread at the door, unless there are enough. Whether it started.
  bool addDoorkeeper();
  // Whether a thread is at the door, or one was started for it.
  bool handOverTheDoor();
  // As a request is done: whether this thread is one more than the door needs, and so leaves. Counted off if it does.
  bool leaves();

  int socket_ = -1;
  sockaddr_storage local_{};
  mutable std::mutex mutex_;
  // Started detached; halt() waits for each to end. Those that have ended are let go as others start.
  std::vector<engine::threads::Outcome<void>> threads_;
  size_t running_ = 0;  // With the mutex held.
  size_t kept_ = FewestAtTheDoor;
  std::atomic<size_t> atTheDoor_ = 0;
  std::atomic<size_t> heldUp_ = 0;  // Serving a request that has held them up.
  bool halting_ = false;
};

}  // namespace server
