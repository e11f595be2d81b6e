#pragma once

#include <string>

namespace desktop {

// The platform's key store: AES-256-GCM under a random key, kept in a file that only its owner can read.
class KeyVault {
 public:
  explicit KeyVault(std::string keyPath) : keyPath_(std::move(keyPath)) {}

  // Hex digits; empty when there is no key and none can be kept.
  std::string encrypt(const std::string& secret) const;
  // Empty when the text is not one of ours, has been altered, or the key is gone.
  std::string decrypt(const std::string& text) const;

 private:
  std::string keyPath_;
};

// Bytes from the operating system's generator.
std::string secureRandomBytes(size_t count);

}  // namespace desktop
