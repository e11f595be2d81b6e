#include "Engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "Engine/core/Clock.h"
#include "Engine/core/Ref.h"

namespace engine::log {
namespace {

constexpr size_t MaxLineBytes = 4096;
constexpr const char* LevelNames[] = {"info", "warning", "error"};

struct Sink {
  std::mutex mutex;
  int file = -1;
  std::string path;
  size_t bytes = 0;
  size_t maxBytes = 0;
  Level terminalLevel = Level::Warning;
  std::function<void(Level, const std::string&)> observer;
  std::atomic<int> errors{0};
  // The date and time of the second last written, which costs more to make than the rest of a line.
  time_t stampedSecond = -1;
  std::string stampedText;

  std::string timestamp() {
    const int64_t millis = clock::nowMillis();
    if (const time_t seconds = millis / 1000; seconds != stampedSecond) {
      tm local{};
      localtime_r(&seconds, &local);
      char text[32];
      stampedText.assign(text, strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
      stampedSecond = seconds;
    }
    char text[8];
    snprintf(text, sizeof text, ".%03d", static_cast<int>(millis % 1000));
    return stampedText + text;
  }

  bool reopen() {
    if (file >= 0) close(file);
    file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    bytes = file >= 0 ? lseek(file, 0, SEEK_END) : 0;
    return file >= 0;
  }

  void append(const std::string& line) {
    if (bytes + line.size() > maxBytes) {
      std::rename(path.c_str(), (path + ".1").c_str());
      if (!reopen()) return;
    }
    if (::write(file, line.data(), line.size()) > 0) bytes += line.size();
  }
};

[[gnu::format(printf, 2, 0)]] void emit(Level level, const char* format, va_list arguments) {
  Sink& sink = immortal<Sink>();
  if (level == Level::Error) ++sink.errors;

  const std::lock_guard lock(sink.mutex);
  if (sink.file < 0 && level < sink.terminalLevel && !sink.observer) return;
  char text[MaxLineBytes];
  vsnprintf(text, sizeof text, format, arguments);
  const char* name = LevelNames[static_cast<int>(level)];
  if (level >= sink.terminalLevel) fprintf(stderr, "%s: %s\n", name, text);
  if (sink.file >= 0) sink.append(sink.timestamp() + ' ' + name + ": " + text + '\n');
  if (sink.observer) sink.observer(level, text);
}

}  // namespace

void info(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  emit(Level::Info, format, arguments);
  va_end(arguments);
}

void warning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  emit(Level::Warning, format, arguments);
  va_end(arguments);
}

void error(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  emit(Level::Error, format, arguments);
  va_end(arguments);
}

bool openFile(const std::string& path, size_t maxBytes) {
  Sink& sink = immortal<Sink>();
  const std::lock_guard lock(sink.mutex);
  sink.path = path;
  sink.maxBytes = maxBytes;
  return sink.reopen();
}

void setTerminalLevel(Level lowest) {
  Sink& sink = immortal<Sink>();
  const std::lock_guard lock(sink.mutex);
  sink.terminalLevel = lowest;
}

void setObserver(std::function<void(Level, const std::string&)> observer) {
  Sink& sink = immortal<Sink>();
  const std::lock_guard lock(sink.mutex);
  sink.observer = std::move(observer);
}

int errorCount() { return immortal<Sink>().errors; }

}  // namespace engine::log
