/*
 * Reads JSON and XML property lists into Value trees and writes such trees as JSON. A parser first
 * builds its own document, which Converter then walks recursively, copying everything out, so the
 * result outlives the document. A parse that fails gives a null value, the same as a JSON null
 * does. readValueFile picks the parser by the first opening bracket in the text.
 */
#include "Engine/core/ValueFormats.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <pugixml.hpp>

#include "Engine/core/Files.h"

namespace engine {
namespace {

constexpr int MaxDepth = 64;

// Builds a value tree from either parser's, giving up beyond MaxDepth.
class Converter {
 public:
  template <class Source>
  static Value convert(const Source& source) {
    Converter converter;
    Value value = converter.from(source, 0);
    return converter.tooDeep_ ? Value() : value;
  }

 private:
  // The root is at depth 0. The first value at depth 65 sets the flag, which stops all further
  // descent and makes convert give up the whole tree.
  bool mayEnter(int depth) { return !(tooDeep_ |= depth > MaxDepth); }

  Value from(const rapidjson::Value& json, int depth) {
    if (!mayEnter(depth)) return {};
    if (json.IsBool()) return json.GetBool();
    // Tested before IsNumber to keep whole numbers exact; those beyond the signed 64-bit range
    // become reals.
    if (json.IsInt64()) return json.GetInt64();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
    if (json.IsArray()) {
      ValueList list;
      for (const auto& item : json.GetArray()) list.push_back(from(item, depth + 1));
      return list;
    }
    if (json.IsObject()) {
      ValueMap map;
      for (const auto& member : json.GetObject()) map.emplace(member.name.GetString(), from(member.value, depth + 1));
      return map;
    }
    return {};
  }

  Value from(pugi::xml_node node, int depth) {
    if (!mayEnter(depth)) return {};
    const std::string_view kind = node.name();
    if (kind == "true" || kind == "false") return kind == "true";
    if (kind == "integer") return node.text().as_llong();
    if (kind == "real") return node.text().as_double();
    if (kind == "string" || kind == "data" || kind == "date") return node.text().get();
    if (kind == "array") {
      ValueList list;
      for (pugi::xml_node item : node.children()) list.push_back(from(item, depth + 1));
      return list;
    }
    if (kind == "dict") {
      ValueMap map;
      // A key's value is the element after it. A key without one gets a null value, and of equal
      // keys the first is kept.
      for (pugi::xml_node key : node.children("key"))
        map.emplace(key.text().get(), from(key.next_sibling(), depth + 1));
      return map;
    }
    return {};
  }

  bool tooDeep_ = false;
};

void write(rapidjson::Writer<rapidjson::StringBuffer>& out, const Value& value) {
  switch (value.type()) {
    case Value::Type::Null: out.Null(); break;
    case Value::Type::Bool: out.Bool(value.asBool()); break;
    case Value::Type::Integer: out.Int64(value.asInt64()); break;
    // JSON has no NaN or infinity, and the writer would emit nothing for them, leaving the text
    // broken.
    case Value::Type::Real: out.Double(std::isfinite(value.asDouble()) ? value.asDouble() : 0); break;
    case Value::Type::Text: {
      const std::string text = value.asString();
      out.String(text.data(), text.size());
      break;
    }
    case Value::Type::List:
      out.StartArray();
      for (const Value& item : value.asList()) write(out, item);
      out.EndArray();
      break;
    case Value::Type::Map:
      out.StartObject();
      for (const auto& [key, item] : value.asMap()) {
        out.Key(key.data(), key.size());
        write(out, item);
      }
      out.EndObject();
      break;
  }
}

}  // namespace

Value parseJson(std::string_view text) {
  rapidjson::Document document;
  // Parses without recursion, since MaxDepth is checked only afterwards and deep input could
  // exhaust the call stack here.
  document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
  return document.HasParseError() ? Value() : Converter::convert<rapidjson::Value>(document);
}

Value parsePropertyList(std::string_view xml) {
  pugi::xml_document document;
  // The extra flag keeps whitespace that is an element's whole content, as in a string of one
  // space, while indentation between a key and its value still makes no node.
  if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
  return Converter::convert(document.child("plist").first_child());
}

Value readValueFile(const std::string& path) {
  const std::string text = files::read(path).value_or("");
  const size_t start = text.find_first_of("<{[");
  if (start == std::string::npos) return {};
  return text[start] == '<' ? parsePropertyList(text) : parseJson(text);
}

std::string toJson(const Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  write(writer, value);
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace engine
