#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <lua.hpp>

#include <cmath>
#include <cstdlib>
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

// The reader's own memory, a stack of what is open and the text of the string being read, counts against the
// state's allowance as it grows.
struct CountedAllocator {
  void* Malloc(size_t size) {
    if (state) ScriptEngine::holdOutside(state, size);
    return size ? std::malloc(size) : nullptr;
  }
  void* Realloc(void* block, size_t, size_t newSize) {
    if (state) ScriptEngine::holdOutside(state, newSize);
    if (newSize == 0) {
      std::free(block);
      return nullptr;
    }
    return std::realloc(block, newSize);
  }
  static void Free(void* block) { std::free(block); }
  lua_State* state = nullptr;
};

// Builds the value straight in the state as the text is read, so that all it takes is counted as a script's own.
// Each open table lies on the stack, an object's key above it while its value is read.
struct Building : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Building> {
  explicit Building(lua_State* state) : state(state) {}

  bool Null() { return begin() && (lua_pushnil(state), place()); }
  bool Bool(bool value) { return begin() && (lua_pushboolean(state, value), place()); }
  bool Int(int value) { return number(value); }
  bool Uint(unsigned value) { return number(value); }
  bool Int64(int64_t value) { return number(static_cast<double>(value)); }
  bool Uint64(uint64_t value) { return number(static_cast<double>(value)); }
  bool Double(double value) { return number(value); }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return begin() && (lua_pushlstring(state, text, length), place());
  }
  bool StartObject() { return open(false); }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    lua_pushlstring(state, text, length);
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool StartArray() { return open(true); }
  bool EndArray(rapidjson::SizeType) { return close(); }

  bool begin() {
    tooDeep = depth > MaxDepth;
    return !tooDeep;
  }
  bool number(double value) { return begin() && (lua_pushnumber(state, value), place()); }
  bool open(bool array) {
    if (!begin()) return false;
    luaL_checkstack(state, 4, "json.decode");
    lua_newtable(state);
    next[depth++] = array ? 1 : 0;
    return true;
  }
  bool close() {
    --depth;
    return place();
  }
  // The value on top goes into the table that encloses it.
  bool place() {
    if (depth == 0) return true;
    if (next[depth - 1] > 0)
      lua_rawseti(state, -2, next[depth - 1]++);
    else
      lua_rawset(state, -3);
    return true;
  }

  lua_State* state;
  int depth = 0;
  bool tooDeep = false;
  // For each open table, the index of an array's next item, or 0 for an object.
  int next[MaxDepth + 1] = {};
};

using Reader = rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, CountedAllocator>;

// What decode() hands to the protected call that reads the text (see Protected.h). A refused allocation leaves the
// reader's functions by a long jump; what they hold lies in the reader, which is destroyed here.
struct Decoding {
  CountedAllocator allocator;
  Reader reader{&allocator};
};

// Called protected, with the decoding as a light userdata and the text; gives the value, or nil and why not.
int read(lua_State* state) {
  auto& decoding = *static_cast<Decoding*>(lua_touserdata(state, 1));
  decoding.allocator.state = state;
  size_t length = 0;
  const char* text = lua_tolstring(state, 2, &length);
  rapidjson::MemoryStream bytes(text, length);
  rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
  Building building(state);
  if (decoding.reader.Parse<rapidjson::kParseIterativeFlag>(input, building)) return 1;
  lua_settop(state, 2);
  lua_pushnil(state);
  lua_pushstring(state, building.tooDeep ? "nested too deeply"
                                         : rapidjson::GetParseError_En(decoding.reader.GetParseErrorCode()));
  return 2;
}

int decode(lua_State* state) {
  size_t length = 0;
  luaL_checklstring(state, 1, &length);
  ScriptEngine::count(state, length / BytesPerScanStep + 1);
  return callWithOwner<Decoding>(state, read);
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
