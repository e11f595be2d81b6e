#include "util/StringUtil.h"

#include <regex>

#include "Engine/core/Log.h"

std::string StringUtil::getMatched(const std::string& text, const std::string& pattern) {
  // The matcher recurses once a byte, so a huge clipboard would overflow the stack.
  constexpr size_t MaxSearchedBytes = 4096;

  const std::string searched = text.substr(0, MaxSearchedBytes);
  try {
    std::smatch match;
    if (std::regex_search(searched, match, std::regex(pattern))) return match.str();
  } catch (const std::regex_error& error) {
    engine::log::warning("StringUtil::getMatched >>> %s", error.what());
  }
  return "";
}
