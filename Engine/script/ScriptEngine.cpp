#include "Engine/script/ScriptEngine.h"

#include <lua.hpp>

#include <algorithm>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/script/DataModules.h"
#include "Engine/script/Objects.h"
#include "Engine/script/SceneBindings.h"
#include "Engine/script/Sealing.h"

namespace engine::script {

namespace {

// Precompiled chunks skip the compiler's checks, and a damaged one can break the interpreter.
constexpr std::string_view CompiledMark = "\x1bLua";
constexpr int TraceDepth = 12;

void openLibrary(lua_State* state, lua_CFunction opener, const char* name) {
  lua_pushcfunction(state, opener);
  lua_pushstring(state, name);
  lua_call(state, 1, 0);
}

void removeFields(lua_State* state, const char* table, std::initializer_list<const char*> names) {
  lua_getglobal(state, table);
  for (const char* name : names) {
    lua_pushnil(state);
    lua_setfield(state, -2, name);
  }
  lua_pop(state, 1);
}

int printToLog(lua_State* state) {
  std::string line;
  const int count = lua_gettop(state);
  lua_getglobal(state, "tostring");
  for (int i = 1; i <= count; ++i) {
    lua_pushvalue(state, -1);
    lua_pushvalue(state, i);
    lua_call(state, 1, 1);
    if (const char* text = lua_tostring(state, -1)) line += (i > 1 ? "\t" : "") + std::string(text);
    lua_pop(state, 1);
  }
  log::info("[LUA] %s", line.c_str());
  return 0;
}

int traceback(lua_State* state) {
  std::string trace = lua_isstring(state, 1) ? lua_tostring(state, 1) : "(an error that is not a text)";
  lua_Debug frame;
  for (int level = 1; level <= TraceDepth && lua_getstack(state, level, &frame); ++level) {
    lua_getinfo(state, "Sln", &frame);
    trace += "\n\t" + std::string(frame.short_src) + ":" + std::to_string(frame.currentline);
    if (frame.name) trace += std::string(" in ") + frame.name;
  }
  lua_pushstring(state, trace.c_str());
  return 1;
}

// package.loaders' one searcher for scripts.
int findModule(lua_State* state) {
  std::string path = luaL_checkstring(state, 1);
  std::replace(path.begin(), path.end(), '.', '/');
  path += ".lua";
  if (ScriptEngine::shared().loadFile(path, false)) return 1;
  lua_pushfstring(state, "\n\tno script '%s'", path.c_str());
  return 1;
}

void sandbox(lua_State* state) {
  openLibrary(state, luaopen_base, "");
  openLibrary(state, luaopen_package, LUA_LOADLIBNAME);
  openLibrary(state, luaopen_table, LUA_TABLIBNAME);
  openLibrary(state, luaopen_string, LUA_STRLIBNAME);
  openLibrary(state, luaopen_math, LUA_MATHLIBNAME);
  openLibrary(state, luaopen_os, LUA_OSLIBNAME);

  for (const char* name : {"dofile", "loadfile", "load", "loadstring"}) {
    lua_pushnil(state);
    lua_setglobal(state, name);
  }
  lua_pushcfunction(state, printToLog);
  lua_setglobal(state, "print");
  removeFields(state, LUA_OSLIBNAME,
               {"clock", "execute", "exit", "getenv", "remove", "rename", "setlocale", "tmpname"});

  lua_getglobal(state, LUA_LOADLIBNAME);
  lua_pushnil(state);
  lua_setfield(state, -2, "loadlib");
  lua_pushstring(state, "");
  lua_setfield(state, -2, "path");
  lua_pushstring(state, "");
  lua_setfield(state, -2, "cpath");
  lua_getfield(state, -1, "loaders");
  lua_rawgeti(state, -1, 1);  // The preload searcher stays first.
  lua_newtable(state);
  lua_pushvalue(state, -2);
  lua_rawseti(state, -2, 1);
  lua_pushcfunction(state, findModule);
  lua_rawseti(state, -2, 2);
  lua_setfield(state, -4, "loaders");
  lua_pop(state, 3);
}

bool isBelow(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  return path.starts_with(prefix);
}

}  // namespace

ScriptEngine& ScriptEngine::shared() {
  static ScriptEngine engine;
  return engine;
}

lua_State* ScriptEngine::state() {
  if (!state_) open();
  return state_;
}

void ScriptEngine::open() {
  state_ = luaL_newstate();
  sandbox(state_);
  openWireModule(state_);
  openJsonModule(state_);
  openSceneBindings(state_);
  for (const auto& bindings : bindings_) bindings(state_);
}

void ScriptEngine::addBindings(std::function<void(lua_State*)> bindings) {
  if (state_) bindings(state_);
  bindings_.push_back(std::move(bindings));
}

void ScriptEngine::reset() {
  forgetScriptFunctions();
  if (state_) lua_close(std::exchange(state_, nullptr));
  moduleFolders_.clear();
  refused_.clear();
}

void ScriptEngine::setSeal(std::string key, std::string signature) {
  key_ = std::move(key);
  signature_ = std::move(signature);
}

void ScriptEngine::setRefusedFolders(std::vector<std::string> folders) { refused_ = std::move(folders); }

void ScriptEngine::addModuleFolder(const std::string& folder) {
  if (!folder.empty() && std::find(moduleFolders_.begin(), moduleFolders_.end(), folder) == moduleFolders_.end())
    moduleFolders_.push_back(folder);
}

std::string ScriptEngine::findScript(const std::string& path) const {
  if (!path.starts_with('/')) {
    for (const std::string& folder : moduleFolders_) {
      const std::string full = (folder.ends_with('/') ? folder : folder + "/") + path;
      if (files::exists(full) && !files::isFolder(full)) return full;
    }
  }
  return files::find(path);
}

bool ScriptEngine::loadFile(const std::string& path, bool reportMissing) {
  const std::string full = findScript(path);
  if (full.empty()) {
    if (reportMissing) log::warning("[LUA ERROR] no script %s", path.c_str());
    return false;
  }
  if (std::any_of(refused_.begin(), refused_.end(), [&](const std::string& folder) { return isBelow(full, folder); })) {
    log::warning("[LUA ERROR] %s lies in a folder whose scripts are not run", path.c_str());
    return false;
  }
  std::optional<std::string> bytes = files::read(full);
  if (bytes && isSealed(*bytes, signature_)) {
    bytes = script::open(*bytes, key_, signature_);
    if (!bytes) {
      log::warning("[LUA ERROR] %s is damaged or sealed with another key", path.c_str());
      return false;
    }
  }
  if (!bytes) {
    log::warning("[LUA ERROR] cannot read %s", path.c_str());
    return false;
  }
  if (bytes->starts_with(CompiledMark)) {
    log::warning("[LUA ERROR] %s is compiled, and only source is run", path.c_str());
    return false;
  }
  lua_State* state = this->state();
  if (luaL_loadbuffer(state, bytes->data(), bytes->size(), ("@" + path).c_str()) != 0) {
    log::warning("[LUA ERROR] %s", lua_tostring(state, -1));
    lua_pop(state, 1);
    return false;
  }
  return true;
}

bool ScriptEngine::call(int arguments, int results) {
  lua_State* state = this->state();
  const int function = lua_gettop(state) - arguments;
  lua_pushcfunction(state, traceback);
  lua_insert(state, function);
  const int status = lua_pcall(state, arguments, results, function);
  lua_remove(state, function);
  if (status == 0) return true;
  log::warning("[LUA ERROR] %s", lua_tostring(state, -1));
  lua_pop(state, 1);
  return false;
}

int ScriptEngine::executeFile(const std::string& path) {
  if (!loadFile(path)) return 1;
  return call(0, 0) ? 0 : 1;
}

int ScriptEngine::executeString(std::string_view code) {
  if (code.starts_with(CompiledMark)) return 1;
  lua_State* state = this->state();
  if (luaL_loadbuffer(state, code.data(), code.size(), "=text") != 0) {
    log::warning("[LUA ERROR] %s", lua_tostring(state, -1));
    lua_pop(state, 1);
    return 1;
  }
  return call(0, 0) ? 0 : 1;
}

void ScriptEngine::unloadModule(const std::string& name) {
  lua_State* state = this->state();
  lua_getglobal(state, LUA_LOADLIBNAME);
  if (lua_istable(state, -1)) {
    lua_getfield(state, -1, "loaded");
    if (lua_istable(state, -1)) {
      lua_pushnil(state);
      lua_setfield(state, -2, name.c_str());
    }
    lua_pop(state, 1);
  }
  lua_pop(state, 1);
}

}  // namespace engine::script
