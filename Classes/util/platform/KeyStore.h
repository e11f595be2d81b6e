#pragma once

#include <string>

// Secrets that are kept between runs are encrypted under a key that only the platform holds.
namespace util {

// Printable text; empty for an empty secret, and when the platform cannot encrypt, so nothing is ever kept in the
// clear.
std::string protect(const std::string& secret);
// Empty when the text does not decrypt.
std::string unprotect(const std::string& protectedText);

}  // namespace util
