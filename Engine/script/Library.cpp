#include "Engine/script/Library.h"

#include <lua.hpp>

#include <algorithm>
#include <string_view>

#include "Engine/script/ScriptEngine.h"

namespace engine::script {

namespace {

// A comparison of sort costs about what an order function of a few instructions does.
constexpr uint64_t StepsPerComparison = 4;
constexpr uint64_t StepsBetweenCounts = 1024;

// Calls Lua's own function, the closure's upvalue, with the arguments as they stand.
int callLuas(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

void wrap(lua_State* state, const char* table, const char* name, lua_CFunction counted) {
  lua_getglobal(state, table);
  lua_getfield(state, -1, name);
  lua_pushcclosure(state, counted, 1);
  lua_setfield(state, -2, name);
  lua_pop(state, 1);
}

void replace(lua_State* state, const char* table, const char* name, lua_CFunction own) {
  lua_getglobal(state, table);
  lua_pushcfunction(state, own);
  lua_setfield(state, -2, name);
  lua_pop(state, 1);
}

// Counts as it goes, a batch at a time.
struct Steps {
  explicit Steps(lua_State* state) : state(state) {}
  void operator++() {
    if (++count == StepsBetweenCounts) finish();
  }
  void finish() {
    ScriptEngine::count(state, count);
    count = 0;
  }
  lua_State* state;
  uint64_t count = 0;
};

size_t textLength(lua_State* state, int index) {
  size_t length = 0;
  if (lua_type(state, index) == LUA_TSTRING) lua_tolstring(state, index, &length);
  return length;
}

// Lua's string.rep adds the text once a time, even an empty one. This one doubles it, by joins whose copying the
// allocator counts.
int repeat(lua_State* state) {
  size_t length = 0;
  luaL_checklstring(state, 1, &length);
  int times = luaL_checkint(state, 2);
  lua_settop(state, 1);
  lua_pushliteral(state, "");
  if (length == 0 || times <= 0) return 1;
  for (;;) {  // The piece at 1 is the text repeated 2^k times; the result at 2 holds the bits of `times` below k.
    if (times & 1) {
      lua_pushvalue(state, 2);
      lua_pushvalue(state, 1);
      lua_concat(state, 2);
      lua_replace(state, 2);
    }
    times >>= 1;
    if (times == 0) return 1;
    lua_pushvalue(state, 1);
    lua_pushvalue(state, 1);
    lua_concat(state, 2);
    lua_replace(state, 1);
  }
}

void addField(lua_State* state, luaL_Buffer& out, int i) {
  lua_rawgeti(state, 1, i);
  if (!lua_isstring(state, -1))
    luaL_error(state, "invalid value (%s) at index %d in table for 'concat'", luaL_typename(state, -1), i);
  luaL_addvalue(&out);
}

int concat(lua_State* state) {
  size_t separatorLength = 0;
  const char* separator = luaL_optlstring(state, 2, "", &separatorLength);
  luaL_checktype(state, 1, LUA_TTABLE);
  int i = luaL_optint(state, 3, 1);
  const int last = luaL_opt(state, luaL_checkint, 4, static_cast<int>(lua_objlen(state, 1)));
  luaL_Buffer out;
  luaL_buffinit(state, &out);
  Steps steps(state);
  for (; i < last; ++i) {
    addField(state, out, i);
    luaL_addlstring(&out, separator, separatorLength);
    ++steps;
  }
  if (i == last) addField(state, out, i);
  steps.finish();
  luaL_pushresult(&out);
  return 1;
}

// table.insert and table.remove at a position move what lies after it.
int insert(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  if (lua_gettop(state) >= 3) ScriptEngine::count(state, lua_objlen(state, 1));
  return callLuas(state);
}

int remove(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  if (lua_gettop(state) >= 2) ScriptEngine::count(state, lua_objlen(state, 1));
  return callLuas(state);
}

// Sort's order when the script gives none, counted: a text is compared up to its length.
int countedLess(lua_State* state) {
  ScriptEngine::count(state, StepsPerComparison + std::min(textLength(state, 1), textLength(state, 2)) / BytesPerStep);
  lua_pushboolean(state, lua_lessthan(state, 1, 2));
  return 1;
}

// An order function of the library's, which no instruction counts.
int countedOrder(lua_State* state) {
  ScriptEngine::count(state, StepsPerComparison);
  lua_settop(state, 2);
  return callLuas(state);
}

int sort(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  if (lua_isnoneornil(state, 2)) {
    lua_settop(state, 1);
    lua_pushcfunction(state, countedLess);
  } else if (lua_iscfunction(state, 2)) {
    lua_settop(state, 2);
    lua_pushcclosure(state, countedOrder, 1);
  }
  lua_settop(state, 2);
  callLuas(state);
  return 0;
}

int maxn(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  lua_Number most = 0;
  Steps steps(state);
  lua_pushnil(state);
  while (lua_next(state, 1)) {
    lua_pop(state, 1);
    if (lua_type(state, -1) == LUA_TNUMBER) most = std::max(most, lua_tonumber(state, -1));
    ++steps;
  }
  steps.finish();
  lua_pushnumber(state, most);
  return 1;
}

int foreachi(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  const int count = static_cast<int>(lua_objlen(state, 1));
  luaL_checktype(state, 2, LUA_TFUNCTION);
  for (int i = 1; i <= count; ++i) {
    ScriptEngine::count(state, 1);
    lua_pushvalue(state, 2);
    lua_pushinteger(state, i);
    lua_rawgeti(state, 1, i);
    lua_call(state, 2, 1);
    if (!lua_isnil(state, -1)) return 1;
    lua_pop(state, 1);
  }
  return 0;
}

int foreach(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  luaL_checktype(state, 2, LUA_TFUNCTION);
  lua_pushnil(state);
  while (lua_next(state, 1)) {
    ScriptEngine::count(state, 1);
    lua_pushvalue(state, 2);
    lua_pushvalue(state, -3);
    lua_pushvalue(state, -3);
    lua_call(state, 2, 1);
    if (!lua_isnil(state, -1)) return 1;
    lua_pop(state, 2);
  }
  return 0;
}

// os.date formats each '%' of its format with the C library, even those that write nothing.
int date(lua_State* state) {
  ScriptEngine::count(state, textLength(state, 1));
  return callLuas(state);
}

// A number read from a text is read to the text's end.
int toNumber(lua_State* state) {
  ScriptEngine::count(state, textLength(state, 1) / BytesPerScanStep + 1);
  return callLuas(state);
}

// A collection walks all that the state holds. The collector's pace stays Lua's own: a script that sets it would have
// each allocation collect everything.
int collect(lua_State* state) {
  const char* option = luaL_optstring(state, 1, "collect");
  const std::string_view what = option;
  if (what == "setpause" || what == "setstepmul") return luaL_error(state, "the collector's pace is not the script's");
  if (what == "collect" || what == "step")
    ScriptEngine::count(state, static_cast<uint64_t>(lua_gc(state, LUA_GCCOUNT, 0)) * 1024 / BytesPerStep);
  return callLuas(state);
}

}  // namespace

void openCountedLibrary(lua_State* state) {
  openPatterns(state);
  replace(state, LUA_STRLIBNAME, "rep", repeat);
  replace(state, LUA_TABLIBNAME, "concat", concat);
  wrap(state, LUA_TABLIBNAME, "insert", insert);
  wrap(state, LUA_TABLIBNAME, "remove", remove);
  wrap(state, LUA_TABLIBNAME, "sort", sort);
  replace(state, LUA_TABLIBNAME, "maxn", maxn);
  replace(state, LUA_TABLIBNAME, "foreach", foreach);
  replace(state, LUA_TABLIBNAME, "foreachi", foreachi);
  wrap(state, LUA_OSLIBNAME, "date", date);
  lua_getglobal(state, "_G");
  lua_getfield(state, -1, "tonumber");
  lua_pushcclosure(state, toNumber, 1);
  lua_setfield(state, -2, "tonumber");
  lua_getfield(state, -1, "collectgarbage");
  lua_pushcclosure(state, collect, 1);
  lua_setfield(state, -2, "collectgarbage");
  lua_pop(state, 1);
}

}  // namespace engine::script
