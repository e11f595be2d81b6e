#include "Net/Socket/Transport/CCAsyncSocketX.h"

#include <csignal>
#include <thread>

#include "Engine/core/Cores.h"
#include "Engine/core/Threads.h"
#include "Net/Socket/Transport/CCAsyncSocketXWorkerThreadContext.h"

void CCAsyncSocketX::Connect(const std::string& host, uint16_t port) {
  Close();
  std::signal(SIGPIPE, SIG_IGN);
  worker_ = std::make_shared<CCAsyncSocketXWorkerThreadContext>(*this);
  // Detached, because resolving and connecting cannot be interrupted and nobody should wait for them.
  // With no room for the thread, the socket stays idle, as one whose connection failed.
  try {
    const engine::cores::Anywhere anywhere;
    engine::threads::startDetached([worker = worker_, host, port] { worker->Run(host, port); });
  } catch (const std::system_error&) {
    worker_.reset();
  }
}

void CCAsyncSocketX::Close() {
  if (!worker_) return;
  worker_->Release();
  worker_.reset();
  ++attempt_;
}

bool CCAsyncSocketX::Send(std::string_view bytes) {
  return GetState() == SocketState::Connected && worker_->GetSocket().Send(bytes);
}

SocketState CCAsyncSocketX::GetState() const { return worker_ ? worker_->GetState() : SocketState::Idle; }

uint16_t CCAsyncSocketX::GetLocalPort() const {
  return GetState() == SocketState::Connected ? worker_->GetSocket().GetLocalPort() : 0;
}
