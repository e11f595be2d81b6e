/*
 * Plays the part of a Java virtual machine by filling JNI's function tables with its own
 * functions. The caller finds a class, then a method by name and signature, and calls it; the call
 * is turned into a list of values and handed to the body given to define(). Strings made on the
 * way live in one list that is cut back frame by frame, and a failed lookup sets a flag that stays
 * until it is cleared or another lookup succeeds.
 */
#include "Desktop/android/JavaMachine.h"

#include <algorithm>

#include "util/platform/Jni.h"

namespace desktop {

// Both structures store the machine's address, so the machine must stay where it was built. The
// tables take plain function pointers, which is why the lambdas capture nothing and find the
// machine through their first argument.
JavaMachine::JavaMachine() : env_{{&envFunctions_}, this}, vm_{{&vmFunctions_}, this, std::this_thread::get_id()} {
  vmFunctions_.GetEnv = [](JavaVM* vm, void** env, jint) -> jint {
    const Vm& self = *static_cast<Vm*>(vm);
    // Only the thread that built the machine gets an environment; others are told that they are
    // not attached.
    if (self.thread != std::this_thread::get_id()) return JNI_EDETACHED;
    *env = self.machine->env();
    return JNI_OK;
  };
  provideReferences();
  provideLookups();
  provideCalls();
}

void JavaMachine::define(const std::string& classPath, const std::string& name, const std::string& signature,
                         Body body) {
  // The key joins name and signature, such as "pick(IIII)V", so overloads stand side by side and
  // defining the same pair again replaces the body.
  classes_[classPath].methods[name + signature] = {name, signature, std::move(body)};
}

void JavaMachine::setObserver(std::function<void(const std::string&, const Arguments&)> observer) {
  observer_ = std::move(observer);
}

// Only strings come and go; classes live as long as the machine.
void JavaMachine::provideReferences() {
  envFunctions_.PushLocalFrame = [](JNIEnv* env, jint) -> jint {
    of(env).frames_.push_back(of(env).locals_.size());
    return JNI_OK;
  };
  envFunctions_.PopLocalFrame = [](JNIEnv* env, jobject) -> jobject {
    // Drops the strings made since the matching push: with 3 at the push and 2 added, the list
    // returns to 3. Pointers to the dropped ones are dead, and a pop without a push is not
    // allowed.
    of(env).locals_.resize(of(env).frames_.back());
    of(env).frames_.pop_back();
    return nullptr;
  };
  envFunctions_.NewGlobalRef = [](JNIEnv*, jobject type) { return type; };
  envFunctions_.DeleteLocalRef = [](JNIEnv*, jobject) {};

  envFunctions_.NewString = [](JNIEnv* env, const jchar* units, jsize length) -> jstring {
    // The address is the reference the caller holds, so locals_ must not move its elements as it
    // grows.
    String& text = of(env).locals_.emplace_back();
    text.units.assign(units, units + length);
    return &text;
  };
  envFunctions_.GetStringLength = [](JNIEnv*, jstring text) {
    return static_cast<jsize>(static_cast<String*>(text)->units.size());
  };
  envFunctions_.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* units) {
    // No range is checked here, so start and length must lie within the string.
    std::copy_n(static_cast<String*>(text)->units.begin() + start, length, units);
  };
}

// As in Java, what is not found leaves an exception pending.
void JavaMachine::provideLookups() {
  envFunctions_.FindClass = [](JNIEnv* env, const char* path) -> jclass {
    const auto entry = of(env).classes_.find(path);
    of(env).exceptionPending_ = entry == of(env).classes_.end();
    return of(env).exceptionPending_ ? nullptr : &entry->second;
  };
  envFunctions_.GetMethodID = [](JNIEnv* env, jclass type, const char* name, const char* signature) {
    auto& methods = static_cast<Class*>(type)->methods;
    const auto entry = methods.find(std::string(name) + signature);
    of(env).exceptionPending_ = entry == methods.end();
    // The id is the address of the stored method, which invoke() turns back, so the entry must
    // stay in place while ids are in use.
    return of(env).exceptionPending_ ? nullptr : reinterpret_cast<jmethodID>(&entry->second);
  };
  // Copies the pointer, so it has to follow the assignment above.
  envFunctions_.GetStaticMethodID = envFunctions_.GetMethodID;
  envFunctions_.ExceptionCheck = [](JNIEnv* env) -> jboolean { return of(env).exceptionPending_; };
  envFunctions_.ExceptionClear = [](JNIEnv* env) { of(env).exceptionPending_ = false; };
}

void JavaMachine::provideCalls() {
  envFunctions_.CallStaticVoidMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* values) {
    of(env).invoke(id, values);
  };
  envFunctions_.CallStaticBooleanMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* values) -> jboolean {
    return of(env).invoke(id, values).asBool();
  };
  envFunctions_.CallStaticIntMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* values) {
    return of(env).invoke(id, values).asInt();
  };
  envFunctions_.CallStaticFloatMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* values) {
    return of(env).invoke(id, values).asFloat();
  };
  envFunctions_.CallObjectMethodA = [](JNIEnv* env, jobject self, jmethodID id, const jvalue* values) -> jobject {
    const engine::Value result = of(env).invoke(id, values);
    // The signature decides, not the value: a method returning Object gives back what it was
    // called on, and others give a string.
    const bool givesInstance = reinterpret_cast<Method*>(id)->signature.ends_with("Ljava/lang/Object;");
    return givesInstance ? self : jni::toJava(env, result.asString());
  };
  envFunctions_.CallStaticObjectMethodA = [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values) {
    // The class stands in for the instance, so an object got from a static call is the class
    // itself.
    return env->CallObjectMethodA(type, id, values);
  };
}

engine::Value JavaMachine::invoke(jmethodID id, const jvalue* values) {
  const Method& method = *reinterpret_cast<Method*>(id);
  Arguments arguments;
  for (size_t at = 1; method.signature[at] != ')'; ++at, ++values) {
    switch (method.signature[at]) {
      case 'Z': arguments.emplace_back(values->z != JNI_FALSE); break;
      case 'I': arguments.emplace_back(values->i); break;
      case 'F': arguments.emplace_back(values->f); break;
      default:
        arguments.emplace_back(jni::toText(&env_, static_cast<jstring>(values->l)));
        at = method.signature.find(';', at);
    }
  }
  // Comes before the body, so the record shows calls in the order they were made, even if a body
  // makes further ones.
  if (observer_) observer_(method.name, arguments);
  return method.body(arguments);
}

jstring JavaMachine::pass(const std::string& text) { return jni::toJava(&env_, text); }

}  // namespace desktop
