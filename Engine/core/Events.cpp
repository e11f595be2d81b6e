#include "Engine/core/Events.h"

#include <span>

#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"

namespace engine {
namespace {

const char* const EveryEvent = "";

}  // namespace

const Value& Event::value() const {
  if (payload_.object_) reportMismatch(typeid(Value));
  return payload_.value_;
}

void* Event::objectOfType(const std::type_info& wanted) const {
  if (payload_.type_ && *payload_.type_ == wanted) return payload_.object_;
  if (hasPayload()) reportMismatch(wanted);
  return nullptr;
}

void Event::reportMismatch(const std::type_info& wanted) const {
  log::error("Event::payload >>> \"%s\" carries %s, but is read as %s", name_.c_str(),
             (payload_.type_ ? *payload_.type_ : typeid(Value)).name(), wanted.name());
}

struct EventBus::Listener {
  std::string name;
  Callback callback;
  bool removed = false;
};

EventBus::Handle EventBus::listen(const std::string& name, Callback callback) {
  return listeners_[name].emplace_back(std::make_shared<Listener>(name, std::move(callback)));
}

EventBus::Handle EventBus::listenToAll(Callback callback) { return listen(EveryEvent, std::move(callback)); }

void EventBus::remove(const Handle& listener) {
  if (!listener || std::exchange(listener->removed, true)) return;
  std::erase(listeners_[listener->name], listener);
}

void EventBus::dispatch(const std::string& name, Payload payload) {
  Event event(name, std::move(payload));
  const auto heardBy = [this](const std::string& key) {
    const auto entry = listeners_.find(key);
    return entry == listeners_.end() ? std::span<const Handle>() : std::span<const Handle>(entry->second);
  };
  const std::span<const Handle> everyEvent = heardBy(EveryEvent);
  const std::span<const Handle> named = name != EveryEvent ? heardBy(name) : std::span<const Handle>();
  // The copy keeps a running callback alive, and leaves out those that are added meanwhile.
  std::vector<Handle> audience;
  audience.reserve(everyEvent.size() + named.size());
  audience.insert(audience.end(), everyEvent.begin(), everyEvent.end());
  audience.insert(audience.end(), named.begin(), named.end());
  for (const Handle& listener : audience) {
    if (!listener->removed) listener->callback(&event);
  }
}

bool EventBus::hasListener(const std::string& name) const { return !listenersOf(name).empty(); }

std::vector<EventBus::Handle> EventBus::listenersOf(const std::string& name) const {
  const auto entry = listeners_.find(name);
  return entry == listeners_.end() ? std::vector<Handle>() : entry->second;
}

EventBus& events() { return immortal<EventBus>(); }

}  // namespace engine
