#pragma once

#include <stdexcept>

namespace drive {

// Ends the script, saying what went wrong.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace drive
