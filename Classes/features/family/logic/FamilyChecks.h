#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct QVFAMILYINFO;

// What the owner's dialogs check before they send anything. Each gives the toast of the first problem, or nothing.
namespace familychecks {

// A new name and badge for the family.
std::optional<std::string> renameProblem(const std::string& name, const std::string& badge, const QVFAMILYINFO& family);

// A typed user number: the number, or the toast.
struct UserNumber {
  int32_t number = 0;
  std::string problem;
};
UserNumber transferTarget(const std::string& text, uint64_t myUserId);

// A weekly contribution for the welfare, within the range that the server allows.
std::optional<std::string> conditionProblem(const std::string& text, int minPoints, int maxPoints);

// A text of ASCII digits that fits a 32-bit int; a longer number does not wrap into another.
std::optional<int32_t> readInt32(const std::string& text);

}  // namespace familychecks
