#pragma once

#include <string>
#include <unordered_map>

#include "Engine/core/Ref.h"
#include "util/EventWrapper.h"

class Controller;

// Owns the controllers, and routes each event of their tables to the one controller that names it, within the dispatch.
class ControllerManager : public EventWrapper {
 public:
  void initialize();

  // Null for an event that no controller handles.
  const Controller* controllerOf(const std::string& event) const;

 private:
  template <class ControllerClass>
  void add();
  void mapController(const std::string& event, Controller* controller);
  void onEventReceived(engine::Event* event);

  std::unordered_map<std::string, engine::RefPtr<Controller>> controllers_;
};
