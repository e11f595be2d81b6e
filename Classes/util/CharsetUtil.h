#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts UTF-8 text into characters by their first bytes. The servers store characters of up to three bytes, so emoji
// count as unusable.
class CharsetUtil {
 public:
  // Well formed, and without a character of more than three bytes.
  static bool isValidUTF8String(std::string_view text);
  // No character has more than three bytes.
  static bool isAvalableUTF8String(std::string_view text);

  static unsigned getUTF8CharCount(std::string_view text);
  static std::vector<std::string> getUTF8CharVector(std::string_view text);
  // The first `count` characters of up to three bytes.
  static std::string getBlockedUniversalUTF8Text(std::string_view text, int count);
};

// How wide a name shows: 1 for each one-byte character and 2 for each longer one.
int GetStringLength(std::string_view text);

// A name for a small badge: its first Chinese character or its first two letters, whichever comes first.
std::string GetShort(std::string_view text);
