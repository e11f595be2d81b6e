/*
 * Cuts and checks text and moves whole files in and out of memory; the functions keep no state
 * between calls.
 */
#include "Strings.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace paint {

std::vector<std::string> split(std::string_view text, char separator) {
  if (text.empty()) return {};
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> result;
  for (const char byte : text) {
    // Bytes after the first of a UTF-8 character have the form 10xxxxxx and join the string before
    // them; a stray one at the start gets its own.
    const bool continues = (byte & 0xC0) == 0x80;
    if (!continues || result.empty()) result.emplace_back();
    result.back() += byte;
  }
  return result;
}

double toNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The whole text must be used up, so "12px" fails, as does an empty text.
  if (result.ec != std::errc() || result.ptr != end) throw std::runtime_error("\"" + text + "\" is not a number");
  return number;
}

std::uint64_t fingerprint(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  // Unsigned, since a negative char would be widened into the upper bits of the hash.
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

std::string readFile(const std::filesystem::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary);
  // Flushed here, while a failed write can still be thrown; the destructor would swallow it.
  if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace paint
