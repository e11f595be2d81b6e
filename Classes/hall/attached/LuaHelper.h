#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {
class Layer;
}
struct lua_State;

namespace luahelper {

using Texts = std::vector<std::string>;

// Calls the scripts' global functions with typed arguments, and reads their variables. Type names: "string" (all the
// bytes), "int", "llu" (an unsigned 64-bit count, read up to its first non-digit) and "bool" ("true" or not).
class GetLuaDataHelper {
 public:
  void CallLuaFuncPar(const std::string& name, const Texts& values, const Texts& types);
  std::string CallLuaFuncParReturn(const std::string& name, const Texts& values, const Texts& types);
  // Pushes nothing when the lists are empty or of different lengths.
  static int pushVal(lua_State* state, const Texts& values, const Texts& types);

  // Also lets `require` look in the file's folder.
  std::string GetFileFullPath(const std::string& file);
  // Each runs the file first, unless it is empty; "" when that fails or the variable is not a text.
  std::string GetLuaVarString(const std::string& file, const std::string& name);
  std::string GetLuaVarOneOfTable(const std::string& file, const std::string& table, const std::string& key);
  // "key:value\t" for every pair of the table.
  std::string GetLuaVarTable(const std::string& file, const std::string& table);

 private:
  bool callGlobal(const std::string& name, const Texts& values, const Texts& types, int results);
  bool runFirst(const std::string& file);
};

// The functions that scripts call to reach the system.
class ToLuaDataHelper {
 public:
  void registerFunction();
};

// Everything between the attached games' scripts and the system: it sets the script state up, keeps the layer in which
// the running game draws, runs scripts, and tells them about messages, closing, background, money and downloads.
class LuaHelper {
 public:
  static LuaHelper* getInstance();

  // Once; later calls change nothing.
  void initialize();
  GetLuaDataHelper* getLuaDataHelper() { return &getHelper_; }

  int executeScriptFile(const std::string& path);
  int executeString(const std::string& code);

  void setGameContainer(engine::Layer* layer);
  engine::Layer* getGameContainer() const { return container_; }
  void destroyGameContainer() { container_.reset(); }

  void receiveTcpMsg(const Texts& types, const Texts& values);
  void receiveDestroyGame();
  void receiveOnEnterBackGround();
  void receiveOnEnterForeGround();
  void receiveMoneyChange();
  void receiveDownloadSuccess(const std::string& customId);
  void receiveDownloadError(const std::string& customId, int errorCode);
  void receiveDownloadProgress(const std::string& customId, double total, double received);

 private:
  ToLuaDataHelper toHelper_;
  GetLuaDataHelper getHelper_;
  engine::RefPtr<engine::Layer> container_;
  bool initialized_ = false;
};

// Closes the running game: its scripts, channel and downloads, and its search paths; the hall comes back.
void leaveRunningGame();

// The script modules of the system: "my" with ImageLoader and WebImageDownloader, and getAttachedGameContainer.
void registerSystemModules(lua_State* state);

}  // namespace luahelper
