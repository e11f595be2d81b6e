/*
 * Runs the handler of the first table row whose name equals the event's; a later row of the same
 * name is never reached.
 */
#include "controllers/Controller.h"

#include <algorithm>

#include "Engine/core/Log.h"

void Controller::execute(engine::Event* event) {
  if (logsExecute_) engine::log::info("%s::execute >>> %s", name_.c_str(), event->name().c_str());
  const auto route = std::ranges::find(routes_, event->name(), &EventRoute::name);
  if (route != routes_.end()) route->run(this, event);
}

void Controller::handle(std::initializer_list<EventRoute> routes) { routes_.insert(routes_.end(), routes); }
