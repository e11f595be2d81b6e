#include "util/Format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace util {

std::string str_format(const char* format, ...) {
  constexpr int MaxBytes = 102'399;

  va_list arguments;
  va_start(arguments, format);
  const int needed = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);

  std::string text(std::clamp(needed, 0, MaxBytes), '\0');
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace util
