#include "controllers/replay/ReplayNumber.h"

#include <zlib.h>

#include <charconv>
#include <optional>

#include "config/BuildConstants.h"
#include "util/CBase64.h"

namespace replay_number {
namespace {

// Far more than a report text holds.
constexpr size_t ReadBytes = 4096;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isCodeChar(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

// The end of the run of `test` characters that starts at `from`.
template <class Test>
size_t runEnd(std::string_view text, size_t from, Test test) {
  while (from < text.size() && test(text[from])) ++from;
  return from;
}

// The first "<digits>_<digits>_<digits>".
std::string findNumber(std::string_view text) {
  for (size_t start = 0; start < text.size(); ++start) {
    if (!isDigit(text[start]) || (start > 0 && isDigit(text[start - 1]))) continue;
    size_t at = start;
    bool whole = true;
    for (int group = 0; group < 3 && whole; ++group) {
      if (group > 0) {
        whole = at < text.size() && text[at] == '_';
        ++at;
      }
      const size_t end = whole ? runEnd(text, at, isDigit) : at;
      whole = whole && end > at;
      at = end;
    }
    if (whole) return std::string(text.substr(start, at - start));
  }
  return {};
}

// The code of the first "#<code>#" at or after `from`.
std::string findCode(std::string_view text, size_t from = 0) {
  for (size_t hash = text.find('#', from); hash != std::string_view::npos; hash = text.find('#', hash + 1)) {
    const size_t end = runEnd(text, hash + 1, isCodeChar);
    if (end > hash + 1 && end < text.size() && text[end] == '#')
      return std::string(text.substr(hash + 1, end - hash - 1));
  }
  return {};
}

// The game of the first "$<digits>#<code>#": its number, or nullopt for none; one too long for an int is no game of
// ours, as -1 is.
std::optional<int> findTaggedGame(std::string_view text) {
  for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$', dollar + 1)) {
    const size_t hash = runEnd(text, dollar + 1, isDigit);
    if (hash == dollar + 1 || hash >= text.size() || text[hash] != '#') continue;
    const size_t end = runEnd(text, hash + 1, isCodeChar);
    if (end == hash + 1 || end >= text.size() || text[end] != '#') continue;
    int game = -1;
    const auto [last, error] = std::from_chars(text.data() + dollar + 1, text.data() + hash, game);
    return error == std::errc() && last == text.data() + hash ? game : -1;
  }
  return std::nullopt;
}

std::string crcText(std::string_view number) {
  return std::to_string(
      crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(number.data()), static_cast<uInt>(number.size())));
}

}  // namespace

std::string identificationCode(std::string_view number) { return CBase64::UrlEncode(crcText(number)); }

std::string getVideoOtherId(std::string_view text) {
  text = text.substr(0, ReadBytes);
  if (text.empty()) return {};
  const std::string number = findNumber(text);
  const std::optional<int> game = findTaggedGame(text);
  const std::string code = !game || *game == LUMEO_GAME_ID ? findCode(text) : std::string();
  if (number.empty()) return {};
  if (code.empty()) return number;
  return CBase64::UrlDecode(code) == crcText(number) ? number : std::string();
}

}  // namespace replay_number
