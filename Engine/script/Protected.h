#pragma once

#include <lua.hpp>

namespace engine::script {

// A script error leaves a C function by a long jump, which runs no destructor on its way. A function that needs C++
// objects that own memory makes them here and hands them to `work`, which runs protected with the object as a light
// userdata at 1 and the function's first argument at 2, and gives its results. Its error is raised again once the
// object is gone.
template <class Owner>
int callWithOwner(lua_State* state, lua_CFunction work) {
  lua_settop(state, 1);
  bool failed = false;
  {
    Owner owner;
    lua_pushcfunction(state, work);
    lua_pushlightuserdata(state, &owner);
    lua_pushvalue(state, 1);
    failed = lua_pcall(state, 2, LUA_MULTRET, 0) != 0;
  }
  if (failed) return lua_error(state);
  return lua_gettop(state) - 1;
}

}  // namespace engine::script
