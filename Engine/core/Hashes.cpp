/*
 * Digests and checksums of bytes in memory, computed by OpenSSL and zlib; the two digests are
 * spelled out through toHex().
 */
#include "Engine/core/Hashes.h"

#include <openssl/evp.h>
#include <zlib.h>

namespace engine {

std::string md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  // The buffer fits the largest digest, so length picks the bytes really written: 16 here, giving
  // 32 digits.
  return toHex({reinterpret_cast<const char*>(digest), length});
}

std::string sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  return toHex({reinterpret_cast<const char*>(digest), length});
}

uint32_t crc32(std::string_view bytes) {
  // crc32_z takes a size_t length, where zlib's crc32 takes a narrower one.
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string toHex(std::string_view bytes) {
  constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  // Unsigned, so that bytes from 0x80 up give indices of 0 to 15: 0xAF becomes "af".
  for (const unsigned char byte : bytes) hex += {Digits[byte >> 4], Digits[byte & 15]};
  return hex;
}

}  // namespace engine
