/*
 * Encrypts a text into hex digits and back through OpenSSL, with the key read from its file on
 * each call. Both directions share one transform, and the stored form is the nonce, then the tag,
 * then the ciphertext, so decryption cuts the pieces at fixed offsets. Only encryption creates a
 * key file.
 */
#include "Desktop/android/KeyVault.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"

namespace desktop {
namespace {

constexpr size_t KeyBytes = 32;
constexpr size_t NonceBytes = 12;
constexpr size_t TagBytes = 16;

enum Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Both digits of a pair must be consumed: "4g" stops after the first, and the whole result is then
// empty.
std::string fromHex(const std::string& hex) {
  std::string bytes(hex.size() / 2, 0);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = &hex[2 * i];
    if (std::from_chars(pair, pair + 2, bytesOf(bytes)[i], 16).ptr != pair + 2) return {};
  }
  return bytes;
}

// Transforms `data` in place. Encrypting fills `tag`; decrypting checks it.
bool transform(Direction direction, std::string key, std::string nonce, std::string& data, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  int length = 0;
  // The order matters: decryption needs the tag before the final call, which compares it, while
  // encryption has a tag to read only after that call. GCM keeps the length, so the data can be
  // overwritten in place.
  return cipher && key.size() == KeyBytes &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) &&
         EVP_CipherUpdate(cipher, bytesOf(data), &length, bytesOf(data), static_cast<int>(data.size())) &&
         (direction == Encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data())) &&
         EVP_CipherFinal_ex(cipher, bytesOf(data) + length, &length) &&
         (direction == Decrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagBytes, tag.data()));
}

}  // namespace

std::string KeyVault::encrypt(const std::string& secret) const {
  std::string key = engine::files::read(keyPath_).value_or("");
  // A missing file reads as empty and fails this check too. Texts encrypted under a replaced key
  // no longer decrypt.
  if (key.size() != KeyBytes) {
    key = secureRandomBytes(KeyBytes);
    if (!engine::files::write(keyPath_, key)) return {};
  }
  // GCM must not meet the same nonce twice under one key, so each call draws a new one.
  const std::string nonce = secureRandomBytes(NonceBytes);
  std::string data = secret;
  std::string tag(TagBytes, 0);
  // A secret of 5 bytes gives 12 + 16 + 5 = 33 bytes, or 66 digits.
  return transform(Encrypt, key, nonce, data, tag) ? engine::toHex(nonce + tag + data) : "";
}

std::string KeyVault::decrypt(const std::string& text) const {
  const std::string bytes = fromHex(text);
  if (bytes.size() < NonceBytes + TagBytes) return {};
  std::string tag = bytes.substr(NonceBytes, TagBytes);
  std::string data = bytes.substr(NonceBytes + TagBytes);
  const std::string key = engine::files::read(keyPath_).value_or("");
  // The data is already overwritten when the tag is checked, so it is returned only after success.
  return transform(Decrypt, key, bytes.substr(0, NonceBytes), data, tag) ? data : "";
}

std::string secureRandomBytes(size_t count) {
  std::string bytes(count, 0);
  if (RAND_bytes(bytesOf(bytes), static_cast<int>(count)) != 1) std::abort();
  return bytes;
}

}  // namespace desktop
