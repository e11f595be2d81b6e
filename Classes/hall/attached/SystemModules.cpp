/*
 * Builds the module "my" and the global getAttachedGameContainer for each script state it is
 * given. The module holds a table for each image loader, whose functions pass the script's
 * arguments on to the C++ singleton. The templates let both loaders share one argument layout,
 * though their C++ methods differ in parameter order.
 */
#include <lua.hpp>

#include "Engine/scene/Layer.h"
#include "Engine/script/Objects.h"
#include "Engine/script/SceneBindings.h"
#include "Engine/script/ScriptEngine.h"
#include "hall/attached/LuaHelper.h"
#include "web/ImageLoader.h"
#include "web/WebImageDownloader.h"

namespace luahelper {

namespace {

// loader:loadImage(node, url [, anchorX, anchorY [, defaultPicture [, finishEvent [, width, height]]]])
template <class Loader>
int loadImage(lua_State* state) {
  auto* node = engine::script::checkObject<engine::Node>(state, 2, "a node");
  const char* url = luaL_checkstring(state, 3);
  const engine::Vec2 anchor{static_cast<float>(luaL_optnumber(state, 4, 0.5)),
                            static_cast<float>(luaL_optnumber(state, 5, 0.5))};
  const engine::Size size{static_cast<float>(luaL_optnumber(state, 8, 0)),
                          static_cast<float>(luaL_optnumber(state, 9, 0))};
  std::string picture = luaL_optstring(state, 6, "");
  // A default picture that the engine does not find for scripts counts as none given.
  if (engine::script::ScriptEngine::scriptFile(picture).empty()) picture.clear();
  const char* finishEvent = luaL_optstring(state, 7, "");
  // The two loaders take the size and the finish event in opposite orders.
  if constexpr (std::is_same_v<Loader, WebImageDownloader>)
    Loader::getInstance()->loadImage(node, url, anchor, picture, size, finishEvent);
  else
    Loader::getInstance()->loadImage(node, url, anchor, picture, finishEvent, size);
  return 0;
}

template <class Loader>
int clear(lua_State*) {
  Loader::getInstance()->clear();
  return 0;
}

// The loaders are single objects of the system: the class table stands for its instance.
int getInstance(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  return 1;
}

template <class Loader>
void addLoader(lua_State* state, const char* name) {
  lua_newtable(state);
  lua_pushvalue(state, -1);
  lua_pushcclosure(state, getInstance, 1);
  lua_setfield(state, -2, "getInstance");
  lua_pushcfunction(state, loadImage<Loader>);
  lua_setfield(state, -2, "loadImage");
  lua_pushcfunction(state, clear<Loader>);
  lua_setfield(state, -2, "clear");
  lua_setfield(state, -2, name);
}

int openMy(lua_State* state) {
  lua_newtable(state);
  addLoader<ImageLoader>(state, "ImageLoader");
  addLoader<WebImageDownloader>(state, "WebImageDownloader");
  return 1;
}

int getAttachedGameContainer(lua_State* state) {
  // The layer is looked up on every call, so scripts see the one set at that moment rather than
  // one kept from an earlier game.
  engine::script::pushNode(state, LuaHelper::getInstance()->getGameContainer());
  return 1;
}

}  // namespace

void registerSystemModules(lua_State* state) {
  engine::script::preload(state, "my", openMy);
  lua_register(state, "getAttachedGameContainer", getAttachedGameContainer);
}

}  // namespace luahelper
