#pragma once

#include <string>

namespace util {

// Formats by the rules of printf. Output beyond 102,399 bytes is cut.
[[gnu::format(printf, 1, 2)]] std::string str_format(const char* format, ...);

}  // namespace util
