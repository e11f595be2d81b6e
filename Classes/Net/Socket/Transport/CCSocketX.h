#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A blocking TCP socket that owns its descriptor. Once connected, one thread may send while another receives.
class CCSocketX {
 public:
  CCSocketX() = default;
  CCSocketX(CCSocketX&& other) noexcept;
  CCSocketX& operator=(CCSocketX&& other) noexcept;
  ~CCSocketX() { Close(); }

  // Tries the host's addresses in turn, with no time-out of its own.
  bool Connect(const std::string& host, uint16_t port);

  // True when all of the bytes went out.
  bool Send(std::string_view bytes) const;
  // The number of bytes read; 0 or less when the connection has ended.
  int Recv(std::span<char> buffer) const;
  // True when Recv or Accept would not block, whether for input or for the end of the connection.
  bool WaitReadable(std::chrono::milliseconds timeout) const;
  // The same with no time-out: until something comes, the connection ends or Shutdown() is called.
  bool WaitReadable() const;

  // Ends the connection and wakes a thread that waits on it. Unlike Close it is safe beside such a thread, because
  // the descriptor cannot be handed out again meanwhile.
  void Shutdown() const;
  void Close();

  // The listening side. Port 0 picks a free one.
  enum class Reach { AnyAddress, Loopback };
  bool Bind(uint16_t port, Reach reach = Reach::AnyAddress);
  bool Listen(int backlog) const;
  // Gives a socket that is not open when it fails.
  CCSocketX Accept() const;

  bool IsOpen() const { return handle_ != NoHandle; }
  int GetHandle() const { return handle_; }
  uint16_t GetLocalPort() const;

 private:
  static constexpr int NoHandle = -1;

  explicit CCSocketX(int handle) : handle_(handle) {}
  void switchOn(int level, int option) const;

  int handle_ = NoHandle;
};
