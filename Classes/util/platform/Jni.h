#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/core/Value.h"

// Calls into the Android layer. A class or method that is missing, or that throws, gives no result and no error.
namespace jni {

void setVirtualMachine(JavaVM* machine);
// The calling thread's environment; null before the library's load entry has run, and on a thread unknown to Java.
JNIEnv* environment();

// Texts cross as UTF-16, because the "modified UTF-8" of JNI has no room for emoji. Null reads as empty.
std::string toText(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

// A method's signature follows from the C++ types of the call.
template <class T>
constexpr const char* signatureOf() {
  if constexpr (std::is_void_v<T>) {
    return "V";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "Z";
  } else if constexpr (std::is_same_v<T, int>) {
    return "I";
  } else if constexpr (std::is_same_v<T, float>) {
    return "F";
  } else {
    static_assert(std::is_same_v<T, std::string>);
    return "Ljava/lang/String;";
  }
}

// One class of the Android layer, by its path.
class JavaClass {
 public:
  constexpr explicit JavaClass(const char* path) : path_(path) {}

  // Calls a static method; gives zero, false or an empty text when that fails.
  template <class Result = void, class... Arguments>
  Result call(const char* method, const Arguments&... arguments) const {
    [[maybe_unused]] const engine::Value result = tryCall<Result>(method, arguments...);
    if constexpr (std::is_same_v<Result, bool>) return result.asBool();
    if constexpr (std::is_same_v<Result, int>) return result.asInt();
    if constexpr (std::is_same_v<Result, float>) return result.asFloat();
    if constexpr (std::is_same_v<Result, std::string>) return result.asString();
  }

  // The same, giving a null value when it fails.
  template <class Result, class... Arguments>
  engine::Value tryCall(const char* method, const Arguments&... arguments) const {
    const std::string signature = (std::string("(") + ... + signatureOf<Arguments>()) + ")" + signatureOf<Result>();
    return callStatic(method, signature, {engine::Value(arguments)...});
  }

  // Asks the object that the static `accessor` returns for a text.
  std::string askInstance(const char* accessor, const char* method) const;

  const char* path() const { return path_; }

 private:
  engine::Value callStatic(const char* method, const std::string& signature, const engine::ValueList& arguments) const;

  const char* path_;
};

// Clears a pending Java exception, and tells whether there was one.
bool failed(JNIEnv* env);

}  // namespace jni
