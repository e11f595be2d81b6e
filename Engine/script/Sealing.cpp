/*
 * Packs a text into one string of signature, nonce, encrypted body and tag, and takes such a
 * string apart again. seal and open share keyOf and the two size constants, so a change to the
 * layout has to be made in both. Decrypted text is handed out only after the tag has matched.
 */
#include "Engine/script/Sealing.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

namespace engine::script {

namespace {

constexpr size_t NonceBytes = 12;
constexpr size_t TagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::array<unsigned char, 32> keyOf(std::string_view key) {
  std::array<unsigned char, 32> digest{};
  unsigned length = 0;
  EVP_Digest(key.data(), key.size(), digest.data(), &length, EVP_sha256(), nullptr);
  return digest;
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

// Every text begins with an empty signature, so that case is ruled out first; otherwise plain
// files would count as sealed.
bool isSealed(std::string_view bytes, std::string_view signature) {
  return !signature.empty() && bytes.starts_with(signature);
}

std::string seal(std::string_view plain, std::string_view key, std::string_view signature) {
  // Under GCM a nonce must not serve twice with one key, so it is drawn at random and stored for
  // open to read.
  std::array<unsigned char, NonceBytes> nonce{};
  RAND_bytes(nonce.data(), static_cast<int>(nonce.size()));
  const auto secret = keyOf(key);
  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string sealed(signature);
  sealed.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
  std::string body(plain.size(), '\0');
  int length = 0;
  // The cipher is chosen alone at first, because the nonce's length must be set before the nonce
  // itself.
  EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
  EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr);
  EVP_EncryptInit_ex(context.get(), nullptr, nullptr, secret.data(), nonce.data());
  EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(body.data()), &length, bytesOf(plain),
                    static_cast<int>(plain.size()));
  // GCM has no bytes left to write here; the call completes the tag, which can be read only
  // afterwards.
  EVP_EncryptFinal_ex(context.get(), nullptr, &length);
  std::array<unsigned char, TagBytes> tag{};
  EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagBytes, tag.data());
  sealed += body;
  sealed.append(reinterpret_cast<const char*>(tag.data()), tag.size());
  return sealed;
}

std::optional<std::string> open(std::string_view sealed, std::string_view key, std::string_view signature) {
  // With a 4-byte signature the least is 4 + 12 + 16 = 32 bytes, an empty text. The check also
  // keeps the body's length from wrapping below zero.
  if (!isSealed(sealed, signature) || sealed.size() < signature.size() + NonceBytes + TagBytes) return std::nullopt;
  sealed.remove_prefix(signature.size());
  const std::string_view nonce = sealed.substr(0, NonceBytes);
  const std::string_view body = sealed.substr(NonceBytes, sealed.size() - NonceBytes - TagBytes);
  std::string tag(sealed.substr(sealed.size() - TagBytes));
  const auto secret = keyOf(key);
  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string plain(body.size(), '\0');
  int length = 0;
  // The last step compares the tag, so plain holds unproven text until the whole chain has
  // succeeded.
  const bool opened =
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, secret.data(), bytesOf(nonce)) == 1 &&
      EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, bytesOf(body),
                        static_cast<int>(body.size())) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagBytes, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &length) == 1;
  if (!opened) return std::nullopt;
  return plain;
}

}  // namespace engine::script
