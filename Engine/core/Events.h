#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/core/Value.h"

namespace engine {

class Ref;

// What travels with an event: nothing, a Value, or a pointer to the sender's object together with its type.
class Payload {
 public:
  Payload() = default;
  Payload(std::nullptr_t) {}
  template <class T>
    requires std::is_convertible_v<T, Value>
  Payload(T&& value) : value_(std::forward<T>(value)) {}
  template <class T>
    requires std::is_class_v<T>
  Payload(T* object) {
    using Plain = std::remove_const_t<T>;
    if (!object) return;
    if constexpr (std::is_convertible_v<Plain, Value>) {
      value_ = *object;
    } else {
      object_ = const_cast<Plain*>(object);
      type_ = &typeid(Plain);
    }
  }

 private:
  friend class Event;

  Value value_;
  void* object_ = nullptr;
  const std::type_info* type_ = nullptr;
};

// One dispatch, as a listener sees it. The payload lives only as long as the dispatch. Reading it as something that
// the sender did not pass logs an error and gives null or zero; reading an absent payload gives the same quietly.
class Event {
 public:
  Event(std::string name, Payload payload) : name_(std::move(name)), payload_(std::move(payload)) {}

  const std::string& name() const { return name_; }
  bool hasPayload() const { return payload_.object_ || !payload_.value_.isNull(); }

  // T is exactly the class that the sender's pointer was declared with.
  template <class T>
  T* payload() const {
    static_assert(!std::is_convertible_v<T, Value>, "read single values, lists and maps with value()");
    return static_cast<T*>(objectOfType(typeid(T)));
  }
  template <class T>
  bool carries() const {
    return payload_.type_ && *payload_.type_ == typeid(T);
  }

  const Value& value() const;
  bool asBool() const { return value().asBool(); }
  int asInt() const { return value().asInt(); }
  int64_t asInt64() const { return value().asInt64(); }
  float asFloat() const { return value().asFloat(); }
  std::string asString() const { return value().asString(); }

  // For passing the payload on under another name.
  const Payload& rawPayload() const { return payload_; }

 private:
  void* objectOfType(const std::type_info& wanted) const;
  void reportMismatch(const std::type_info& wanted) const;

  std::string name_;
  Payload payload_;
};

// Named events, delivered at once and in order of registration. A listener removed during a dispatch is not called;
// one added during it does not receive it. Main thread only.
class EventBus {
 public:
  using Callback = std::function<void(Event*)>;
  struct Listener;
  using Handle = std::shared_ptr<Listener>;

  // One with an owner hears nothing while the owner holds its events (Ref::holdsEvents), and is removed before the
  // owner is destroyed.
  Handle listen(const std::string& name, Callback callback, const Ref* owner = nullptr);
  // Hears every event before its own listeners do: for tools and tests.
  Handle listenToAll(Callback callback);
  void remove(const Handle& listener);

  void dispatch(const std::string& name, Payload payload = {});
  bool hasListener(const std::string& name) const;

 private:
  const std::vector<Handle>* listenersOf(const std::string& name) const;
  void settleRemovals();

  std::unordered_map<std::string, std::vector<Handle>> listeners_;
  // While a dispatch runs, a removed listener stays in its list, marked: the lists are walked as they are.
  int dispatching_ = 0;
  std::vector<std::string> namesWithRemovals_;
};

// The one bus of the program.
EventBus& events();

}  // namespace engine
