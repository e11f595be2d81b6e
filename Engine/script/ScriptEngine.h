#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <ctime>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct lua_State;
struct lua_Debug;

namespace engine::script {

// The one script state of the program, on the main thread. Scripts run in a sandbox: no files, processes or code
// loaded from text, and of the operating system only the clock. They are found through the engine's search paths, and
// `require` finds modules the same way ("a.b" is "a/b.lua"), after the folders added for modules; a script that lies
// outside those folders, followed through its links, is not run.
//
// A call from the engine into the scripts may run so many instructions and take so much of the thread's time, and the
// state may hold so many bytes while a script runs. A script over any is stopped: its call fails, and so does every later one until
// reset(), and the handler hears why in the next frame. The work of library functions counts as instructions too: each
// byte that the state allocates, and what the functions of the sandbox's own library count (see Library.h). The time,
// the thread's own CPU time so that a loaded machine does not stretch it, is kept by a watchdog thread, for the instructions whose work grows with a text and that nothing counts (comparing
// two texts, reading a number from one): once a call's time is up, it has the script stopped at its next instruction.
class ScriptEngine {
 public:
  enum class Stop { TookTooLong, TookTooMuchMemory };
  static constexpr uint64_t MostInstructions = 50'000'000;
  static constexpr size_t MostBytes = 64 << 20;
  static constexpr std::chrono::milliseconds MostTime{1000};

  ~ScriptEngine();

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

  // Library work of the running call, as so many instructions; over the allowance, the script is stopped at once.
  static void count(lua_State* state, uint64_t instructions);
  // A library function that holds so many bytes outside the state says so as they grow: over the allowance, together
  // with the state's own, the script is stopped at once.
  static void holdOutside(lua_State* state, size_t bytes);

  // A file that a script names, such as a picture or a sound: its full path when the name is relative, climbs nowhere
  // and finds, followed through its links, a file inside the search paths or the package; else "".
  static std::string scriptFile(const std::string& name);

  void onStopped(std::function<void(Stop)> handler) { stopped_ = std::move(handler); }
  bool isStopped() const { return stop_.has_value(); }
  // Tests stop scripts sooner.
  void setAllowance(uint64_t instructions, size_t bytes, std::chrono::milliseconds time = MostTime);

 private:
  struct Guard;
  ScriptEngine() = default;
  void open();
  std::string findScript(const std::string& path) const;
  bool mayRun(const std::string& fullPath) const;
  void stop();
  [[noreturn]] static void raiseStop(lua_State* state, Stop why);
  static void* allocate(void* engine, void* block, size_t oldSize, size_t newSize);
  static void countInstructions(lua_State* state, lua_Debug*);
  static int resume(lua_State* state);
  static int resumeWrapped(lua_State* state);
  static int wrapCoroutine(lua_State* state);
  void trackCoroutines(lua_State* state);
  void startCall();
  void endCall();
  void watch();

  lua_State* state_ = nullptr;
  std::vector<std::function<void(lua_State*)>> bindings_;
  std::string key_;
  std::string signature_;
  std::vector<std::string> refused_;
  std::vector<std::string> moduleFolders_;

  std::function<void(Stop)> stopped_;
  uint64_t mostInstructions_ = MostInstructions;
  size_t mostBytes_ = MostBytes;
  // Calls into the scripts under way, the instructions that the outermost has run, and the bytes that the state holds.
  int running_ = 0;
  uint64_t instructions_ = 0;
  size_t bytes_ = 0;
  // Set as a script goes over its allowance; from then on every instruction and every allocation fails, so that no
  // pcall keeps it going.
  std::optional<Stop> stopping_;
  std::optional<Stop> stop_;

  // The watchdog's side: under `watched_`, whether the outermost call runs and the CPU time of the thread that runs
  // the scripts as it began. `late_` is set once the
  // call's time is up. The coroutine that the call runs now, which a hook set on the state would not reach, is told
  // by coroutine.resume, which waits while the watchdog is `arming_` the one it leaves.
  std::chrono::milliseconds mostTime_ = MostTime;
  std::mutex watched_;
  std::condition_variable wake_;
  std::thread watchdog_;
  bool callRunning_ = false;
  bool watchdogIdle_ = false;
  bool quitting_ = false;
  clockid_t scriptThread_{};
  std::chrono::nanoseconds callStarted_{};
  std::atomic<bool> late_{false};
  std::atomic<lua_State*> coroutine_{nullptr};
  std::atomic<bool> arming_{false};
};

}  // namespace engine::script
