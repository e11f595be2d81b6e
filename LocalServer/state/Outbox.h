#pragma once

#include <string>

namespace server {

// The stand-in for the phones and mail boxes that codes are sent to: each goes out as a line of outbox.txt in the
// server's data folder, and is read from there.
class Outbox {
 public:
  static constexpr const char* FileName = "outbox.txt";

  explicit Outbox(std::string dataFolder) : path_(std::move(dataFolder) + '/' + FileName) {}

  // `what` says what the code is for, as the message would.
  bool send(const std::string& address, const std::string& what, const std::string& code) const;
  // The code of the last line, or empty.
  std::string lastCode() const;

 private:
  std::string path_;
};

}  // namespace server
