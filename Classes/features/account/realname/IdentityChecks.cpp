/*
 * Finds the first problem of a name or an identity number and, as a separate step, turns it into
 * the words for the player, so that forms can share the checks and differ in the wording.
 */
#include "features/account/realname/IdentityChecks.h"

#include "Engine/core/Utf8.h"
#include "util/InputChecks.h"

namespace identity {
namespace {

constexpr size_t FewestCharacters = 2;
constexpr size_t MostCharacters = 10;
constexpr size_t IdLength = 18;

}  // namespace

Problem nameProblem(std::string_view name) {
  if (name.empty()) return Problem::NameEmpty;
  if (HasSpecialChars(name)) return Problem::NameSpecial;
  // Counts characters, not bytes: a name of two common ideographs takes six bytes in UTF-8 but has
  // length 2 and passes.
  const size_t length = engine::utf8::length(name);
  if (length < FewestCharacters) return Problem::NameShort;
  if (length > MostCharacters) return Problem::NameLong;
  if (!IsInChinese(name)) return Problem::NameNotChinese;
  return Problem::None;
}

Problem idProblem(std::string_view id) {
  if (id.empty()) return Problem::IdEmpty;
  // Counts bytes, which equals characters for the plain digits and letters of a number.
  if (id.size() != IdLength) return Problem::IdLength;
  if (HasSpecialChars(id)) return Problem::IdSpecial;
  if (!IsValidId(id)) return Problem::IdWrong;
  return Problem::None;
}

std::string messageOf(Problem problem, bool exclaimed) {
  const char* text = "";
  switch (problem) {
    case Problem::None: return "";
    // Ends with the mark whatever `exclaimed` says, so it returns before the common ending.
    case Problem::NameEmpty: return "真实姓名不能为空！";
    case Problem::NameSpecial: text = "真实姓名不能包含特殊字符"; break;
    case Problem::NameShort: text = "姓名不能少于2个汉字"; break;
    case Problem::NameLong: text = "姓名不能多于10个汉字"; break;
    case Problem::NameNotChinese: text = "请输入真实姓名"; break;
    case Problem::IdEmpty: text = "身份证号不能为空"; break;
    case Problem::IdLength: text = "身份证号长度不正确"; break;
    case Problem::IdSpecial: text = "身份证号不能包含特殊字符"; break;
    case Problem::IdWrong: text = "请输入正确的身份证号"; break;
  }
  return exclaimed ? std::string(text) + "！" : text;
}

}  // namespace identity
