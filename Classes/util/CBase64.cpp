/*
 * Converts between the engine's standard Base64 and a form that needs no escaping in a link.
 */
#include "util/CBase64.h"

#include <algorithm>

#include "Engine/core/Base64.h"

std::string CBase64::UrlEncode(std::string_view bytes) {
  std::string text = engine::encodeBase64(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::string CBase64::UrlDecode(std::string_view text) {
  // Cuts at a standard "+" or "/", which the decoder would otherwise accept: "QUJD+x" is read as
  // "QUJD" and gives "ABC".
  std::string standard(text.substr(0, text.find_first_of("+/")));
  std::ranges::replace(standard, '-', '+');
  std::ranges::replace(standard, '_', '/');
  return engine::decodeBase64Prefix(standard);
}
