#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Events.h"

// Hears every event on the bus while it lives.
class EventRecorder {
 public:
  EventRecorder();
  EventRecorder(const EventRecorder&) = delete;
  ~EventRecorder();

  // In the order in which they were sent.
  std::vector<std::string> names() const;
  int count(const std::string& name) const;
  bool saw(const std::string& name) const { return count(name) > 0; }
  // The value or map that the latest event of the name carried; null when there was none.
  engine::Value last(const std::string& name) const;
  // Those of every event of the name, in order.
  std::vector<engine::Value> values(const std::string& name) const;
  void clear() { heard_.clear(); }

  // A record dies with its dispatch, so ask beforehand: the list that this returns gets a copy of each.
  template <class Record>
  const std::vector<Record>& collect(const std::string& name) {
    const auto records = std::make_shared<std::vector<Record>>();
    listeners_.push_back(engine::events().listen(name, [records](engine::Event* event) {
      if (const Record* record = event->payload<Record>()) records->push_back(*record);
    }));
    return *records;
  }

 private:
  std::vector<engine::Event> heard_;
  std::vector<engine::EventBus::Handle> listeners_;
};

// One listener of a test's, removed when it goes out of scope, also when a failed assertion ends the test: what it
// captures of the test would otherwise be called by the tests after it.
class Listening {
 public:
  Listening(const std::string& name, engine::EventBus::Callback callback)
      : listener_(engine::events().listen(name, std::move(callback))) {}
  Listening(const Listening&) = delete;
  ~Listening() { engine::events().remove(listener_); }

 private:
  engine::EventBus::Handle listener_;
};
