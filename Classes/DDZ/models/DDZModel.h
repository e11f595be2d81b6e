#pragma once

#include <string>
#include <utility>

#include "util/EventWrapper.h"

// The base of the four models of a Dou Di Zhu table, which the facade owns for one competition.
class DDZModel : public EventWrapper {
 public:
  explicit DDZModel(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const { return name_; }
  virtual void init() {}
  virtual void destroy() {}
  virtual void reset() {}

 private:
  std::string name_;
};
