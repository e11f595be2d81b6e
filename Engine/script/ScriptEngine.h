#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace engine::script {

// The one script state of the program, on the main thread. Scripts run in a sandbox: no files, processes or code
// loaded from text, and of the operating system only the clock. They are found through the engine's search paths, and
// `require` finds modules the same way ("a.b" is "a/b.lua"), after the folders added for modules.
class ScriptEngine {
 public:
  static ScriptEngine& shared();

  lua_State* state();

  // Adds bindings to the state now and to every state opened later.
  void addBindings(std::function<void(lua_State*)> bindings);
  // Closes the state; the next use opens a fresh one with every binding. Tests use it to start clean.
  void reset();

  // A file that begins with the signature is opened with the key (see Sealing.h); an empty signature means plain files.
  void setSeal(std::string key, std::string signature);
  // Files below these folders are never run, wherever the search paths find them.
  void setRefusedFolders(std::vector<std::string> folders);
  void addModuleFolder(const std::string& folder);

  // 0 when the script ran; otherwise its error has been logged.
  int executeFile(const std::string& path);
  int executeString(std::string_view code);
  // Leaves the loaded chunk on the stack and gives true; or logs why it cannot and leaves nothing.
  bool loadFile(const std::string& path, bool reportMissing = true);
  // Calls what lies on the stack under its arguments, with a trace on error; logs the error and leaves the results.
  bool call(int arguments, int results);

  // Forgets a loaded module, so that the next `require` runs it again.
  void unloadModule(const std::string& name);

 private:
  ScriptEngine() = default;
  void open();
  std::string findScript(const std::string& path) const;

  lua_State* state_ = nullptr;
  std::vector<std::function<void(lua_State*)>> bindings_;
  std::string key_;
  std::string signature_;
  std::vector<std::string> refused_;
  std::vector<std::string> moduleFolders_;
};

}  // namespace engine::script
