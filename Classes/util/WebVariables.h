#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The parameters of a web request, in the order in which they are sent. A name may repeat.
class WebVariables {
 public:
  // A name, and a value turned into text: numbers in decimal, flags as "1" or "0".
  struct Pair {
    Pair(std::string_view name, std::string_view text) : name(name), value(text) {}
    Pair(std::string_view name, std::integral auto number) : name(name), value(std::to_string(number)) {}
    Pair(std::string_view name, double number);

    std::string name;
    std::string value;
  };

  WebVariables() = default;
  WebVariables(std::initializer_list<Pair> pairs) : pairs_(pairs) {}

  void input(std::string_view name, const auto& value) { pairs_.emplace_back(name, value); }
  void reset() { pairs_.clear(); }
  const std::vector<Pair>& pairs() const { return pairs_; }

  // "name=value&name=value", with the values percent-encoded.
  std::string toURLEncodedString() const;
  static std::string encode(std::string_view text);

 private:
  std::vector<Pair> pairs_;
};
