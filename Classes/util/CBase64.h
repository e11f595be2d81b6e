#pragma once

#include <string>
#include <string_view>

// Base64 for links and the clipboard: "-" and "_" stand for "+" and "/", and there is no padding.
class CBase64 {
 public:
  static std::string UrlEncode(std::string_view bytes);
  // Stops at the first character outside the alphabet, and keeps what it has.
  static std::string UrlDecode(std::string_view text);
};
