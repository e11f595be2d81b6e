/*
 * Turns an answer into JSON and, for the chosen share, replaces the whole body or spoils its
 * values one by one. Each choice draws from one seeded generator, so the same seed and the same
 * answers in the same order give the same bodies.
 */
#include "LocalServer/web/Garbler.h"

#include <array>
#include <climits>

#include "Engine/core/ValueFormats.h"

namespace server {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

void Garbler::start(uint32_t seed, int percent) {
  chance_.seed(seed);
  percent_ = percent;
}

std::string Garbler::body(const ValueMap& answer) {
  const std::string plain = engine::toJson(Value(answer));
  if (percent_ <= 0 || static_cast<int>(chance_() % 100) >= percent_) return plain;
  switch (chance_() % 12) {
    case 0: return "";
    // The cut may fall anywhere from 0 to the full size, even inside a character.
    case 1: return plain.substr(0, chance_() % (plain.size() + 1));
    case 2: return "<html>502 Bad Gateway</html>";
    case 3: return engine::toJson(anyValue());
    default: break;
  }
  // Both limits are set anew for each answer and shared by the whole recursion below.
  lengthenings_ = 1;
  longTexts_ = 4;
  // The code stays as it was, mostly, so that the rest of the answer is read.
  ValueMap spoilt = spoil(Value(answer)).asMap();
  // In seven of eight cases this also puts back a code that was dropped.
  if (answer.contains("code") && !oneIn(8)) spoilt.insert_or_assign("code", answer.at("code"));
  return engine::toJson(Value(std::move(spoilt)));
}

Value Garbler::spoil(const Value& value) {
  if (value.type() == Value::Type::Map) {
    ValueMap map;
    for (const auto& [key, member] : value.asMap()) {
      if (oneIn(10)) continue;
      map.emplace(key, oneIn(6) ? anyValue() : spoil(member));
    }
    return map;
  }
  if (value.type() == Value::Type::List) {
    ValueList list;
    for (const Value& element : value.asList()) list.push_back(oneIn(8) ? anyValue() : spoil(element));
    if (!list.empty() && lengthenings_ > 0 && oneIn(6)) {
      --lengthenings_;
      // A copy, since push_back may move the elements that a reference would point to.
      const Value copied = list[chance_() % list.size()];
      const size_t copies = oneIn(2) ? 300 : 7;
      for (size_t i = 0; i < copies; ++i) list.push_back(copied);
    }
    if (oneIn(12)) list.clear();
    return list;
  }
  return oneIn(4) ? anyValue() : value;
}

Value Garbler::anyValue() {
  switch (chance_() % 14) {
    case 0: return Value();
    case 1: return Value(chance_() % 2 == 0);
    case 2: return Value(INT32_MAX);
    case 3: return Value(INT32_MIN);
    case 4: return Value(INT64_MAX);
    case 5: return Value(INT64_MIN);
    case 6: return Value(-1);
    case 7: return Value(1e300);
    case 8: return Value("");
    case 9:
      // Once the long texts are used up, a short one takes their place.
      if (longTexts_ <= 0) return Value("够级");
      --longTexts_;
      return Value(std::string(3000, static_cast<char>('a' + chance_() % 26)));
    // The last two bytes are never valid in UTF-8.
    case 10: return Value("够级%s%n\xFF\xFE");
    case 11: return Value(ValueList{});
    case 12: return Value(ValueMap{{"code", Value(0)}});
    default: {
      Value deep(1);
      // Ends as the number 1 inside 200 lists.
      for (int level = 0; level < 200; ++level) deep = Value(ValueList{deep});
      return deep;
    }
  }
}

}  // namespace server
