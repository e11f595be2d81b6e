/*
 * Passes data through a bit buffer: encoding puts eight bits in and takes six out, decoding the
 * reverse. The strict decoder checks the whole text first, then leaves the work to the prefix
 * decoder.
 */
#include "Engine/core/Base64.h"

namespace engine {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encodeBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) text += Alphabet[bits >> (count - 6) & 63];
  }
  // The last bits are filled up with zeros on the right: "A" gives Q, leaves 01, which becomes
  // 010000, again Q, so "QQ==".
  if (count > 0) text += Alphabet[bits << (6 - count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  // A single digit left over holds six bits, too few for a byte.
  if (text.size() % 4 == 1 || text.find_first_not_of(Alphabet) != std::string_view::npos) return std::nullopt;
  return decodeBase64Prefix(text);
}

std::string decodeBase64Prefix(std::string_view text) {
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char letter : text) {
    const size_t digit = Alphabet.find(letter);
    if (digit == std::string_view::npos) break;
    bits = bits << 6 | static_cast<unsigned>(digit);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>(bits >> count & 255);
    }
  }
  return bytes;
}

}  // namespace engine
