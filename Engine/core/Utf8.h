#pragma once

#include <string>
#include <string_view>

// Every byte that is not part of a valid sequence counts as one replacement character.
namespace engine::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Takes the first character off a text that is not empty.
char32_t takeFirst(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

size_t length(std::string_view text);
// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);

}  // namespace engine::utf8
