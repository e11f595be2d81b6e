#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// Nothing, a flag, a number, a text, a list or a map. Reading converts loosely and never fails: "12" reads as 12,
// 3 as true, and whatever is missing as 0, false or empty. Lists and maps are immutable, so copies are cheap.
class Value {
 public:
  enum class Type { Null, Bool, Integer, Real, Text, List, Map };

  Value() = default;
  Value(std::same_as<bool> auto flag) : data_(flag) {}
  template <class T>
    requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>)
  Value(T number) : data_(static_cast<int64_t>(number)) {}
  Value(std::floating_point auto number) : data_(static_cast<double>(number)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(ValueList list);
  Value(ValueMap map);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Type type() const;
  bool isNull() const { return type() == Type::Null; }

  bool asBool() const;
  // The low 32 bits of a larger number.
  int asInt() const { return static_cast<int>(asInt64()); }
  int64_t asInt64() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  std::string asString() const;
  const ValueList& asList() const;
  const ValueMap& asMap() const;

  bool has(std::string_view key) const;
  const Value& operator[](std::string_view key) const;

  bool operator==(const Value& other) const;

  static const Value& null();

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const ValueList>,
               std::shared_ptr<const ValueMap>>
      data_;
};

}  // namespace engine
