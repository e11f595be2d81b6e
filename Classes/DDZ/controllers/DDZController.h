#pragma once

#include <string>
#include <utility>

#include "Engine/core/Events.h"
#include "Engine/core/Ref.h"

// A controller of the Dou Di Zhu table: one entry point for the events that are mapped to it.
class DDZController : public engine::Ref {
 public:
  explicit DDZController(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const { return name_; }
  virtual void execute(const std::string& event, engine::Event* payload) = 0;

 private:
  std::string name_;
};
