// The cryptography library is loaded when it is first called rather than with the program: it is among the largest
// that the game's library needs, and binding it took the start two milliseconds before the window opened, while the
// first hash, seal or key is made only once the first frame is shown. These are the functions of it that the program
// calls, each passing its call on to the library's own. Where the library cannot be loaded, each fails as the library
// does on an error, and the error is logged once.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "Engine/core/LaterLibrary.h"

namespace {

const engine::LaterLibrary& cipherLibrary() {
  static const engine::LaterLibrary library("libcrypto.so.3", "the cryptography library");
  return library;
}

#define FIND_REAL(name) FIND_REAL_IN(cipherLibrary(), name)

}  // namespace

extern "C" {

int RAND_bytes(unsigned char* bytes, int count) {
  FIND_REAL(RAND_bytes);
  return real ? real(bytes, count) : 0;
}

const EVP_MD* EVP_md5() {
  FIND_REAL(EVP_md5);
  return real ? real() : nullptr;
}

const EVP_MD* EVP_sha256() {
  FIND_REAL(EVP_sha256);
  return real ? real() : nullptr;
}

int EVP_Digest(const void* data, size_t count, unsigned char* digest, unsigned int* size, const EVP_MD* type,
               ENGINE* engine) {
  FIND_REAL(EVP_Digest);
  if (real) return real(data, count, digest, size, type, engine);
  if (size) *size = 0;
  return 0;
}

const EVP_CIPHER* EVP_aes_256_gcm() {
  FIND_REAL(EVP_aes_256_gcm);
  return real ? real() : nullptr;
}

EVP_CIPHER_CTX* EVP_CIPHER_CTX_new() {
  FIND_REAL(EVP_CIPHER_CTX_new);
  return real ? real() : nullptr;
}

void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* context) {
  FIND_REAL(EVP_CIPHER_CTX_free);
  if (real) real(context);
}

int EVP_CIPHER_CTX_ctrl(EVP_CIPHER_CTX* context, int type, int argument, void* pointer) {
  FIND_REAL(EVP_CIPHER_CTX_ctrl);
  return real ? real(context, type, argument, pointer) : 0;
}

int EVP_CipherInit_ex(EVP_CIPHER_CTX* context, const EVP_CIPHER* cipher, ENGINE* engine, const unsigned char* key,
                      const unsigned char* nonce, int encrypts) {
  FIND_REAL(EVP_CipherInit_ex);
  return real ? real(context, cipher, engine, key, nonce, encrypts) : 0;
}

int EVP_CipherUpdate(EVP_CIPHER_CTX* context, unsigned char* out, int* written, const unsigned char* in, int count) {
  FIND_REAL(EVP_CipherUpdate);
  return real ? real(context, out, written, in, count) : 0;
}

int EVP_CipherFinal_ex(EVP_CIPHER_CTX* context, unsigned char* out, int* written) {
  FIND_REAL(EVP_CipherFinal_ex);
  return real ? real(context, out, written) : 0;
}

int EVP_EncryptInit_ex(EVP_CIPHER_CTX* context, const EVP_CIPHER* cipher, ENGINE* engine, const unsigned char* key,
                       const unsigned char* nonce) {
  FIND_REAL(EVP_EncryptInit_ex);
  return real ? real(context, cipher, engine, key, nonce) : 0;
}

int EVP_EncryptUpdate(EVP_CIPHER_CTX* context, unsigned char* out, int* written, const unsigned char* in, int count) {
  FIND_REAL(EVP_EncryptUpdate);
  return real ? real(context, out, written, in, count) : 0;
}

int EVP_EncryptFinal_ex(EVP_CIPHER_CTX* context, unsigned char* out, int* written) {
  FIND_REAL(EVP_EncryptFinal_ex);
  return real ? real(context, out, written) : 0;
}

int EVP_DecryptInit_ex(EVP_CIPHER_CTX* context, const EVP_CIPHER* cipher, ENGINE* engine, const unsigned char* key,
                       const unsigned char* nonce) {
  FIND_REAL(EVP_DecryptInit_ex);
  return real ? real(context, cipher, engine, key, nonce) : 0;
}

int EVP_DecryptUpdate(EVP_CIPHER_CTX* context, unsigned char* out, int* written, const unsigned char* in, int count) {
  FIND_REAL(EVP_DecryptUpdate);
  return real ? real(context, out, written, in, count) : 0;
}

int EVP_DecryptFinal_ex(EVP_CIPHER_CTX* context, unsigned char* out, int* written) {
  FIND_REAL(EVP_DecryptFinal_ex);
  return real ? real(context, out, written) : 0;
}

void OPENSSL_thread_stop() {
  FIND_REAL(OPENSSL_thread_stop);
  if (real) real();
}

}  // extern "C"
