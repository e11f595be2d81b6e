/*
 * Reads and rewrites JSON through rapidjson while keeping that library out of the header. A
 * JsonDocument owns the tree and its views are bare pointers into it, with a null pointer for an
 * absent place. Each accessor goes through valueAt(), which turns that null into a shared JSON
 * null, so a lookup can be chained through missing members without a check at each step.
 * ReplacingWriter walks the same tree to write it back as text.
 */
#include "web/JsonView.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

constexpr int MaxWrittenDepth = 64;

const rapidjson::Value& valueAt(const void* place) {
  static const rapidjson::Value absent;
  return place ? *static_cast<const rapidjson::Value*>(place) : absent;
}

std::string_view textOf(const rapidjson::Value& string) { return {string.GetString(), string.GetStringLength()}; }

}  // namespace

// A linear search that stops at the first match: "a" in {"a":1,"a":2} gives 1.
JsonView JsonView::operator[](std::string_view key) const {
  if (!isObject()) return {};
  for (const auto& member : valueAt(value_).GetObject()) {
    if (textOf(member.name) == key) return JsonView(&member.value);
  }
  return {};
}

bool JsonView::isNull() const { return valueAt(value_).IsNull(); }
bool JsonView::isTrue() const { return valueAt(value_).IsTrue(); }
// Both tests are needed, as rapidjson reports a number above the signed 64-bit range as Uint64
// only. A number written as 1.0 is a double and fails both.
bool JsonView::isInteger() const { return valueAt(value_).IsInt64() || valueAt(value_).IsUint64(); }
bool JsonView::isString() const { return valueAt(value_).IsString(); }
bool JsonView::isArray() const { return valueAt(value_).IsArray(); }
bool JsonView::isObject() const { return valueAt(value_).IsObject(); }

int64_t JsonView::asInt64() const {
  const rapidjson::Value& value = valueAt(value_);
  if (value.IsInt64()) return value.GetInt64();
  // The largest unsigned value, 2^64-1, comes out as -1.
  return value.IsUint64() ? static_cast<int64_t>(value.GetUint64()) : 0;
}

float JsonView::asFloat() const { return valueAt(value_).IsNumber() ? valueAt(value_).GetFloat() : 0; }

std::string JsonView::asString() const { return isString() ? std::string(textOf(valueAt(value_))) : std::string(); }

std::vector<JsonView> JsonView::elements() const {
  std::vector<JsonView> elements;
  if (!isArray()) return elements;
  for (const rapidjson::Value& element : valueAt(value_).GetArray()) elements.push_back(JsonView(&element));
  return elements;
}

std::vector<JsonView> JsonView::objects() const {
  std::vector<JsonView> objects = elements();
  std::erase_if(objects, [](JsonView element) { return !element.isObject(); });
  return objects;
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
  std::vector<std::pair<std::string, JsonView>> members;
  if (!isObject()) return members;
  for (const auto& member : valueAt(value_).GetObject())
    members.emplace_back(textOf(member.name), JsonView(&member.value));
  return members;
}

namespace {

// Writes one value as JSON text, asking `replace_` about each object member on the way down. It
// keeps a reference to the callback, so it must not outlive the call that passed it.
class ReplacingWriter {
 public:
  explicit ReplacingWriter(const JsonView::Replacement& replace) : replace_(replace) {}

  std::optional<std::string> write(const rapidjson::Value& value) {
    if (!write(value, 0)) return std::nullopt;
    return std::string(buffer_.GetString(), buffer_.GetSize());
  }

 private:
  bool write(const rapidjson::Value& value, int depth) {
    // The parser accepts any depth, so this recursion needs a bound of its own. The outermost
    // value is at depth 0, and a value at depth 65 makes the whole write fail.
    if (depth > MaxWrittenDepth) return false;
    if (value.IsObject()) {
      out_.StartObject();
      for (const auto& member : value.GetObject()) {
        const std::string_view name = textOf(member.name);
        out_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        // A replaced member is not descended into, so an object or array under its name vanishes
        // whole behind the text.
        if (const std::optional<std::string_view> text = replace_(name, holders_)) {
          out_.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
          continue;
        }
        // Only member names are pushed, not array positions: in {"a":[{"id":1}]} the callback
        // hears "id" with the single holder "a".
        holders_.push_back(name);
        const bool written = write(member.value, depth + 1);
        holders_.pop_back();
        if (!written) return false;
      }
      return out_.EndObject();
    }
    if (value.IsArray()) {
      out_.StartArray();
      for (const rapidjson::Value& element : value.GetArray()) {
        if (!write(element, depth + 1)) return false;
      }
      return out_.EndArray();
    }
    // Texts, numbers, flags and null as they are: the parser makes no double that the writer refuses.
    value.Accept(out_);
    return true;
  }

  const JsonView::Replacement& replace_;
  std::vector<std::string_view> holders_;
  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> out_{buffer_};
};

}  // namespace

// An absent place gives nothing, whereas a JSON null that is present gives the text "null".
std::optional<std::string> JsonView::toJson(const Replacement& replace) const {
  if (!value_) return std::nullopt;
  return ReplacingWriter(replace).write(valueAt(value_));
}

struct JsonDocument::Tree : rapidjson::Document {};

JsonDocument::JsonDocument(std::string_view text) : tree_(std::make_unique<Tree>()) {
  // The iterative parser keeps its state on the heap instead of recursing, so deep nesting cannot
  // exhaust the call stack.
  tree_->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
}

JsonDocument::~JsonDocument() = default;

JsonView JsonDocument::root() const {
  // Converted to the base type before it becomes a void pointer, because valueAt() casts it back
  // to exactly that type.
  const rapidjson::Value* root = tree_.get();
  return JsonView(tree_->HasParseError() ? nullptr : root);
}

// Unlike the integer and text overloads, this one overwrites the field with 0 when the member is
// absent.
void read(JsonView json, float& number) { number = json.asFloat(); }

void read(JsonView json, std::string& text) {
  if (json.isString()) text = json.asString();
}

void read(JsonView json, std::map<std::string, std::string>& texts) {
  for (const auto& [name, value] : json.members()) {
    // emplace() leaves an existing name alone, so the first of two duplicates wins, and so does an
    // entry that the map held before the call.
    if (value.isString()) texts.emplace(name, value.asString());
  }
}
