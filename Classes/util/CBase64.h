#pragma once

#include <string>
#include <string_view>

// Base64 in the two alphabets of RFC 4648. Decoding stops at the first character outside the alphabet, padding
// included, and keeps what it has.
class CBase64 {
 public:
  static std::string Encode(std::string_view bytes, char padding = '=');
  static std::string Decode(std::string_view text);

  // For links and the clipboard: "-" and "_" stand for "+" and "/", and there is no padding.
  static std::string UrlEncode(std::string_view bytes);
  static std::string UrlDecode(std::string_view text);
};
