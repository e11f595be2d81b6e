#pragma once

#include <cstdint>
#include <string>

namespace util {

// Formats by the rules of printf. Output beyond 102,399 bytes is cut.
[[gnu::format(printf, 1, 2)]] std::string str_format(const char* format, ...);

// The decimal text of an int, "-7" for -7.
std::string int2str(int value);

// The short count of prize cells and pop-ups: "9999", "15万", "1.5万" (an uneven count of ten thousands has one
// decimal).
std::string formatNumber(int64_t count);

}  // namespace util
