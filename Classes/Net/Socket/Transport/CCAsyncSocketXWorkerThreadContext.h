#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "Net/Socket/Transport/CCAsyncSocketX.h"
#include "Net/Socket/Transport/CCSocketX.h"
#include "Net/Socket/Transport/CRoundDataBuff.h"

// One connection attempt, shared by its worker thread and the socket that started it. It has its own descriptor and
// its own buffer, so a worker that outlives its attempt can touch nothing of the next one.
class CCAsyncSocketXWorkerThreadContext {
 public:
  explicit CCAsyncSocketXWorkerThreadContext(CCAsyncSocketX& owner) : owner_(owner) {}

  // The worker thread's whole life.
  void Run(const std::string& host, uint16_t port);
  // Stops the attempt, waiting for a report that is under way. The owner is not used afterwards.
  void Release();

  SocketState GetState() const;
  // Only once the state has been seen as connected; until then the socket is the worker's alone.
  const CCSocketX& GetSocket() const { return socket_; }

 private:
  template <class Report>
  void report(SocketState next, Report call);
  void receive();

  CCAsyncSocketX& owner_;
  CCSocketX socket_;
  CRoundDataBuff received_;

  mutable std::mutex mutex_;                     // Guards the state, and is held during each report.
  SocketState state_ = SocketState::Connecting;  // Idle is final.
};
