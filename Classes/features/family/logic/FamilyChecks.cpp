/*
 * Checks what is typed into the owner's dialogs, without sending or changing anything. The rules
 * run in a fixed order and the first that fails supplies the message, so the order decides what
 * the user reads. Both number checks parse through readInt32, which keeps oversized input from
 * turning into a valid number.
 */
#include "features/family/logic/FamilyChecks.h"

#include <charconv>
#include <limits>

#include "records/Family.h"
#include "util/CharsetUtil.h"
#include "util/Format.h"
#include "util/InputChecks.h"

namespace familychecks {

namespace {

constexpr int LongestName = 12;
constexpr int LongestBadge = 2;

bool isAsciiLetter(const std::string& character) { return character.size() == 1 && IsInAlphabet(character[0]); }

// One Chinese character, one letter or two letters.
bool isBadgeShape(const std::string& badge) {
  const std::vector<std::string> characters = CharsetUtil::getUTF8CharVector(badge);
  // A single character of more than one byte passes whatever its script; a single byte must be a
  // letter, so a digit is refused.
  if (characters.size() == 1) return characters[0].size() > 1 || isAsciiLetter(characters[0]);
  return characters.size() == 2 && isAsciiLetter(characters[0]) && isAsciiLetter(characters[1]);
}

}  // namespace

std::optional<std::string> renameProblem(const std::string& name, const std::string& badge,
                                         const QVFAMILYINFO& family) {
  // Only an unchanged pair is refused; changing the name or the badge alone is enough.
  if (name == family.name && badge == family.short_) return "家族名称及勋章和之前相同，无法修改";
  if (name.empty()) return "家族名称不能为空";
  if (GetStringLength(name) > LongestName) return "家族名称不能超过6个汉字或12个字符";
  if (badge.empty()) return "家族勋章不允许为空！";
  if (GetStringLength(badge) > LongestBadge || !isBadgeShape(badge)) return "家族勋章为1个汉字或2个字母！";
  return std::nullopt;
}

std::optional<int32_t> readInt32(const std::string& text) {
  if (!IsNumbers(text)) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Catches a number too long even for 64 bits, as well as text that was not read to its end.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Without this bound the cast would wrap, and 4294967297 would come back as 1.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

UserNumber transferTarget(const std::string& text, uint64_t myUserId) {
  if (text.empty()) return {.problem = "沐禾号不能为空！"};
  if (!IsNumbers(text)) return {.problem = "沐禾号是纯数字哦~"};
  const std::optional<int32_t> number = readInt32(text);
  // The text is all digits by now, so what fails here is too large to be a user number.
  if (!number) return {.problem = "没有这个沐禾号"};
  if (static_cast<uint64_t>(static_cast<int64_t>(*number)) == myUserId) return {.problem = "你已经是族长了，无法转让"};
  return {.number = *number};
}

std::optional<std::string> conditionProblem(const std::string& text, int minPoints, int maxPoints) {
  if (text.empty()) return "领取条件不能为空！";
  if (!IsNumbers(text)) return "只能输入纯数字哦~";
  const std::optional<int32_t> points = readInt32(text);
  // A failed parse must be tested first, since the other two tests read the value. Both limits are
  // themselves allowed.
  if (!points || *points > maxPoints || *points < minPoints) {
    return util::str_format("请输入%d-%d间的数值", minPoints, maxPoints);
  }
  return std::nullopt;
}

}  // namespace familychecks
