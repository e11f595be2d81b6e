/*
 * Ties counted engine objects and Lua values together in both directions. pushObject wraps an
 * object in a userdata whose metatable defineClass must have registered first; toRef unwraps it
 * again, and the userdata's __gc gives the reference back. ScriptFunction goes the other way and
 * keeps a Lua function in the registry for later calls. A shared generation number, raised by
 * forgetScriptFunctions, tells the kept functions that their state is gone.
 */
#include "Engine/script/Objects.h"

#include <lua.hpp>

namespace engine::script {

namespace {

constexpr const char* ObjectMark = "__engine_object";

struct Box {
  Ref* object;
};

std::string metatableName(const char* className) { return std::string("engine.") + className; }

int collect(lua_State* state) {
  auto* box = static_cast<Box*>(lua_touserdata(state, 1));
  // Emptied before the release, so a second run finds null and releases nothing.
  if (box && box->object) std::exchange(box->object, nullptr)->release();
  return 0;
}

int equal(lua_State* state) {
  // pushObject makes a fresh userdata each time, so equality has to look at the object inside.
  lua_pushboolean(state, toRef(state, 1) == toRef(state, 2));
  return 1;
}

// Closing the state drops every kept function; each holder notices by its generation.
int generation = 0;

}  // namespace

void defineClass(lua_State* state, const char* name, const char* base, const luaL_Reg* methods) {
  luaL_newmetatable(state, metatableName(name).c_str());
  lua_pushboolean(state, 1);
  lua_setfield(state, -2, ObjectMark);
  lua_pushcfunction(state, collect);
  lua_setfield(state, -2, "__gc");
  lua_pushcfunction(state, equal);
  lua_setfield(state, -2, "__eq");
  // Out of the scripts' reach: a __gc of theirs would run where Lua counts no instruction.
  lua_pushboolean(state, 0);
  lua_setfield(state, -2, "__metatable");
  lua_newtable(state);  // The methods.
  if (methods) luaL_register(state, nullptr, methods);
  // The base must be defined already: its method table becomes the fallback of this one.
  if (base) {
    lua_newtable(state);
    luaL_getmetatable(state, metatableName(base).c_str());
    lua_getfield(state, -1, "__index");
    lua_setfield(state, -3, "__index");
    lua_pop(state, 1);
    lua_setmetatable(state, -2);
  }
  lua_setfield(state, -2, "__index");
  lua_pop(state, 1);
}

void pushObject(lua_State* state, Ref* object, const char* className) {
  if (!object) {
    lua_pushnil(state);
    return;
  }
  auto* box = static_cast<Box*>(lua_newuserdata(state, sizeof(Box)));
  box->object = object;
  object->retain();
  luaL_getmetatable(state, metatableName(className).c_str());
  lua_setmetatable(state, -2);
}

Ref* toRef(lua_State* state, int index) {
  auto* box = static_cast<Box*>(lua_touserdata(state, index));
  // A userdata without the mark yields null; box->object is read only once the mark is seen.
  if (!box || !lua_getmetatable(state, index)) return nullptr;
  lua_getfield(state, -1, ObjectMark);
  const bool ours = lua_toboolean(state, -1);
  lua_pop(state, 2);
  return ours ? box->object : nullptr;
}

void raiseArgumentError(lua_State* state, int index, const char* what) {
  luaL_argerror(state, index, lua_pushfstring(state, "expected %s", what));
}

struct ScriptFunction::Holder {
  Holder(lua_State* state, int reference) : state(state), reference(reference), generation(script::generation) {}
  Holder(const Holder&) = delete;

  lua_State* state;
  int reference;
  int generation;

  ~Holder() {
    // Once the generation has moved on the state may be closed, so the registry must not be
    // touched.
    if (generation == script::generation) luaL_unref(state, LUA_REGISTRYINDEX, reference);
  }
};

ScriptFunction::ScriptFunction(lua_State* state, int index) {
  if (!lua_isfunction(state, index)) return;
  lua_pushvalue(state, index);
  // Copies share one holder; the last to go frees the registry slot.
  holder_ = std::make_shared<Holder>(state, luaL_ref(state, LUA_REGISTRYINDEX));
}

lua_State* ScriptFunction::push() const {
  if (!holder_ || holder_->generation != generation) return nullptr;
  lua_rawgeti(holder_->state, LUA_REGISTRYINDEX, holder_->reference);
  return holder_->state;
}

void preload(lua_State* state, const char* name, lua_CFunction opener) {
  lua_getglobal(state, LUA_LOADLIBNAME);
  lua_getfield(state, -1, "preload");
  lua_pushcfunction(state, opener);
  lua_setfield(state, -2, name);
  lua_pop(state, 2);
}

void forgetScriptFunctions() { ++generation; }

}  // namespace engine::script
