/*
 * Reaches into the scripts' Lua state from C++: it calls global functions with arguments given as
 * text plus a type name, and reads global variables back as text. Calls go through callGlobal,
 * which puts the function on the stack, lets pushVal add the arguments and hands both to the
 * engine. The readers may first run a file, then look up the global. They share the engine's one
 * state, so each path pops what it pushed.
 */
#include <lua.hpp>

#include <cstdlib>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/script/ScriptEngine.h"
#include "hall/attached/LuaHelper.h"

namespace luahelper {

namespace {

engine::script::ScriptEngine& scripts() { return engine::script::ScriptEngine::shared(); }

// Reads the digits at the start, as strtoull would, without its sign and blanks.
double unsignedCount(const std::string& text) {
  uint64_t count = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    count = count * 10 + static_cast<uint64_t>(c - '0');
  }
  return static_cast<double>(count);
}

// The global's value as text when it is one, else "".
std::string textAt(lua_State* state, int index) {
  // The type is tested first because lua_tolstring would accept a number too and turn it into text
  // in place. The length keeps zero bytes inside the text.
  if (lua_type(state, index) != LUA_TSTRING) return {};
  size_t length = 0;
  const char* text = lua_tolstring(state, index, &length);
  return {text, length};
}

}  // namespace

int GetLuaDataHelper::pushVal(lua_State* state, const Texts& values, const Texts& types) {
  if (values.empty() || values.size() != types.size()) return 0;
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string& value = values[i];
    const std::string& type = types[i];
    if (type == "string")
      lua_pushlstring(state, value.data(), value.size());
    else if (type == "int")
      lua_pushnumber(state, std::strtol(value.c_str(), nullptr, 10));
    else if (type == "llu")
      lua_pushnumber(state, unsignedCount(value));
    else if (type == "bool")
      lua_pushboolean(state, value == "true");
    else
      lua_pushnil(state);
  }
  return static_cast<int>(values.size());
}

bool GetLuaDataHelper::callGlobal(const std::string& name, const Texts& values, const Texts& types, int results) {
  lua_State* state = scripts().state();
  lua_getglobal(state, name.c_str());
  // A missing global arrives as nil and also has to be popped here.
  if (!lua_isfunction(state, -1)) {
    engine::log::warning("[LUA ERROR] name '%s' does not represent a Lua function", name.c_str());
    lua_pop(state, 1);
    return false;
  }
  // The function must lie below its arguments, so it is pushed before pushVal runs. On true with
  // one result asked for, that result is left on top for the caller to pop.
  return scripts().call(pushVal(state, values, types), results);
}

void GetLuaDataHelper::CallLuaFuncPar(const std::string& name, const Texts& values, const Texts& types) {
  callGlobal(name, values, types, 0);
}

std::string GetLuaDataHelper::CallLuaFuncParReturn(const std::string& name, const Texts& values, const Texts& types) {
  if (!callGlobal(name, values, types, 1)) return {};
  lua_State* state = scripts().state();
  std::string result = textAt(state, -1);
  lua_pop(state, 1);
  return result;
}

std::string GetLuaDataHelper::GetFileFullPath(const std::string& file) {
  const std::string full = engine::files::find(file);
  // "/a/b/main.lua" adds "/a/b"; a name without a slash adds no folder.
  if (const size_t slash = full.rfind('/'); slash != std::string::npos)
    scripts().addModuleFolder(full.substr(0, slash));
  return full;
}

bool GetLuaDataHelper::runFirst(const std::string& file) { return file.empty() || scripts().executeFile(file) == 0; }

std::string GetLuaDataHelper::GetLuaVarString(const std::string& file, const std::string& name) {
  if (!runFirst(file)) return {};
  lua_State* state = scripts().state();
  lua_getglobal(state, name.c_str());
  std::string result = textAt(state, -1);
  lua_pop(state, 1);
  return result;
}

std::string GetLuaDataHelper::GetLuaVarOneOfTable(const std::string& file, const std::string& table,
                                                  const std::string& key) {
  if (!runFirst(file)) return {};
  lua_State* state = scripts().state();
  lua_getglobal(state, table.c_str());
  std::string result;
  // Indexing a nil global would raise a script error, so the field is read only from a table.
  if (lua_istable(state, -1)) {
    lua_getfield(state, -1, key.c_str());
    result = textAt(state, -1);
    lua_pop(state, 1);
  }
  lua_pop(state, 1);
  return result;
}

// A table {a = "x", on = true} gives "a:x\t" and "on:\t" in no fixed order, as a value that is
// neither text nor number has no text form.
std::string GetLuaDataHelper::GetLuaVarTable(const std::string& file, const std::string& table) {
  if (!runFirst(file)) return {};
  lua_State* state = scripts().state();
  lua_getglobal(state, table.c_str());
  std::string result;
  if (lua_istable(state, -1)) {
    lua_pushnil(state);
    while (lua_next(state, -2)) {
      // Copies, so that turning a number into text leaves the key that lua_next walks alone.
      lua_pushvalue(state, -2);
      lua_pushvalue(state, -2);
      const char* key = lua_tostring(state, -2);
      const char* value = lua_tostring(state, -1);
      result += std::string(key ? key : "") + ":" + (value ? value : "") + "\t";
      // Drops both copies and the value but leaves the key, from which lua_next goes on. At the
      // end lua_next takes the key itself, and only the table remains to pop.
      lua_pop(state, 3);
    }
  }
  lua_pop(state, 1);
  return result;
}

}  // namespace luahelper
