#include "Engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string_view>

#include "Engine/core/Clock.h"
#include "Engine/core/Ref.h"

namespace engine::log {
namespace {

constexpr size_t MaxLineBytes = 4096;
// "2026-01-31 23:59:59.999 warning: ": strftime's text is at most 31 bytes.
constexpr size_t PrefixBytes = 31 + 5 + 7 + 2;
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

  // The date, the time and its milliseconds, then the level's name: what comes before a line's text in the file.
  size_t prefix(char* out, std::string_view level) {
    const int64_t millis = clock::nowMillis();
    if (const time_t seconds = millis / 1000; seconds != stampedSecond) {
      tm local{};
      localtime_r(&seconds, &local);
      char text[32];
      stampedText.assign(text, strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
      stampedSecond = seconds;
    }
    const int fraction = static_cast<int>(millis % 1000);
    const char digits[] = {'.', static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                           static_cast<char>('0' + fraction % 10), ' '};
    char* end = std::copy(stampedText.begin(), stampedText.end(), out);
    end = std::copy(std::begin(digits), std::end(digits), end);
    end = std::copy(level.begin(), level.end(), end);
    *end++ = ':';
    *end++ = ' ';
    return end - out;
  }

  bool reopen() {
    if (file >= 0) close(file);
    file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    bytes = file >= 0 ? lseek(file, 0, SEEK_END) : 0;
    return file >= 0;
  }

  void append(std::string_view line) {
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
  // The file's line is made in one buffer: the text is written after room for what comes before it.
  char line[PrefixBytes + MaxLineBytes + 1];
  char* const text = line + PrefixBytes;
  const int written = vsnprintf(text, MaxLineBytes, format, arguments);
  if (written < 0) text[0] = '\0';
  const size_t textBytes = written < 0 ? 0 : std::min<size_t>(written, MaxLineBytes - 1);
  const char* name = LevelNames[static_cast<int>(level)];
  if (level >= sink.terminalLevel) fprintf(stderr, "%s: %s\n", name, text);
  if (sink.file >= 0) {
    char before[PrefixBytes];
    const size_t beforeBytes = sink.prefix(before, name);
    char* const start = std::copy(before, before + beforeBytes, text - beforeBytes) - beforeBytes;
    text[textBytes] = '\n';
    sink.append({start, beforeBytes + textBytes + 1});
    text[textBytes] = '\0';
  }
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
