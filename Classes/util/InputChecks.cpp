/*
 * Tests text against fixed rules, mostly byte by byte. The larger checks are built from the small
 * ones: consistsOf extends a test of one character to a whole text, and the e-mail and identity
 * checks cut the text into parts and test each. Their order matters, since later steps rely on a
 * length or on digits that earlier ones have established.
 */
#include "util/InputChecks.h"

#include <algorithm>
#include <array>

#include "Engine/core/Utf8.h"
#include "util/TimeUtil.h"

namespace {

constexpr size_t IdLength = 18;
// Must stay in ascending order for the binary search in IsValidId.
constexpr std::array IdRegions{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42,
                               43, 44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82};
constexpr std::array IdWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view IdCheckCharacters = "10X98765432";

bool isLetterOrDigit(char byte) { return IsInAlphabet(byte) || IsNumeric(byte); }

// The byte is unsigned because a signed char would make the bytes of UTF-8 text from 0x80 up
// negative, and so count them as blanks.
bool isSpecial(unsigned char byte) { return byte <= ' ' || byte == 0x7F; }

template <class Text, class Predicate>
bool consistsOf(const Text& text, Predicate predicate) {
  // all_of is true for an empty range, hence the separate test.
  return !text.empty() && std::ranges::all_of(text, predicate);
}

// Does not check its input: the range must hold digits only.
int numberIn(std::string_view digits, size_t start, size_t length) {
  int number = 0;
  for (const char digit : digits.substr(start, length)) number = number * 10 + (digit - '0');
  return number;
}

bool isMailboxName(std::string_view name) {
  const auto allowed = [](char byte) { return isLetterOrDigit(byte) || byte == '_' || byte == '.' || byte == '-'; };
  return name.size() >= 2 && isLetterOrDigit(name.front()) && isLetterOrDigit(name.back()) && consistsOf(name, allowed);
}

bool isMailDomain(std::string_view domain) {
  size_t dot = domain.find('.');
  if (dot == domain.npos) return false;
  // Each turn tests the label before a dot and drops both: "a.b.cn" passes "a" and "b" and leaves
  // "cn" for the last test. Two dots in a row give an empty label, which is refused.
  for (; dot != domain.npos; dot = domain.find('.')) {
    if (!IsNumberAndChars(domain.substr(0, dot))) return false;
    domain.remove_prefix(dot + 1);
  }
  return domain.size() >= 2 && consistsOf(domain, IsInAlphabet);
}

}  // namespace

bool IsInAlphabet(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

bool IsNumeric(char byte) { return byte >= '0' && byte <= '9'; }

bool HasSpecialChars(std::string_view text) { return std::ranges::any_of(text, isSpecial); }

bool IsNumbers(std::string_view text) { return consistsOf(text, IsNumeric); }

bool IsNumberAndChars(std::string_view text) { return consistsOf(text, isLetterOrDigit); }

bool IsInChinese(std::string_view text) {
  return consistsOf(engine::utf8::decode(text), [](char32_t code) { return code >= U'一' && code <= U'龥'; });
}

bool IsComplexPassword(std::string_view text) {
  return text.size() >= 6 && text.size() <= 16 &&
         consistsOf(text, [](char byte) { return byte >= '!' && byte <= '~'; });
}

bool IsValidDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= util::TimeUtil::GetDaysByYearAndMonth(year, month);
}

bool IsValidId(std::string_view text) {
  // The first 17 places must be digits, as numberIn and the weighted sum below rely on it; only
  // the last may be a letter.
  if (text.size() != IdLength || !IsNumbers(text.substr(0, IdWeights.size()))) return false;
  if (!std::ranges::binary_search(IdRegions, numberIn(text, 0, 2))) return false;
  if (!IsValidDate(numberIn(text, 6, 4), numberIn(text, 10, 2), numberIn(text, 12, 2))) return false;

  int sum = 0;
  for (size_t i = 0; i < IdWeights.size(); ++i) sum += (text[i] - '0') * IdWeights[i];
  const char given = text.back() == 'x' ? 'X' : text.back();
  // The remainder picks the check character: a sum of 123 leaves 2 when divided by 11, which
  // stands for "X".
  return given == IdCheckCharacters[sum % IdCheckCharacters.size()];
}

bool IsValidEmail(std::string_view text) {
  const size_t at = text.find('@');
  // Cuts at the first "@"; a second one falls into the domain, where no label may contain it.
  return at != text.npos && isMailboxName(text.substr(0, at)) && isMailDomain(text.substr(at + 1));
}

bool IsValidMobile(std::string_view text) { return text.size() == 11 && text.front() == '1' && IsNumbers(text); }
