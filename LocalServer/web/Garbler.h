#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "Engine/core/Value.h"

namespace server {

// Spoils a share of the web API's answers, for scripts that hunt for a client that trusts its server too far. What
// the route did stays done; only the answer that travels back is changed: members dropped, values of another type or
// at the limits of their type, very long texts and lists, deep nesting, or a body that is no JSON at all.
class Garbler {
 public:
  // From now on, so many answers in a hundred are spoiled, drawn from the seed. 0 spoils none.
  void start(uint32_t seed, int percent);
  bool isOn() const { return percent_ > 0; }

  // The body to send for an answer.
  std::string body(const engine::ValueMap& answer);

 private:
  engine::Value spoil(const engine::Value& value);
  engine::Value anyValue();
  bool oneIn(unsigned n) { return chance_() % n == 0; }

  std::mt19937 chance_;
  int percent_ = 0;
  // Lists lengthened and long texts left in the answer being spoiled, so that one stays of a size a server could send.
  int lengthenings_ = 0;
  int longTexts_ = 0;
};

}  // namespace server
