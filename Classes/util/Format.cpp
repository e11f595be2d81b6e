/*
 * Turns numbers and printf arguments into text, all through str_format, which measures the output
 * first and then writes it.
 */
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

  // A failed measurement is negative, and the clamp makes it an empty text.
  std::string text(std::clamp(needed, 0, MaxBytes), '\0');
  // The first pass has used up the argument list, so it is started again.
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

std::string int2str(int value) { return str_format("%d", value); }

std::string formatNumber(int64_t count) {
  constexpr int64_t TenThousand = 10'000;
  if (count < TenThousand) return str_format("%lld", static_cast<long long>(count));
  // Only exact multiples go without a decimal: 20,000 gives "2万", while 19,999 is rounded below to
  // "2.0万".
  if (count % TenThousand == 0) return str_format("%lld万", static_cast<long long>(count / TenThousand));
  // In single precision, as the counts have always been shown.
  return str_format("%.1f万", static_cast<double>(static_cast<float>(count) / static_cast<float>(TenThousand)));
}

}  // namespace util
