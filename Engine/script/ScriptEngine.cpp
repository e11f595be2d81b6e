#include "Engine/script/ScriptEngine.h"

#include <lua.hpp>
#include <pthread.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/script/DataModules.h"
#include "Engine/script/Library.h"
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

// The arguments as tostring() gives them, joined on the stack: a script error in a __tostring leaves by a long jump,
// which must cross no frame that owns anything.
int printToLog(lua_State* state) {
  const int count = lua_gettop(state);
  lua_getglobal(state, "tostring");
  for (int i = 1; i <= count; ++i) {
    lua_pushvalue(state, count + 1);
    lua_pushvalue(state, i);
    lua_call(state, 1, 1);
    if (!lua_isstring(state, -1)) {
      lua_pop(state, 1);
      lua_pushliteral(state, "");
    }
    if (i > 1) {
      lua_pushliteral(state, "\t");
      lua_insert(state, -2);
    }
  }
  lua_concat(state, lua_gettop(state) - count - 1);
  log::info("[LUA] %s", lua_tostring(state, -1));
  return 0;
}

// Built on the stack, since pushing a text may fail for want of memory.
int traceback(lua_State* state) {
  if (!lua_isstring(state, 1))
    lua_pushliteral(state, "(an error that is not a text)");
  else
    lua_pushvalue(state, 1);
  lua_Debug frame;
  for (int level = 1; level <= TraceDepth && lua_getstack(state, level, &frame); ++level) {
    lua_getinfo(state, "Sln", &frame);
    lua_pushfstring(state, "\n\t%s:%d", frame.short_src, frame.currentline);
    if (frame.name) lua_pushfstring(state, " in %s", frame.name);
  }
  lua_concat(state, lua_gettop(state) - 1);
  return 1;
}

// A module's name is made of plain names joined by dots: nothing in it can name a folder above or beside the game's.
bool isPlainModuleName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.back() == '.' || name.find("..") != std::string_view::npos)
    return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

// package.loaders' one searcher for scripts. The path is made on the script's stack, which an error leaves alone.
int findModule(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  if (!isPlainModuleName(name)) {
    lua_pushfstring(state, "\n\t'%s' is not a module name", name);
    return 1;
  }
  const char* path = lua_pushfstring(state, "%s.lua", luaL_gsub(state, name, ".", "/"));
  if (ScriptEngine::shared().loadFile(path, false)) return 1;
  lua_pushfstring(state, "\n\tno script '%s'", path);
  return 1;
}

void sandbox(lua_State* state) {
  openLibrary(state, luaopen_base, "");
  openLibrary(state, luaopen_package, LUA_LOADLIBNAME);
  openLibrary(state, luaopen_table, LUA_TABLIBNAME);
  openLibrary(state, luaopen_string, LUA_STRLIBNAME);
  openLibrary(state, luaopen_math, LUA_MATHLIBNAME);
  openLibrary(state, luaopen_os, LUA_OSLIBNAME);

  // newproxy makes userdata whose collection runs a script function, at any allocation and outside any call.
  for (const char* name : {"dofile", "loadfile", "load", "loadstring", "newproxy"}) {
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

// Both followed through their links, so that neither "//" nor ".." nor a link tells another folder than the file's.
bool isBelow(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code failure;
  const std::filesystem::path file = std::filesystem::weakly_canonical(path, failure);
  if (failure) return false;
  const std::filesystem::path top = std::filesystem::weakly_canonical(folder, failure);
  if (failure) return false;
  const auto [inTop, inFile] = std::mismatch(top.begin(), top.end(), file.begin(), file.end());
  return inTop == top.end() || (inTop->empty() && std::next(inTop) == top.end());
}

}  // namespace

// So many instructions between two looks at the count; a stopped script is stopped at its next instruction.
constexpr int InstructionsBetweenLooks = 10'000;
// Bytes allocated that count as one instruction.
constexpr size_t BytesPerInstruction = 16;
// Once a call's time is up, the watchdog sets the hook again so often until the call ends: a count that the main
// thread was writing back as the watchdog set it would be lost.
constexpr std::chrono::milliseconds ArmAgainEvery{10};

namespace {

std::chrono::nanoseconds cpuTime(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

// Marks a call into the scripts, during which the allowances hold.
struct ScriptEngine::Guard {
  explicit Guard(ScriptEngine& engine) : engine(engine) {
    if (engine.running_++ == 0) {
      engine.instructions_ = 0;
      engine.startCall();
    }
  }
  ~Guard() {
    if (--engine.running_ > 0) return;
    engine.endCall();
    if (engine.stopping_) engine.stop();
  }
  ScriptEngine& engine;
};

ScriptEngine::~ScriptEngine() {
  if (!watchdog_.joinable()) return;
  {
    const std::lock_guard lock(watched_);
    quitting_ = true;
  }
  wake_.notify_one();
  watchdog_.join();
}

ScriptEngine& ScriptEngine::shared() {
  static ScriptEngine engine;
  return engine;
}

lua_State* ScriptEngine::state() {
  if (!state_) open();
  return state_;
}

// Outside a call the engine itself pushes values, which must not fail: only a running script is held to the allowance.
// What a script allocates counts as work too, since each byte was written by the library or the interpreter: copying
// a long text takes one instruction. Shrinking never fails, since Lua frees by shrinking as it unwinds an error.
void* ScriptEngine::allocate(void* engine, void* block, size_t oldSize, size_t newSize) {
  auto& self = *static_cast<ScriptEngine*>(engine);
  if (newSize == 0) {
    std::free(block);
    self.bytes_ -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && self.running_ > 0) {
    if (!self.stopping_ && self.late_.load(std::memory_order_relaxed)) self.stopping_ = Stop::TookTooLong;
    if (self.stopping_) return nullptr;
    self.instructions_ += (newSize - oldSize) / BytesPerInstruction;
    if (self.instructions_ > self.mostInstructions_) self.stopping_ = Stop::TookTooLong;
    if (self.bytes_ - oldSize + newSize > self.mostBytes_) self.stopping_ = Stop::TookTooMuchMemory;
    if (self.stopping_) return nullptr;
  }
  void* moved = std::realloc(block, newSize);
  if (moved) self.bytes_ = self.bytes_ - oldSize + newSize;
  return moved;
}

void ScriptEngine::countInstructions(lua_State* state, lua_Debug*) {
  ScriptEngine& self = shared();
  if (self.running_ == 0) return;
  if (!self.stopping_ && !self.late_.load(std::memory_order_relaxed)) {
    self.instructions_ += static_cast<uint64_t>(lua_gethookcount(state));
    if (self.instructions_ <= self.mostInstructions_) {
      if (lua_gethookcount(state) != InstructionsBetweenLooks)
        lua_sethook(state, countInstructions, LUA_MASKCOUNT, InstructionsBetweenLooks);
      return;
    }
  }
  raiseStop(state, Stop::TookTooLong);
}

// The error that stops a script is Lua's own for memory refused: unlike any other, it calls no error handler, which
// would run inside this hook, where Lua counts nothing. From now on each instruction of the thread comes here.
void ScriptEngine::raiseStop(lua_State* state, Stop why) {
  ScriptEngine& self = shared();
  if (!self.stopping_) self.stopping_ = why;
  lua_sethook(state, countInstructions, LUA_MASKCOUNT, 1);
  lua_newtable(state);  // Refused while stopping: it does not come back.
  std::abort();
}

void ScriptEngine::count(lua_State* state, uint64_t instructions) {
  ScriptEngine& self = shared();
  if (self.running_ == 0) return;
  self.instructions_ += instructions;
  if (self.stopping_ || self.late_.load(std::memory_order_relaxed) || self.instructions_ > self.mostInstructions_)
    raiseStop(state, Stop::TookTooLong);
}

void ScriptEngine::holdOutside(lua_State* state, size_t bytes) {
  ScriptEngine& self = shared();
  if (self.running_ == 0) return;
  if (self.stopping_ || self.bytes_ + bytes > self.mostBytes_) raiseStop(state, Stop::TookTooMuchMemory);
}

std::string ScriptEngine::scriptFile(const std::string& name) {
  if (name.empty() || name.starts_with('/')) return "";
  for (const auto& part : std::filesystem::path(name)) {
    if (part == "..") return "";
  }
  std::string full = files::find(name);
  if (full.empty()) return "";
  std::vector<std::string> folders{files::packageFolder()};
  for (const std::string& folder : files::searchPaths())
    folders.push_back(folder.starts_with('/') ? folder : files::packageFolder() + folder);
  const auto below = [&full](const std::string& folder) { return isBelow(full, folder); };
  return std::any_of(folders.begin(), folders.end(), below) ? full : "";
}

void ScriptEngine::setAllowance(uint64_t instructions, size_t bytes, std::chrono::milliseconds time) {
  mostInstructions_ = instructions;
  mostBytes_ = bytes;
  const std::lock_guard lock(watched_);
  mostTime_ = time;
}

void ScriptEngine::startCall() {
  {
    const std::lock_guard lock(watched_);
    if (!watchdog_.joinable()) {
      pthread_getcpuclockid(pthread_self(), &scriptThread_);
      watchdog_ = std::thread([this] { watch(); });
    }
    late_ = false;
    callRunning_ = true;
    callStarted_ = cpuTime(CLOCK_THREAD_CPUTIME_ID);
    coroutine_ = nullptr;
    if (!watchdogIdle_) return;
  }
  wake_.notify_one();
}

// A call that was still running when its time was up is stopped, even if it ran no instruction since.
void ScriptEngine::endCall() {
  const std::lock_guard lock(watched_);
  callRunning_ = false;
  coroutine_ = nullptr;
  if (late_ && !stopping_) stopping_ = Stop::TookTooLong;
}

// Lua's hook may be set from another thread while the script runs: the count hook, set to every instruction on the
// state and on the coroutine that runs, stops the script at its next one, as the count does.
void ScriptEngine::watch() {
  std::unique_lock lock(watched_);
  while (!quitting_) {
    if (!callRunning_) {
      watchdogIdle_ = true;
      wake_.wait(lock);
      watchdogIdle_ = false;
      continue;
    }
    // The thread's time moves no faster than the wall clock's: once it has waited the rest, it looks again.
    const auto used = cpuTime(scriptThread_) - callStarted_;
    if (used < mostTime_) {
      wake_.wait_for(lock, mostTime_ - used);
      continue;
    }
    late_ = true;
    if (state_) lua_sethook(state_, countInstructions, LUA_MASKCOUNT, 1);
    arming_ = true;
    if (lua_State* running = coroutine_) lua_sethook(running, countInstructions, LUA_MASKCOUNT, 1);
    arming_ = false;
    wake_.wait_for(lock, ArmAgainEvery);
  }
}

// coroutine.resume and the functions of coroutine.wrap tell the watchdog which coroutine runs. Lua's own resume runs
// protected, so that the one before is told again whatever happens.
int ScriptEngine::resume(lua_State* state) {
  luaL_argcheck(state, lua_type(state, 1) == LUA_TTHREAD, 1, "coroutine expected");
  ScriptEngine& self = shared();
  lua_State* outer = self.coroutine_.exchange(lua_tothread(state, 1));
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  const int status = lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0);
  // The watchdog may be setting the hook of the coroutine left, which may be collected once this returns.
  self.coroutine_ = outer;
  while (self.arming_) std::this_thread::yield();
  if (status != 0) return lua_error(state);
  return lua_gettop(state);
}

// As Lua's own: the coroutine's results, or its error raised again with where the function was called.
int ScriptEngine::resumeWrapped(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_pushvalue(state, lua_upvalueindex(2));
  lua_insert(state, 2);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  if (!lua_toboolean(state, 1)) {
    if (lua_isstring(state, -1)) {
      luaL_where(state, 1);
      lua_insert(state, -2);
      lua_concat(state, 2);
    }
    return lua_error(state);
  }
  return lua_gettop(state) - 1;
}

int ScriptEngine::wrapCoroutine(lua_State* state) {
  luaL_argcheck(state, lua_isfunction(state, 1) && !lua_iscfunction(state, 1), 1, "Lua function expected");
  lua_settop(state, 1);
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, 1, 1);
  lua_pushvalue(state, lua_upvalueindex(2));
  lua_insert(state, 1);
  lua_pushcclosure(state, resumeWrapped, 2);
  return 1;
}

void ScriptEngine::trackCoroutines(lua_State* state) {
  lua_getglobal(state, "coroutine");
  lua_getfield(state, -1, "resume");
  lua_pushcclosure(state, resume, 1);
  lua_pushvalue(state, -1);
  lua_setfield(state, -3, "resume");
  lua_getfield(state, -2, "create");
  lua_insert(state, -2);
  lua_pushcclosure(state, wrapCoroutine, 2);
  lua_setfield(state, -2, "wrap");
  lua_pop(state, 1);
}

void ScriptEngine::open() {
  state_ = lua_newstate(allocate, this);
  lua_atpanic(state_, [](lua_State* state) {
    log::error("[LUA ERROR] outside any call: %s", lua_tostring(state, -1));
    return 0;
  });
  lua_sethook(state_, countInstructions, LUA_MASKCOUNT, InstructionsBetweenLooks);
  sandbox(state_);
  trackCoroutines(state_);
  openCountedLibrary(state_);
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
  if (state_) {
    lua_State* closing = nullptr;
    {
      const std::lock_guard lock(watched_);
      closing = std::exchange(state_, nullptr);
    }
    lua_close(closing);
  }
  moduleFolders_.clear();
  refused_.clear();
  stopping_.reset();
  stop_.reset();
  bytes_ = 0;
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

// Only a file inside the folders added for modules or the search paths runs, and none of the refused ones.
bool ScriptEngine::mayRun(const std::string& fullPath) const {
  const auto below = [&fullPath](const std::string& folder) { return isBelow(fullPath, folder); };
  if (std::any_of(refused_.begin(), refused_.end(), below)) return false;
  std::vector<std::string> folders = moduleFolders_;
  for (const std::string& folder : files::searchPaths())
    folders.push_back(folder.starts_with('/') ? folder : files::packageFolder() + folder);
  return std::any_of(folders.begin(), folders.end(), below);
}

bool ScriptEngine::loadFile(const std::string& path, bool reportMissing) {
  const std::string full = findScript(path);
  if (full.empty()) {
    if (reportMissing) log::warning("[LUA ERROR] no script %s", path.c_str());
    return false;
  }
  if (!mayRun(full)) {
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
  const Guard guard(*this);
  if (luaL_loadbuffer(state, bytes->data(), bytes->size(), ("@" + path).c_str()) != 0) {
    log::warning("[LUA ERROR] %s", lua_tostring(state, -1));
    lua_pop(state, 1);
    return false;
  }
  return true;
}

bool ScriptEngine::call(int arguments, int results) {
  lua_State* state = this->state();
  // A call from a binding of a script being stopped could not even push its error handler.
  if (stop_ || stopping_) {
    lua_pop(state, arguments + 1);
    return false;
  }
  const int function = lua_gettop(state) - arguments;
  lua_pushcfunction(state, traceback);
  lua_insert(state, function);
  int status = 0;
  {
    const Guard guard(*this);
    status = lua_pcall(state, arguments, results, function);
  }
  lua_remove(state, function);
  if (status == 0 && !stopping_ && !stop_) return true;
  if (status == 0) {
    lua_pop(state, std::max(results, 0));
  } else if (stopping_ || stop_) {
    lua_pop(state, 1);  // Lua's word for it, "not enough memory", whichever the allowance: stop() says which.
  } else {
    log::warning("[LUA ERROR] %s", lua_tostring(state, -1));
    lua_pop(state, 1);
  }
  return false;
}

// The outermost call ends a stopped script: the handler hears of it in the next frame, outside every script.
void ScriptEngine::stop() {
  stop_ = std::exchange(stopping_, std::nullopt);
  lua_sethook(state_, countInstructions, LUA_MASKCOUNT, InstructionsBetweenLooks);
  log::warning("[LUA ERROR] the script is stopped: %s",
               *stop_ == Stop::TookTooLong ? "it ran too long" : "it took too much memory");
  if (stopped_) {
    scheduler().post([this, stop = *stop_] {
      if (stopped_ && stop_ == stop) stopped_(stop);
    });
  }
}

int ScriptEngine::executeFile(const std::string& path) {
  if (!loadFile(path)) return 1;
  return call(0, 0) ? 0 : 1;
}

int ScriptEngine::executeString(std::string_view code) {
  if (code.starts_with(CompiledMark)) return 1;
  lua_State* state = this->state();
  const Guard guard(*this);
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
