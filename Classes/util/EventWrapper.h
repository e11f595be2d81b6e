#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>

#include "Engine/core/Events.h"

// An object's front to the event bus. It keeps at most one listener per event name, and removes them all when the
// object is destroyed, so no event reaches a dead owner. A node's listeners are held with it (Node::holdTree).
class EventWrapper {
 public:
  EventWrapper() = default;
  EventWrapper(const EventWrapper&) = delete;
  EventWrapper& operator=(const EventWrapper&) = delete;
  virtual ~EventWrapper();

  // Replaces this owner's earlier listener of the name.
  void addEventListener(const std::string& name, engine::EventBus::Callback callback);

  // The same for a callback that ignores the event.
  template <class Callback>
  requires std::is_invocable_v<Callback>
  void addEventListener(const std::string& name, Callback callback) {
    addEventListener(name, [callback](engine::Event*) { callback(); });
  }

  // The same for a member function of the owner, which takes the event, its payload as a `const Record&`, or nothing.
  // One that takes a record is not called without it.
  template <class Owner, class Result, class... Parameter>
  void addEventListener(const std::string& name, Result (Owner::*method)(Parameter...)) {
    addEventListener(name, [owner = dynamic_cast<Owner*>(this), method]([[maybe_unused]] engine::Event* event) {
      if constexpr (sizeof...(Parameter) == 0) {
        (owner->*method)();
      } else if constexpr ((std::is_same_v<Parameter, engine::Event*> && ...)) {
        (owner->*method)(event);
      } else if (auto* record = event->payload<std::remove_cvref_t<Parameter>...>()) {
        (owner->*method)(*record);
      }
    });
  }

  // The same for a callback that takes the payload as a `const Record&`; it is not called without one:
  //     addEventListener<RankVO>("SHOW_STATUS_RANK", [this](const RankVO& rank) { … });
  template <class Record, class Callback>
  requires std::is_invocable_v<Callback, const Record&>
  void addEventListener(const std::string& name, Callback callback) {
    addEventListener(name, [callback](engine::Event* event) {
      if (const Record* record = event->payload<Record>()) callback(*record);
    });
  }

  void removeEventListener(const std::string& name);
  void removeAllEventListeners();

  // Reaches every listener of the name in the whole program before it returns.
  static void dispatchEvent(const std::string& name, engine::Payload payload = {});

 private:
  const engine::Ref* owner();

  std::unordered_map<std::string, engine::EventBus::Handle> listeners_;
  const engine::Ref* owner_ = nullptr;
};
