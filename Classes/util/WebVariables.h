#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "util/Format.h"

// The parameters of a web request, in the order in which they are sent. Names may repeat.
//
//     WebVariables{{"roomid", 3}, {"nick", nick}}.toURLEncodedString()
class WebVariables {
 public:
  struct Variable {
    // Takes a text, a flag, a number or an enumerator.
    template <class T>
    Variable(std::string name, const T& value) : name(std::move(name)), value(toText(value)) {}

    std::string name;
    std::string value;
  };

  WebVariables() = default;
  WebVariables(std::initializer_list<Variable> variables) : variables_(variables) {}

  template <class T>
  void input(std::string name, const T& value) {
    variables_.emplace_back(std::move(name), value);
  }
  void append(const WebVariables& others);
  void reset() { variables_.clear(); }

  const std::vector<Variable>& variables() const { return variables_; }
  std::string toURLEncodedString() const;

 private:
  template <class T>
  static std::string toText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return util::str_format("%g", value);
    } else {
      return std::string(value);
    }
  }

  std::vector<Variable> variables_;
};
