#pragma once

#include <string>

class StringUtil {
 public:
  // The first match of an ECMAScript regular expression; "" when there is none or the pattern is malformed.
  static std::string getMatched(const std::string& text, const std::string& pattern);
};
