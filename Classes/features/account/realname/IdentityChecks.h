#pragma once

#include <string>
#include <string_view>

// The checks of a legal name (2 to 10 ideographs) and of a resident identity number, as the identity forms make them
// before anything is sent.
namespace identity {

enum class Problem {
  None,
  NameEmpty,
  NameSpecial,
  NameShort,
  NameLong,
  NameNotChinese,
  IdEmpty,
  IdLength,
  IdSpecial,
  IdWrong
};

Problem nameProblem(std::string_view name);
Problem idProblem(std::string_view id);

// What the player is told. The registration's step ends each message with "！"; the trial time's dialog only the
// first.
std::string messageOf(Problem problem, bool exclaimed);

}  // namespace identity
