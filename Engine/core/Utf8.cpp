/*
 * Converts between UTF-8 bytes and code points, turning whatever is invalid into the replacement
 * character instead of failing. takeFirst is the one decoder: decode, length and prefix call it
 * until the text or the count runs out, so they agree on where characters begin. Encoding applies
 * the same test of what a character is.
 */
#include "Engine/core/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

// By length of the sequence: the first character that needs it.
constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

// Drops the lead byte at once but the rest only when the whole sequence holds, so E2 82 41 gives
// two replacements and then A.
char32_t takeFirst(std::string_view& text) {
  const unsigned char lead = text.front();
  text.remove_prefix(1);
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return Replacement;

  // The mask leaves the lead's payload: E2 has length 3, so 0x0F keeps 2, and 82 AC then make
  // 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const unsigned char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return Replacement;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms, such as C0 80 for 0.
  if (code < Smallest[length] || !isCharacter(code)) return Replacement;
  text.remove_prefix(length - 1);
  return code;
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeFirst(text);
  return characters;
}

std::string encode(char32_t character) {
  if (!isCharacter(character)) character = Replacement;
  if (character < Smallest[2]) return {static_cast<char>(character)};
  const size_t length = character < Smallest[3] ? 2 : character < Smallest[4] ? 3 : 4;
  std::string bytes(length, 0);
  for (size_t i = length - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
  // The cast keeps the low byte, so lengths 2, 3 and 4 give the marks C0, E0 and F0.
  bytes[0] = static_cast<char>(0xF00 >> length | character);
  return bytes;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += encode(character);
  return text;
}

size_t length(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) takeFirst(text);
  return count;
}

std::string_view prefix(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) takeFirst(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace engine::utf8
