#pragma once

#include <string>
#include <utility>

#include "util/EventWrapper.h"

// A piece of the state that the hall, the table and the controllers share. Each model is created once at start-up, is
// reached through `app`, and is used on the main thread only. Getters return copies.
//
// By convention a model keeps what reset() forgets in one `State`, and what survives it beside that.
class Model : public EventWrapper {
 public:
  explicit Model(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const { return name_; }

  // Runs once, right after construction. It may use the models that were created earlier.
  virtual void init() {}
  virtual void reset() {}

 private:
  std::string name_;
};
