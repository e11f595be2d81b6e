#include "util/EventWrapper.h"

#include <utility>

#include "Engine/core/Ref.h"

EventWrapper::~EventWrapper() { removeAllEventListeners(); }

void EventWrapper::addEventListener(const std::string& name, engine::EventBus::Callback callback) {
  removeEventListener(name);
  listeners_[name] = engine::events().listen(name, std::move(callback), owner());
}

// The counted object that this is a part of, if any: known once the object has been built that far.
const engine::Ref* EventWrapper::owner() {
  if (!owner_) owner_ = dynamic_cast<const engine::Ref*>(this);
  return owner_;
}

void EventWrapper::removeEventListener(const std::string& name) {
  if (auto entry = listeners_.extract(name)) engine::events().remove(entry.mapped());
}

void EventWrapper::removeAllEventListeners() {
  for (const auto& [name, listener] : std::exchange(listeners_, {})) engine::events().remove(listener);
}

void EventWrapper::dispatchEvent(const std::string& name, engine::Payload payload) {
  engine::events().dispatch(name, std::move(payload));
}
