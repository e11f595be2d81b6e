#include "Engine/core/Events.h"

#include <algorithm>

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
  const Ref* owner = nullptr;  // Looked at only while the listener has not been removed.
  bool removed = false;
};

EventBus::Handle EventBus::listen(const std::string& name, Callback callback, const Ref* owner) {
  return listeners_[name].emplace_back(std::make_shared<Listener>(name, std::move(callback), owner));
}

EventBus::Handle EventBus::listenToAll(Callback callback) { return listen(EveryEvent, std::move(callback)); }

void EventBus::remove(const Handle& listener) {
  if (!listener || std::exchange(listener->removed, true)) return;
  if (dispatching_ > 0) return namesWithRemovals_.push_back(listener->name);
  std::erase(listeners_[listener->name], listener);
}

void EventBus::dispatch(const std::string& name, Payload payload) {
  Event event(name, std::move(payload));
  // Walked by index up to the sizes they have now: a listener added meanwhile goes past them, and one removed meanwhile
  // stays in its list, marked, until the outermost dispatch ends, which keeps a running callback alive.
  const std::vector<Handle>* const everyEvent = listenersOf(EveryEvent);
  const std::vector<Handle>* const named = name != EveryEvent ? listenersOf(name) : nullptr;
  const size_t everyEventCount = everyEvent ? everyEvent->size() : 0;
  const size_t namedCount = named ? named->size() : 0;
  struct Dispatching {
    EventBus& bus;
    explicit Dispatching(EventBus& bus) : bus(bus) { ++bus.dispatching_; }
    ~Dispatching() {
      if (--bus.dispatching_ == 0 && !bus.namesWithRemovals_.empty()) bus.settleRemovals();
    }
  } dispatching(*this);
  const auto call = [&event](Listener& listener) {
    if (!listener.removed && !(listener.owner && listener.owner->holdsEvents())) listener.callback(&event);
  };
  for (size_t i = 0; i < everyEventCount; ++i) call(*(*everyEvent)[i]);
  for (size_t i = 0; i < namedCount; ++i) call(*(*named)[i]);
}

// The removed listeners leave their lists before they are let go of, as letting go may remove or dispatch in turn.
// Each list is closed up in place, in one pass: a screen that closes removes a hundred listeners from some thirty lists.
void EventBus::settleRemovals() {
  std::vector<Handle> removed;
  // A name stands here once for each listener removed.
  removed.reserve(namesWithRemovals_.size());
  for (const std::string& name : std::exchange(namesWithRemovals_, {})) {
    std::vector<Handle>& list = listeners_[name];
    auto kept = list.begin();
    for (Handle& listener : list) {
      if (listener->removed) {
        removed.push_back(std::move(listener));
        continue;
      }
      if (&*kept != &listener) *kept = std::move(listener);
      ++kept;
    }
    list.erase(kept, list.end());
  }
}

bool EventBus::hasListener(const std::string& name) const {
  const std::vector<Handle>* const list = listenersOf(name);
  return list && std::ranges::any_of(*list, [](const Handle& listener) { return !listener->removed; });
}

const std::vector<EventBus::Handle>* EventBus::listenersOf(const std::string& name) const {
  const auto entry = listeners_.find(name);
  return entry == listeners_.end() ? nullptr : &entry->second;
}

EventBus& events() { return immortal<EventBus>(); }

}  // namespace engine
