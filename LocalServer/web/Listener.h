#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

// The web API's socket. Many clients may knock at once: the queue of connections waiting to be accepted is long, a
// connection gets a thread of its own while there are few enough of them, and a request must have come whole within a
// few seconds, so that clients that send slowly, or not at all, cannot hold up those that are quick.
class Listener : public httplib::Server {
 public:
  static constexpr int Backlog = 1024;
  static constexpr size_t MostThreads = 64;
  static constexpr std::chrono::seconds RequestPatience{10};
  static constexpr std::chrono::seconds ReadPatience{5};  // For each part of the request, and of the answer sent.

  Listener();

  // On this loopback address; port 0 takes any free one. The port, or -1.
  int bindTo(const std::string& host, int port);

 private:
  bool process_and_close_socket(socket_t socket) override;
};

// Threads for the connections, made when all the others are busy, up to a number; the jobs beyond it wait their turn.
class Workers : public httplib::TaskQueue {
 public:
  explicit Workers(size_t most) : most_(most) {}
  ~Workers() override { shutdown(); }

  void enqueue(std::function<void()> job) override;
  // Finishes the jobs queued, then ends the threads.
  void shutdown() override;

  size_t threads() const;

 private:
  void work();

  const size_t most_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace server
