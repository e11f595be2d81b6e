/*
 * Calls Java methods by name and converts arguments and results between the two languages.
 * callStatic and askInstance open a LocalFrame, look up the class and the method, make the call
 * and convert the result; an exception on the way is cleared and gives an empty result.
 * setVirtualMachine has to run first, because environment() works from the stored machine.
 */
#include "util/platform/Jni.h"

#include <vector>

#include "Engine/core/Utf8.h"

namespace jni {
namespace {

JavaVM* virtualMachine = nullptr;

constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateBits = 0x3FF;

// Deletes every local reference that is made during its life.
class LocalFrame {
 public:
  LocalFrame() : env_(environment()) {
    constexpr jint Capacity = 16;
    if (env_ && env_->PushLocalFrame(Capacity) != JNI_OK) {
      // Clears the error that a failed push leaves pending. The null then stops the caller, and
      // keeps the destructor from popping a frame that was never pushed.
      failed(env_);
      env_ = nullptr;
    }
  }
  ~LocalFrame() {
    if (env_) env_->PopLocalFrame(nullptr);
  }

  JNIEnv* env() const { return env_; }

 private:
  JNIEnv* env_;
};

jvalue toArgument(JNIEnv* env, const engine::Value& value) {
  switch (value.type()) {
    case engine::Value::Type::Bool: return {.z = value.asBool()};
    case engine::Value::Type::Integer: return {.i = value.asInt()};
    case engine::Value::Type::Real: return {.f = value.asFloat()};
    default: return {.l = toJava(env, value.asString())};
  }
}

engine::Value invoke(JNIEnv* env, jclass type, jmethodID method, char resultCode, const jvalue* arguments) {
  // The code is the signature's last character: 'Z' for "(I)Z". A text's signature ends in ';' and
  // takes the default branch.
  switch (resultCode) {
    case 'V': env->CallStaticVoidMethodA(type, method, arguments); return {};
    case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(type, method, arguments);
    case 'F': return env->CallStaticFloatMethodA(type, method, arguments);
    default: {
      jobject text = env->CallStaticObjectMethodA(type, method, arguments);
      // The text is not read while an exception is pending; callStatic clears it afterwards.
      return env->ExceptionCheck() ? "" : toText(env, static_cast<jstring>(text));
    }
  }
}

}  // namespace

void setVirtualMachine(JavaVM* machine) { virtualMachine = machine; }

JNIEnv* environment() {
  void* env = nullptr;
  if (!virtualMachine || virtualMachine->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

bool failed(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

std::string toText(JNIEnv* env, jstring text) {
  if (!text) return {};
  std::vector<jchar> units(env->GetStringLength(text));
  if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

  std::u32string characters;
  for (const char32_t unit : units) {
    // Masking off the low ten bits tells the kind of surrogate. The pair 0xD83D, 0xDE00 becomes
    // 0x10000 + (0x3D << 10 | 0x200) = 0x1F600, while an unpaired unit is kept as it is.
    if ((unit & ~SurrogateBits) == LowSurrogates && !characters.empty() &&
        (characters.back() & ~SurrogateBits) == HighSurrogates) {
      characters.back() = FirstPaired + ((characters.back() & SurrogateBits) << 10 | (unit & SurrogateBits));
    } else {
      characters += unit;
    }
  }
  return engine::utf8::encode(characters);
}

jstring toJava(JNIEnv* env, std::string_view text) {
  std::u16string units;
  for (const char32_t character : engine::utf8::decode(text)) {
    if (character < FirstPaired) {
      units += static_cast<char16_t>(character);
    } else {
      // The reverse: 0x1F600 - 0x10000 = 0xF600, whose upper bits 0x3D give 0xD83D, and the low
      // bits 0x200 give 0xDE00.
      units += static_cast<char16_t>(HighSurrogates | (character - FirstPaired) >> 10);
      units += static_cast<char16_t>(LowSurrogates | (character & SurrogateBits));
    }
  }
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

engine::Value JavaClass::callStatic(const char* method, const std::string& signature,
                                    const engine::ValueList& arguments) const {
  // Without the frame, local references would pile up on a thread that stays in native code.
  const LocalFrame frame;
  JNIEnv* env = frame.env();
  if (!env) return {};
  jclass type = env->FindClass(path_);
  if (failed(env)) return {};
  jmethodID id = env->GetStaticMethodID(type, method, signature.c_str());
  if (failed(env)) return {};

  std::vector<jvalue> converted;
  for (const engine::Value& argument : arguments) converted.push_back(toArgument(env, argument));
  const engine::Value result = invoke(env, type, id, signature.back(), converted.data());
  // invoke returns a value such as 0 even after a throw; null lets tryCall's users tell the two
  // apart.
  return failed(env) ? engine::Value() : result;
}

std::string JavaClass::askInstance(const char* accessor, const char* method) const {
  const LocalFrame frame;
  JNIEnv* env = frame.env();
  if (!env) return {};
  jclass type = env->FindClass(path_);
  if (failed(env)) return {};
  jmethodID accessorId = env->GetStaticMethodID(type, accessor, "()Ljava/lang/Object;");
  if (failed(env)) return {};
  jmethodID methodId = env->GetMethodID(type, method, "()Ljava/lang/String;");
  if (failed(env)) return {};
  jobject instance = env->CallStaticObjectMethodA(type, accessorId, nullptr);
  // The accessor may return null without throwing, and JNI must not call a method on null.
  if (failed(env) || !instance) return {};
  jobject text = env->CallObjectMethodA(instance, methodId, nullptr);
  return failed(env) ? "" : toText(env, static_cast<jstring>(text));
}

}  // namespace jni
