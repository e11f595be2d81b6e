/*
 * Stores one of seven kinds of data in a variant and converts it when read. asInt64 and asDouble
 * do the numeric conversions, on which the flag and text readings build. asList and asMap lend a
 * reference to shared contents, or to an empty container for any other kind, so lookups can be
 * chained without checks.
 */
#include "Engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "Engine/core/Ref.h"

namespace engine {
namespace {

// The cast is undefined for NaN and beyond the 64-bit range, so 1e300 becomes 9e18, just inside
// it.
int64_t truncate(double number) {
  constexpr double Limit = 9e18;
  return std::isnan(number) ? 0 : static_cast<int64_t>(std::clamp(number, -Limit, Limit));
}

std::string shortestText(double number) {
  char text[32];
  return {text, std::to_chars(text, std::end(text), number).ptr};
}

}  // namespace

Value::Value(const char* text) : data_(std::string(text ? text : "")) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(ValueList list) : data_(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : data_(std::make_shared<const ValueMap>(std::move(map))) {}

Value::Value(const Value&) = default;
// Leaves the other null: a plain move would keep its kind with an empty pointer, which asList or
// asMap would then dereference.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, {})) {}
Value::~Value() = default;

// Both go through a temporary, because `other` may lie inside this value.
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value& Value::operator=(Value&& other) noexcept {
  data_ = std::exchange(other.data_, {});
  return *this;
}

// The enumerators must stay in the order of the variant's alternatives.
Value::Type Value::type() const { return static_cast<Type>(data_.index()); }

bool Value::asBool() const {
  // Text is judged by its spelling, so "0.0" is true although it reads as the number 0.
  if (auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
  return asDouble() != 0;
}

int64_t Value::asInt64() const {
  switch (type()) {
    case Type::Bool: return std::get<bool>(data_);
    case Type::Integer: return std::get<int64_t>(data_);
    case Type::Real: return truncate(std::get<double>(data_));
    // Stops at the first character that does not fit: "12px" gives 12, and "1e3" gives 1 where
    // asDouble reads 1000.
    case Type::Text: return std::strtoll(std::get<std::string>(data_).c_str(), nullptr, 10);
    default: return 0;
  }
}

double Value::asDouble() const {
  switch (type()) {
    case Type::Real: return std::get<double>(data_);
    case Type::Text: return std::strtod(std::get<std::string>(data_).c_str(), nullptr);
    default: return static_cast<double>(asInt64());
  }
}

std::string Value::asString() const {
  switch (type()) {
    case Type::Bool: return asBool() ? "true" : "false";
    case Type::Integer: return std::to_string(asInt64());
    case Type::Real: return shortestText(asDouble());
    case Type::Text: return std::get<std::string>(data_);
    default: return {};
  }
}

const ValueList& Value::asList() const {
  auto* list = std::get_if<std::shared_ptr<const ValueList>>(&data_);
  return list ? **list : immortal<const ValueList>();
}

const ValueMap& Value::asMap() const {
  auto* map = std::get_if<std::shared_ptr<const ValueMap>>(&data_);
  return map ? **map : immortal<const ValueMap>();
}

bool Value::has(std::string_view key) const { return asMap().contains(key); }

const Value& Value::operator[](std::string_view key) const {
  const auto entry = asMap().find(key);
  return entry == asMap().end() ? null() : entry->second;
}

bool Value::operator==(const Value& other) const {
  if (type() != other.type()) return false;
  // The variant would compare the pointers, so equal lists or maps built apart would differ.
  if (type() == Type::List) return asList() == other.asList();
  if (type() == Type::Map) return asMap() == other.asMap();
  return data_ == other.data_;
}

const Value& Value::null() { return immortal<Value>(); }

}  // namespace engine
