#pragma once

#include <jni.h>

#include <functional>
#include <list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Engine/core/Value.h"

namespace desktop {

// Just enough of a Java virtual machine for the system's bridge: classes whose methods are C++ functions, strings and
// local references, behind a real JNIEnv. Only the thread that made it is attached.
class JavaMachine {
 public:
  using Arguments = engine::ValueList;
  using Body = std::function<engine::Value(const Arguments&)>;

  JavaMachine();
  JavaMachine(const JavaMachine&) = delete;

  JavaVM* vm() { return &vm_; }
  JNIEnv* env() { return &env_; }

  // Static or not: a class has one instance, which any method that returns an Object gives.
  void define(const std::string& classPath, const std::string& name, const std::string& signature, Body body);

  // Sees every call before its body does.
  void setObserver(std::function<void(const std::string& method, const Arguments&)> observer);

  // Calls a native entry the way Java would: texts become strings, which are gone when it returns.
  template <class... Parameters, class... Values>
  void callNative(void (*entry)(JNIEnv*, jclass, Parameters...), const Values&... values) {
    env_.PushLocalFrame(0);
    entry(&env_, nullptr, pass(values)...);
    env_.PopLocalFrame(nullptr);
  }

  size_t localReferenceCount() const { return locals_.size(); }

 private:
  struct Method {
    std::string name;
    std::string signature;
    Body body;
  };
  struct Class : _jclass {
    std::map<std::string, Method> methods;  // By name and signature.
  };
  struct String : _jstring {
    std::vector<jchar> units;
  };
  struct Env : JNIEnv {
    JavaMachine* machine;
  };
  struct Vm : JavaVM {
    JavaMachine* machine;
    std::thread::id thread;
  };

  static JavaMachine& of(JNIEnv* env) { return *static_cast<Env*>(env)->machine; }

  void provideReferences();
  void provideLookups();
  void provideCalls();
  engine::Value invoke(jmethodID id, const jvalue* values);

  jstring pass(const std::string& text);
  static jboolean pass(std::same_as<bool> auto flag) { return flag; }

  JNINativeInterface_ envFunctions_{};
  JNIInvokeInterface_ vmFunctions_{};
  Env env_;
  Vm vm_;
  std::map<std::string, Class> classes_;
  std::list<String> locals_;
  std::vector<size_t> frames_;
  bool exceptionPending_ = false;
  std::function<void(const std::string&, const Arguments&)> observer_;
};

}  // namespace desktop
