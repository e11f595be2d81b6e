#pragma once

#include <string_view>
#include <vector>

#include "Engine/scene/TextNode.h"

namespace engine {

// The characters from `begin` up to `end`, with the newline that ended them, if any.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

// Splits a text in the system font at its newlines and, unless `maxWidth` is 0, wherever a line would grow wider:
// after a blank or beside a Chinese character, and inside a word only when it fills the line alone.
std::vector<TextLine> breakLines(std::u32string_view text, float fontSize, float maxWidth);

// False for the closing punctuation that never begins a line.
bool mayBeginLine(char32_t character);
// Whether a line may end between two characters: after a blank, or beside a Chinese character, but never before
// closing or after opening punctuation.
bool mayBreakBetween(char32_t before, char32_t after);

// How much of a line's spare room lies to its left.
constexpr float leftShare(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1; }

}  // namespace engine
