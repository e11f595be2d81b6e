#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <lua.hpp>

#include <cmath>
#include <string>

#include "Engine/script/DataModules.h"
#include "Engine/script/Library.h"
#include "Engine/script/Objects.h"
#include "Engine/script/Protected.h"
#include "Engine/script/ScriptEngine.h"

namespace engine::script {

namespace {

constexpr int MaxDepth = 64;
// Writing a value costs about so many instructions; a table that holds one table many times is written as often.
constexpr uint64_t StepsPerValue = 32;
constexpr uint64_t ValuesBetweenCounts = 256;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// What encode() hands to the protected call that walks the value (see Protected.h).
struct Encoding {
  rapidjson::StringBuffer buffer;
  Writer out{buffer};
  // The stack indexes of the tables that enclose the one being written, outermost first.
  int enclosing[MaxDepth + 1] = {};
  uint64_t values = 0;
};

// The text grows outside the state, and counts against its allowance of memory as it does.
void tally(lua_State* state, Encoding& encoding, size_t length = 0) {
  ScriptEngine::holdOutside(state, encoding.buffer.stack_.GetCapacity() + length);
  if (++encoding.values % ValuesBetweenCounts == 0) ScriptEngine::count(state, ValuesBetweenCounts * StepsPerValue);
  if (length >= BytesPerStep) ScriptEngine::count(state, length / BytesPerStep);
}

// 0 when the table is not a list, else its length.
size_t listLength(lua_State* state, int index) {
  size_t count = 0;
  lua_pushnil(state);
  while (lua_next(state, index)) {
    lua_pop(state, 1);
    if (lua_type(state, -1) != LUA_TNUMBER) {
      lua_pop(state, 1);
      return 0;
    }
    ++count;
  }
  return count == lua_objlen(state, index) ? count : 0;
}

void write(lua_State* state, int index, Encoding& encoding, int depth);

void writeTable(lua_State* state, int index, Encoding& encoding, int depth) {
  if (depth > MaxDepth) luaL_error(state, "json.encode: nested too deeply");
  // A key, a value and a copy of the key for each table being walked, and a little for the calls below.
  if (!lua_checkstack(state, 8)) luaL_error(state, "json.encode: nested too deeply");
  for (int outer = 0; outer < depth; ++outer) {
    if (lua_rawequal(state, encoding.enclosing[outer], index))
      luaL_error(state, "json.encode: a table that holds itself");
  }
  encoding.enclosing[depth] = index;
  Writer& out = encoding.out;
  if (const size_t length = listLength(state, index)) {
    out.StartArray();
    for (size_t i = 1; i <= length; ++i) {
      lua_rawgeti(state, index, static_cast<int>(i));
      write(state, lua_gettop(state), encoding, depth + 1);
      lua_pop(state, 1);
    }
    out.EndArray();
    return;
  }
  out.StartObject();
  lua_pushnil(state);
  while (lua_next(state, index)) {
    lua_pushvalue(state, -2);  // tostring on a copy leaves the key that lua_next walks alone.
    size_t length = 0;
    const char* key = lua_tolstring(state, -1, &length);
    if (!key) luaL_error(state, "json.encode: a key that is not a text or a number");
    out.Key(key, static_cast<rapidjson::SizeType>(length));
    lua_pop(state, 1);
    write(state, lua_gettop(state), encoding, depth + 1);
    lua_pop(state, 1);
  }
  out.EndObject();
}

void write(lua_State* state, int index, Encoding& encoding, int depth) {
  Writer& out = encoding.out;
  tally(state, encoding, lua_type(state, index) == LUA_TSTRING ? lua_objlen(state, index) : 0);
  switch (lua_type(state, index)) {
    case LUA_TNIL: out.Null(); break;
    case LUA_TBOOLEAN: out.Bool(lua_toboolean(state, index)); break;
    case LUA_TNUMBER: {
      const double number = lua_tonumber(state, index);
      if (!std::isfinite(number)) luaL_error(state, "json.encode: a number that is not finite");
      if (number == std::floor(number) && std::fabs(number) < 9.0e15)
        out.Int64(static_cast<int64_t>(number));
      else
        out.Double(number);
      break;
    }
    case LUA_TSTRING: {
      size_t length = 0;
      const char* text = lua_tolstring(state, index, &length);
      out.String(text, static_cast<rapidjson::SizeType>(length));
      break;
    }
    case LUA_TTABLE: writeTable(state, index, encoding, depth); break;
    default: luaL_error(state, "json.encode: cannot encode a %s", luaL_typename(state, index));
  }
}

// Called protected, with the encoding as a light userdata and the value to encode; gives the text.
int walk(lua_State* state) {
  auto& encoding = *static_cast<Encoding*>(lua_touserdata(state, 1));
  write(state, 2, encoding, 0);
  ScriptEngine::holdOutside(state, encoding.buffer.stack_.GetCapacity() + encoding.buffer.GetSize());
  lua_pushlstring(state, encoding.buffer.GetString(), encoding.buffer.GetSize());
  return 1;
}

int encode(lua_State* state) {
  luaL_checkany(state, 1);
  return callWithOwner<Encoding>(state, walk);
}

void push(lua_State* state, const rapidjson::Value& value) {
  luaL_checkstack(state, 4, "json.decode");
  if (value.IsNull()) {
    lua_pushnil(state);
  } else if (value.IsBool()) {
    lua_pushboolean(state, value.GetBool());
  } else if (value.IsNumber()) {
    lua_pushnumber(state, value.GetDouble());
  } else if (value.IsString()) {
    lua_pushlstring(state, value.GetString(), value.GetStringLength());
  } else if (value.IsArray()) {
    lua_createtable(state, static_cast<int>(value.Size()), 0);
    int i = 0;
    for (const auto& item : value.GetArray()) {
      push(state, item);
      lua_rawseti(state, -2, ++i);
    }
  } else {
    lua_createtable(state, 0, static_cast<int>(value.MemberCount()));
    for (const auto& member : value.GetObject()) {
      lua_pushlstring(state, member.name.GetString(), member.name.GetStringLength());
      push(state, member.value);
      lua_rawset(state, -3);
    }
  }
}

bool tooDeep(const rapidjson::Value& value, int depth) {
  if (depth > MaxDepth) return true;
  if (value.IsArray()) {
    for (const auto& item : value.GetArray())
      if (tooDeep(item, depth + 1)) return true;
  } else if (value.IsObject()) {
    for (const auto& member : value.GetObject())
      if (tooDeep(member.value, depth + 1)) return true;
  }
  return false;
}

int decode(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  ScriptEngine::count(state, length / BytesPerScanStep + 1);
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(text, length);
  if (document.HasParseError() || tooDeep(document, 0)) {
    lua_pushnil(state);
    lua_pushstring(
        state, document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError()) : "nested too deeply");
    return 2;
  }
  push(state, document);
  return 1;
}

const luaL_Reg Functions[] = {{"encode", encode}, {"decode", decode}, {nullptr, nullptr}};

int openModule(lua_State* state) {
  lua_newtable(state);
  luaL_register(state, nullptr, Functions);
  return 1;
}

}  // namespace

void openJsonModule(lua_State* state) { preload(state, "json", openModule); }

}  // namespace engine::script
