#include "Net/Socket/Transport/CCAsyncSocketXWorkerThreadContext.h"

#include <array>

namespace {

constexpr size_t ReceiveSize = 4096;

}  // namespace

// Moves to the next state and tells the owner, unless the attempt has been stopped.
template <class Report>
void CCAsyncSocketXWorkerThreadContext::report(SocketState next, Report call) {
  const std::lock_guard lock(mutex_);
  if (state_ == SocketState::Idle) return;
  state_ = next;
  call();
}

void CCAsyncSocketXWorkerThreadContext::Run(const std::string& host, uint16_t port) {
  if (GetState() == SocketState::Idle) return;
  const bool ok = socket_.Connect(host, port);
  report(ok ? SocketState::Connected : SocketState::Idle, [&] { owner_.OnConnected(ok); });

  // The thread sleeps until something comes: a release shuts the socket down, which wakes it.
  while (GetState() == SocketState::Connected) {
    if (socket_.WaitReadable()) receive();
  }
  socket_.Shutdown();
}

void CCAsyncSocketXWorkerThreadContext::receive() {
  std::array<char, ReceiveSize> buffer;
  const int count = socket_.Recv(buffer);
  if (count <= 0) {
    report(SocketState::Idle, [&] { owner_.OnClose(); });
    return;
  }
  received_.AddData(std::string_view(buffer.data(), count));
  report(SocketState::Connected, [&] { owner_.OnReceive(received_); });
}

void CCAsyncSocketXWorkerThreadContext::Release() {
  const std::lock_guard lock(mutex_);
  if (state_ == SocketState::Connected) socket_.Shutdown();
  state_ = SocketState::Idle;
}

SocketState CCAsyncSocketXWorkerThreadContext::GetState() const {
  const std::lock_guard lock(mutex_);
  return state_;
}
