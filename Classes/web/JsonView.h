#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// A place in a parsed reply, or the absence of one. Nothing here fails: what is missing, or of another JSON type than
// the one asked for, reads as 0, false or empty. A view lives no longer than its JsonDocument.
//
// Calling a view reads members into fields:
//
//     json("money", result.money)("games", result.games)("escape", result.escape, isNonZero);
//
// The field's type picks the overload of read() that fills it, unless a parser is named. An integer or a text that is
// absent leaves its field as it was.
class JsonView {
 public:
  JsonView() = default;

  // The first member of that name.
  JsonView operator[](std::string_view key) const;

  bool isNull() const;  // Or absent.
  bool isTrue() const;
  bool isInteger() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // An integer that is too large for the type keeps its low bits.
  int64_t asInt64() const;
  int asInt() const { return static_cast<int>(asInt64()); }
  float asFloat() const;
  std::string asString() const;

  std::vector<JsonView> elements() const;
  // The elements that are objects.
  std::vector<JsonView> objects() const;
  // In the order of the reply.
  std::vector<std::pair<std::string, JsonView>> members() const;

  // Gives a text to write in place of a member's value, or nothing to write the value. It hears the member's name and
  // the names of the members that hold it, outermost first.
  using Replacement =
      std::function<std::optional<std::string_view>(std::string_view name, std::span<const std::string_view> holders)>;
  // This place as compact JSON text, its members in the order of the reply, with the replacements made; nothing where
  // it nests deeper than 64.
  std::optional<std::string> toJson(const Replacement& replace) const;

  template <class Field>
  JsonView operator()(std::string_view key, Field& field) const {
    read((*this)[key], field);
    return *this;
  }

  // Sets the field to what `parse` makes of the member, or fills a list with what it makes of each element.
  template <class Field, class Parser>
  JsonView operator()(std::string_view key, Field& field, Parser parse) const {
    if constexpr (std::is_invocable_r_v<Field, Parser, JsonView>) {
      field = parse((*this)[key]);
    } else {
      for (const JsonView element : (*this)[key].elements()) field.push_back(parse(element));
    }
    return *this;
  }

 private:
  friend class JsonDocument;
  explicit JsonView(const void* value) : value_(value) {}

  const void* value_ = nullptr;  // The JSON library's value, kept out of this header.
};

// A parsed JSON text. Any depth of nesting is safe.
class JsonDocument {
 public:
  explicit JsonDocument(std::string_view text);
  ~JsonDocument();

  // Absent when the text is not JSON.
  JsonView root() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

// The server writes flags in four ways, so a flag is always read by naming one.
inline bool isTrueLiteral(JsonView json) { return json.isTrue(); }
inline bool isNonZero(JsonView json) { return json.asInt() != 0; }
inline bool isOne(JsonView json) { return json.asInt() == 1; }
inline bool isPositive(JsonView json) { return json.asInt() > 0; }
void read(JsonView json, bool& flag) = delete;

template <std::integral Integer>
void read(JsonView json, Integer& number) {
  if (json.isInteger()) number = static_cast<Integer>(json.asInt64());
}

void read(JsonView json, float& number);
void read(JsonView json, std::string& text);
// The members that are strings; of two with one name, the first.
void read(JsonView json, std::map<std::string, std::string>& texts);

template <class Element>
void read(JsonView json, std::vector<Element>& list) {
  for (const JsonView element : json.elements()) read(element, list.emplace_back());
}
