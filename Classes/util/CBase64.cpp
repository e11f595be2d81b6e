#include "util/CBase64.h"

#include <cstdint>

namespace {

constexpr std::string_view StandardAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view UrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string encode(std::string_view bytes, std::string_view alphabet) {
  std::string text;
  uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (held += 8; held >= 6; held -= 6) text += alphabet[bits >> (held - 6) & 63];
  }
  if (held > 0) text += alphabet[bits << (6 - held) & 63];
  return text;
}

std::string decode(std::string_view text, std::string_view alphabet) {
  std::string bytes;
  uint32_t bits = 0;
  int held = 0;
  for (const char character : text) {
    const size_t digit = alphabet.find(character);
    if (digit == alphabet.npos) break;
    bits = bits << 6 | static_cast<uint32_t>(digit);
    for (held += 6; held >= 8; held -= 8) bytes += static_cast<char>(bits >> (held - 8) & 255);
  }
  return bytes;
}

}  // namespace

std::string CBase64::Encode(std::string_view bytes, char padding) {
  std::string text = encode(bytes, StandardAlphabet);
  while (text.size() % 4 != 0) text += padding;
  return text;
}

std::string CBase64::Decode(std::string_view text) { return decode(text, StandardAlphabet); }

std::string CBase64::UrlEncode(std::string_view bytes) { return encode(bytes, UrlAlphabet); }

std::string CBase64::UrlDecode(std::string_view text) { return decode(text, UrlAlphabet); }
