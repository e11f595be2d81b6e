#pragma once

#include <string>
#include <unordered_map>

#include "DDZ/controllers/DDZController.h"
#include "util/EventWrapper.h"

// Routes each Dou Di Zhu event to the controller mapped to it. It lives and dies with the facade.
class DDZControllerManager : public EventWrapper {
 public:
  void initialize();
  // Replaces the controller mapped to the name.
  void mapController(const std::string& name, DDZController* controller);

 private:
  void onEventReceived(engine::Event* event);

  std::unordered_map<std::string, engine::RefPtr<DDZController>> controllers_;
};
