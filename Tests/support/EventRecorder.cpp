/*
 * Listens to every event on the bus and keeps a copy of each in the order heard, which the queries
 * then search by name.
 */
#include "Tests/support/EventRecorder.h"

#include <algorithm>

EventRecorder::EventRecorder() {
  listeners_.push_back(engine::events().listenToAll([this](engine::Event* event) { heard_.push_back(*event); }));
}

EventRecorder::~EventRecorder() {
  // The listener holds this, so it must not outlive the recorder.
  for (const engine::EventBus::Handle& listener : listeners_) engine::events().remove(listener);
}

std::vector<std::string> EventRecorder::names() const {
  std::vector<std::string> names;
  for (const engine::Event& event : heard_) names.push_back(event.name());
  return names;
}

int EventRecorder::count(const std::string& name) const {
  return static_cast<int>(std::ranges::count(heard_, name, &engine::Event::name));
}

engine::Value EventRecorder::last(const std::string& name) const {
  // Searches from the back, so the latest event wins. Without a match the answer is a default
  // Value; count() tells whether the event was heard at all.
  const auto event = std::ranges::find(heard_.rbegin(), heard_.rend(), name, &engine::Event::name);
  return event == heard_.rend() ? engine::Value() : event->value();
}

std::vector<engine::Value> EventRecorder::values(const std::string& name) const {
  std::vector<engine::Value> values;
  for (const engine::Event& event : heard_)
    if (event.name() == name) values.push_back(event.value());
  return values;
}
