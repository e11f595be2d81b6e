#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CCAsyncSocketXWorkerThreadContext;
class CRoundDataBuff;

enum class SocketState { Idle, Connecting, Connected };

// A connection that never makes the main thread wait for the peer: each attempt has a worker thread that connects,
// receives, and reports through the three virtual functions. The public functions are the main thread's.
class CCAsyncSocketX {
 public:
  CCAsyncSocketX() = default;
  CCAsyncSocketX(const CCAsyncSocketX&) = delete;
  CCAsyncSocketX& operator=(const CCAsyncSocketX&) = delete;
  // The class that takes the reports must Close() in its own destructor, while it can still take them.
  virtual ~CCAsyncSocketX() { Close(); }

  // Closes what came before and starts a new attempt.
  virtual void Connect(const std::string& host, uint16_t port);
  // When this returns, no report of the closed attempt is running and none will follow.
  virtual void Close();
  // True when all of the bytes went out.
  bool Send(std::string_view bytes);

  // A state is seen only after the report that announces it has returned.
  SocketState GetState() const;
  // 0 unless connected.
  uint16_t GetLocalPort() const;

 protected:
  // Changes whenever an attempt is closed, so that a report passed on for later can tell whether it still applies.
  // May be read inside a report.
  uint64_t currentAttempt() const { return attempt_; }

 private:
  friend class CCAsyncSocketXWorkerThreadContext;

  // The reports, on the worker thread.
  virtual void OnConnected(bool ok) = 0;
  // `received` holds the attempt's bytes that have not been taken yet.
  virtual void OnReceive(CRoundDataBuff& received) = 0;
  // The peer or the network ended the connection.
  virtual void OnClose() = 0;

  std::shared_ptr<CCAsyncSocketXWorkerThreadContext> worker_;
  uint64_t attempt_ = 0;
};
