#include "util/platform/KeyStore.h"

#include "Engine/core/Http.h"
#include "util/platform/Jni.h"

namespace util {
namespace {

constexpr jni::JavaClass KeyStore("com/z4z4/jniutil/KeyStoreUtil");

}  // namespace

// Secrets are percent-encoded on their way, as a Java string cannot hold arbitrary bytes.

std::string protect(const std::string& secret) {
  return secret.empty() ? "" : KeyStore.call<std::string>("encrypt", engine::urlEncode(secret));
}

std::string unprotect(const std::string& protectedText) {
  return protectedText.empty() ? "" : engine::urlDecode(KeyStore.call<std::string>("decrypt", protectedText));
}

}  // namespace util
