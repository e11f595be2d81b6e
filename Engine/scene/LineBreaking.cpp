/*
 * Fills each line with as many characters as fit, then falls back to the last place where a break
 * is allowed. Each line begins where the one before ended, so no character is lost or repeated.
 */
#include "Engine/scene/LineBreaking.h"

#include "Engine/render/SystemFont.h"

namespace engine {
namespace {

constexpr char32_t FirstCjk = 0x2E80;
// The blank is listed too, so a run of blanks stays at the end of its line.
constexpr std::u32string_view NeverFirst = U"，。、；：？！）》】」』”’…,.;:?!)% ";
constexpr std::u32string_view NeverLast = U"（《【「『“‘(";
// Keeps float rounding from wrapping a text whose box is exactly its own width.
constexpr float RoundingSlack = 0.01f;

TextLine takeLine(std::u32string_view text, size_t begin, float fontSize, float maxWidth) {
  TextLine line{begin, begin, 0};
  TextLine atLastBreak = line;
  float inkWidth = 0;  // Without the blanks at the end, which hang over when the line wraps.
  for (; line.end < text.size(); ++line.end) {
    const char32_t character = text[line.end];
    if (character == U'\n') return {begin, line.end + 1, line.width};
    const float advance = systemFont().advance(character) * fontSize;
    // A line takes at least one character however narrow the width, or breakLines() would never
    // advance.
    if (maxWidth > 0 && line.end > begin) {
      if (mayBreakBetween(text[line.end - 1], character)) atLastBreak = {begin, line.end, inkWidth};
      const bool overflows = character != U' ' && line.width + advance > maxWidth + RoundingSlack;
      // With advances of 10 and a width of 45, "ab cde" overflows at "d" and falls back to "ab ",
      // of width 20. Without an earlier break the word itself is cut.
      if (overflows) return atLastBreak.end > begin ? atLastBreak : line;
    }
    line.width += advance;
    if (character != U' ') inkWidth = line.width;
  }
  return line;
}

}  // namespace

bool mayBeginLine(char32_t character) { return NeverFirst.find(character) == NeverFirst.npos; }

bool mayBreakBetween(char32_t before, char32_t after) {
  if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
  return before == U' ' || before >= FirstCjk || after >= FirstCjk;
}

std::vector<TextLine> breakLines(std::u32string_view text, float fontSize, float maxWidth) {
  std::vector<TextLine> lines;
  for (size_t begin = 0; begin < text.size(); begin = lines.back().end) {
    lines.push_back(takeLine(text, begin, fontSize, maxWidth));
  }
  // A final newline opens an empty last line, which gives a caret after it a place.
  if (text.ends_with(U'\n')) lines.push_back({text.size(), text.size(), 0});
  return lines;
}

}  // namespace engine
