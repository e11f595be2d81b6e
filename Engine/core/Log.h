#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

// One line per event, from any thread: to the log file, and to the terminal for warnings and errors.
// An error means that the program itself is wrong (a missing resource, a payload of the wrong type) and fails any
// test that meets it; what the outside world can cause is a warning.
namespace engine::log {

enum class Level { Info, Warning, Error };

[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

// When the file outgrows its bound it becomes "<path>.1" and a new one is started. Lines reach the file from a thread
// of the log's own, in their order; the process's exit waits for them.
bool openFile(const std::string& path, size_t maxBytes = 2 << 20);
// Waits until every line logged so far is in the file.
void flush();
// The lines that the calling thread logs from now on wait until it hands them over, which the thread that runs the
// frames does once a frame, after drawing: waking the writer costs a frame several microseconds, and a frame that
// logs would otherwise wake it for each burst of lines. Lines that are not handed over reach the file within a second
// all the same, and at a flush, an exit or a crash.
void holdLinesOfThisThread();
void handOver();
// For a handler of a fatal signal: writes the lines that have not reached the file yet, taking no lock.
void flushAtCrash();
void setTerminalLevel(Level lowest);

// Lines made ahead of their time, by work done before what it tells of happens, such as a step of a game worked out in
// a frame that had little to do: the lines that a thread logs inside hold() are kept, to be written by write() in their
// order, each with the time of writing. Lines that are never written are dropped with the work that made them.
class HeldLines {
 public:
  void hold(const std::function<void()>& work);
  void write();
  bool empty() const { return lines_.empty(); }

 private:
  friend void keep(HeldLines& held, Level level, const char* format, va_list arguments);

  struct Line {
    Level level;
    size_t end;
  };
  std::string text_;
  std::vector<Line> lines_;
};

// Sees every line, on the thread that logs it, and must not log itself. Null removes it.
void setObserver(std::function<void(Level, const std::string&)> observer);
int errorCount();

}  // namespace engine::log
