/*
 * Hashes passwords with scrypt and a random salt, and tokens with one round of SHA-256, all as hex
 * text. A password hash carries its salt before the colon, so a check hashes the attempt with that
 * salt and compares the whole strings. When scrypt or the random source fails, the program aborts.
 */
#include "LocalServer/state/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>

#include "Engine/core/Hashes.h"

namespace server {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string toHex(const Digest& digest) {
  return engine::toHex({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// "salt:digest"
std::string hashWithSalt(const std::string& password, const std::string& salt) {
  // These are not stored with the hash, so changing one makes existing passwords fail. A call
  // needs about 128 * 16384 * 8 bytes, 16 MiB.
  constexpr uint64_t Cost = 1 << 14, BlockSize = 8, Lanes = 1;
  Digest digest;
  if (!EVP_PBE_scrypt(password.data(), password.size(), bytesOf(salt), salt.size(), Cost, BlockSize, Lanes, 0,
                      digest.data(), digest.size())) {
    std::abort();
  }
  return salt + ':' + toHex(digest);
}

}  // namespace

std::string hashPassword(const std::string& password) { return hashWithSalt(password, newToken()); }

bool isPasswordOf(const std::string& passwordHash, const std::string& password) {
  const std::string attempt = hashWithSalt(password, passwordHash.substr(0, passwordHash.find(':')));
  // CRYPTO_memcmp takes the same time wherever the bytes differ, but needs equal lengths.
  return attempt.size() == passwordHash.size() &&
         CRYPTO_memcmp(attempt.data(), passwordHash.data(), attempt.size()) == 0;
}

std::string newToken() {
  Digest random;
  if (RAND_bytes(random.data(), random.size()) != 1) std::abort();
  return toHex(random);
}

std::string hashToken(const std::string& token) {
  Digest digest;
  SHA256(bytesOf(token), token.size(), digest.data());
  return toHex(digest);
}

}  // namespace server
