#pragma once

#include <memory>
#include <string>

#include "Engine/core/Ref.h"

struct lua_State;
struct luaL_Reg;

namespace engine::script {

// Script objects of counted engine objects: a userdata that holds one reference, with the methods of its class.
// Classes form a chain through `base`, so a sprite answers a node's methods too.
void defineClass(lua_State* state, const char* name, const char* base, const luaL_Reg* methods);
// Pushes nil for null.
void pushObject(lua_State* state, Ref* object, const char* className);
// The object at the index when it is a script object at all; null otherwise.
Ref* toRef(lua_State* state, int index);
template <class T>
T* toObject(lua_State* state, int index) {
  return dynamic_cast<T*>(toRef(state, index));
}
// Raises a script error unless the argument is a T.
template <class T>
T* checkObject(lua_State* state, int index, const char* what);
void raiseArgumentError(lua_State* state, int index, const char* what);

// A script function kept for a call from the engine. It does nothing once its state has been closed.
class ScriptFunction {
 public:
  ScriptFunction() = default;
  // Keeps the function at the index; none when that is not a function.
  ScriptFunction(lua_State* state, int index);

  explicit operator bool() const { return holder_ != nullptr; }
  // Pushes the function and gives the state, or null when it is gone; then push arguments and call().
  lua_State* push() const;

 private:
  struct Holder;
  std::shared_ptr<Holder> holder_;
};

// Makes `require(name)` call the opener.
void preload(lua_State* state, const char* name, int (*opener)(lua_State*));

// Called before the state closes.
void forgetScriptFunctions();

template <class T>
T* checkObject(lua_State* state, int index, const char* what) {
  T* object = toObject<T>(state, index);
  if (!object) raiseArgumentError(state, index, what);
  return object;
}

}  // namespace engine::script
