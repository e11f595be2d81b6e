#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "controllers/EventRoute.h"

// A piece of logic between the views and the services. Views never hold one: they dispatch an event, and
// ControllerManager hands it to the controller whose table names it.
class Controller : public engine::Ref {
 public:
  const std::string& name() const { return name_; }
  const std::vector<EventRoute>& routes() const { return routes_; }

  // Writes the line "<name>::execute >>> <event>" unless the controller is quiet, then runs the handler of the
  // event's name, if the table has one.
  void execute(engine::Event* event);

 protected:
  explicit Controller(std::string name) : name_(std::move(name)) {}

  // Adds rows to the event table. For constructors: the manager reads the table once.
  void handle(std::initializer_list<EventRoute> routes);
  // For the few controllers that log their own steps only.
  void keepExecuteQuiet() { logsExecute_ = false; }

 private:
  std::string name_;
  std::vector<EventRoute> routes_;
  bool logsExecute_ = true;
};
