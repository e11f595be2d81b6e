#include "web/JsonView.h"

#include <rapidjson/document.h>

namespace {

const rapidjson::Value& valueAt(const void* place) {
  static const rapidjson::Value absent;
  return place ? *static_cast<const rapidjson::Value*>(place) : absent;
}

std::string_view textOf(const rapidjson::Value& string) { return {string.GetString(), string.GetStringLength()}; }

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
  if (!isObject()) return {};
  for (const auto& member : valueAt(value_).GetObject()) {
    if (textOf(member.name) == key) return JsonView(&member.value);
  }
  return {};
}

bool JsonView::isNull() const { return valueAt(value_).IsNull(); }
bool JsonView::isTrue() const { return valueAt(value_).IsTrue(); }
bool JsonView::isInteger() const { return valueAt(value_).IsInt64() || valueAt(value_).IsUint64(); }
bool JsonView::isString() const { return valueAt(value_).IsString(); }
bool JsonView::isArray() const { return valueAt(value_).IsArray(); }
bool JsonView::isObject() const { return valueAt(value_).IsObject(); }

int64_t JsonView::asInt64() const {
  const rapidjson::Value& value = valueAt(value_);
  if (value.IsInt64()) return value.GetInt64();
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

struct JsonDocument::Tree : rapidjson::Document {};

JsonDocument::JsonDocument(std::string_view text) : tree_(std::make_unique<Tree>()) {
  tree_->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
}

JsonDocument::~JsonDocument() = default;

JsonView JsonDocument::root() const {
  const rapidjson::Value* root = tree_.get();
  return JsonView(tree_->HasParseError() ? nullptr : root);
}

void read(JsonView json, float& number) { number = json.asFloat(); }

void read(JsonView json, std::string& text) {
  if (json.isString()) text = json.asString();
}

void read(JsonView json, std::map<std::string, std::string>& texts) {
  for (const auto& [name, value] : json.members()) {
    if (value.isString()) texts.emplace(name, value.asString());
  }
}
