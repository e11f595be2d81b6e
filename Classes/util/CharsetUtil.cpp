/*
 * Cuts text into characters by the length that each first byte announces. getUTF8CharVector makes
 * the cut, and the checks, counts and filters work on its pieces. The cut itself does not look at
 * the bytes after the first.
 */
#include "util/CharsetUtil.h"

#include <algorithm>
#include <bit>

#include "util/InputChecks.h"

namespace {

constexpr size_t MaxUsableBytes = 3;

// The leading one bits give the length: 0xE4 is 11100100, so 3. ASCII has none and counts as 1;
// without that minimum the loop in getUTF8CharVector would never advance.
size_t announcedLength(char firstByte) {
  return std::clamp(std::countl_one(static_cast<unsigned char>(firstByte)), 1, 6);
}

bool isUsable(std::string_view character) { return announcedLength(character.front()) <= MaxUsableBytes; }

bool isWhole(std::string_view character) {
  return character.size() == announcedLength(character.front()) &&
         std::ranges::all_of(character.substr(1), [](unsigned char byte) { return byte >= 0x80; });
}

}  // namespace

bool CharsetUtil::isValidUTF8String(std::string_view text) {
  return std::ranges::all_of(getUTF8CharVector(text),
                             [](std::string_view character) { return isUsable(character) && isWhole(character); });
}

bool CharsetUtil::isAvalableUTF8String(std::string_view text) {
  return std::ranges::all_of(getUTF8CharVector(text), isUsable);
}

unsigned CharsetUtil::getUTF8CharCount(std::string_view text) {
  return static_cast<unsigned>(getUTF8CharVector(text).size());
}

std::vector<std::string> CharsetUtil::getUTF8CharVector(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    // At the end of the text substr returns what is left, so a truncated last character becomes a
    // shorter piece, which isWhole refuses.
    characters.emplace_back(text.substr(0, announcedLength(text.front())));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::string CharsetUtil::getBlockedUniversalUTF8Text(std::string_view text, int count) {
  std::string kept;
  for (const std::string& character : getUTF8CharVector(text)) {
    if (count <= 0) break;
    // A skipped character does not use up the count: with a count of 2, "a", an emoji and "b" give
    // "ab".
    if (!isUsable(character)) continue;
    kept += character;
    --count;
  }
  return kept;
}

int GetStringLength(std::string_view text) {
  int width = 0;
  for (const std::string& character : CharsetUtil::getUTF8CharVector(text)) width += character.size() > 1 ? 2 : 1;
  return width;
}

std::string GetShort(std::string_view text) {
  std::string letters;
  for (const std::string& character : CharsetUtil::getUTF8CharVector(text)) {
    // A longer character counts only before the first letter: "7中b" gives "中", but "a中b" gives
    // "ab".
    if (letters.empty() && character.size() > 1) return character;
    if (IsInAlphabet(character.front())) letters += character;
    if (letters.size() == 2) break;
  }
  return letters;
}
