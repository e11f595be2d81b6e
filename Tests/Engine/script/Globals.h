#pragma once

#include <lua.hpp>

#include <string>

// A global of the script state as text, as the script's tostring() gives it.
inline std::string globalText(lua_State* state, const char* name) {
  lua_getglobal(state, "tostring");
  lua_getglobal(state, name);
  lua_call(state, 1, 1);
  std::string text = lua_tostring(state, -1);
  lua_pop(state, 1);
  return text;
}
