#include "Engine/core/Log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/core/Clock.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Ref.h"

namespace engine::log {
namespace {

constexpr size_t MaxLineBytes = 4096;
// "2026-01-31 23:59:59.999 warning: ": strftime's text is at most 31 bytes.
constexpr size_t PrefixBytes = 31 + 5 + 7 + 2;
constexpr const char* LevelNames[] = {"info", "warning", "error"};
// How long a crash waits for a write under way to end before it writes what is left: the disk may hang.
constexpr int CrashWaitMillis = 1000;
// How long lines held by their thread wait at most for the writer.
constexpr auto HeldLinesWait = std::chrono::seconds(1);

// Text that lines are made in where they stay: room for a whole line is made before it is written, without filling
// it, and only what the line took is kept.
class Text {
 public:
  // At the end, for at most `bytes`.
  char* room(size_t bytes) {
    if (capacity_ - size_ < bytes) grow(size_ + bytes);
    return data_.get() + size_;
  }
  void take(size_t bytes) { size_ += bytes; }
  std::string_view view() const { return {data_.get(), size_}; }
  size_t size() const { return size_; }
  void clear() { size_ = 0; }

 private:
  void grow(size_t least) {
    const size_t capacity = std::max(least, 2 * capacity_);
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Lines in the order they were made, and where each ends.
struct Lines {
  Text text;
  std::vector<size_t> ends;

  bool empty() const { return ends.empty(); }
  void clear() {
    text.clear();
    ends.clear();
  }
};

// The lines go to the file from a thread of the log's own, so that a frame that logs does not wait for the disk.
struct Sink {
  std::mutex mutex;
  Level terminalLevel = Level::Warning;
  std::function<void(Level, const std::string&)> observer;
  std::string observed;  // The observer's line, in a buffer kept from line to line.
  std::atomic<int> errors{0};
  // The date and time of the second last stamped, which costs more to make than the rest of a line: within the minute
  // in which it was made, only its seconds change.
  time_t stampedSecond = -1;
  time_t stampedMinute = -1;  // When that minute began.
  std::string stampedText;

  // Made and not yet taken by the writer, and what the writer took last, whose buffers the next lines reuse.
  Lines pending;
  Lines taken;
  std::condition_variable handedOver;
  std::condition_variable written;
  bool writerRuns = false;
  bool opened = false;
  // While the writer writes what it took, the file is its own; else the lock's.
  std::atomic<bool> writing = false;
  // Once a fatal signal has come, the writer takes nothing more: what is pending is the signal handler's to write.
  std::atomic<bool> crashed = false;
  int file = -1;
  std::string path;
  size_t bytes = 0;
  size_t maxBytes = 0;

  // The date, the time and its milliseconds, then the level's name: what comes before a line's text in the file.
  size_t prefix(char* out, std::string_view level) {
    const int64_t millis = clock::nowMillis();
    if (const time_t seconds = millis / 1000; seconds != stampedSecond) {
      if (stampedMinute >= 0 && seconds >= stampedMinute && seconds - stampedMinute < 60) {
        const int second = static_cast<int>(seconds - stampedMinute);
        stampedText[stampedText.size() - 2] = static_cast<char>('0' + second / 10);
        stampedText.back() = static_cast<char>('0' + second % 10);
      } else {
        tm local{};
        localtime_r(&seconds, &local);
        char text[32];
        stampedText.assign(text, strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
        stampedMinute = seconds - local.tm_sec;
      }
      stampedSecond = seconds;
    }
    const int fraction = static_cast<int>(millis % 1000);
    const char digits[] = {'.', static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                           static_cast<char>('0' + fraction % 10), ' '};
    char* end = out;
    const auto put = [&end](std::string_view text) {
      end = static_cast<char*>(std::memcpy(end, text.data(), text.size())) + text.size();
    };
    put(stampedText);
    put({digits, sizeof digits});
    put(level);
    put(": ");
    return end - out;
  }

  bool reopen() {
    if (file >= 0) close(file);
    file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // A pipe has no end to seek.
    bytes = file >= 0 ? std::max<off_t>(lseek(file, 0, SEEK_END), 0) : 0;
    return file >= 0;
  }

  void write(std::string_view text) {
    if (!text.empty() && ::write(file, text.data(), text.size()) > 0) bytes += text.size();
  }

  // As few writes as the bound allows: a line that would take the file past it first turns the file over.
  void append(const Lines& lines) {
    size_t written = 0;
    for (size_t start = 0; const size_t end : lines.ends) {
      if (bytes + (end - written) > maxBytes) {
        write(lines.text.view().substr(written, start - written));
        written = start;
        std::rename(path.c_str(), (path + ".1").c_str());
        if (!reopen()) return;
      }
      start = end;
    }
    write(lines.text.view().substr(written));
  }

  // The writer's loop. It takes all that is pending at once, and hands its emptied buffers back for the next lines.
  void writeBehind() {
    // Waking it does not preempt the thread that logged.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    std::unique_lock lock(mutex);
    for (;;) {
      // Lines that their thread holds come without a wake-up, so the writer looks for them now and then.
      while (!handedOver.wait_for(lock, HeldLinesWait, [this] { return !pending.empty(); })) continue;
      writing = true;
      if (crashed) return void(writing = false);
      std::swap(taken, pending);
      lock.unlock();
      append(taken);
      taken.clear();
      writing = false;
      lock.lock();
      written.notify_all();
    }
  }

  // Under the lock. A writer that is writing takes the lines when it is done, without being woken.
  void handOver() {
    if (!pending.empty() && !writing) handedOver.notify_one();
  }

  void waitForWriter(std::unique_lock<std::mutex>& lock) {
    handOver();
    written.wait(lock, [this] { return pending.empty() && !writing; });
  }

  // Under the lock. A child of fork() has no writer until it logs.
  void startWriter() {
    if (std::exchange(writerRuns, true)) return;
    const cores::Anywhere anywhere;
    std::thread([this] { writeBehind(); }).detach();
  }

  // The lines that were waiting when the process forked are the parent's to write, and the conditions still count
  // the parent's writer among their waiters.
  void forgetParentsWriter() {
    writerRuns = writing = false;
    pending.clear();
    // Made anew over the old: destroying one would wait for the waiters that the child does not have.
    std::construct_at(&handedOver);
    std::construct_at(&written);
  }
};

Sink& sink() { return immortal<Sink>(); }

// printf costs a few thousand instructions a line, and a busy frame logs tens of lines; the conversions that the lines
// mostly use are made here, as printf makes them, and any other format is left to it.
class Formatter {
 public:
  // Writes at most `room` - 1 bytes and a null, and gives the number written before the null; or nothing, having used
  // up some of the arguments, if a conversion is other than d, i, u, x, c, s or %, with no flags, width or precision
  // and at most a length of l, ll or z.
  [[gnu::format(printf, 3, 0)]] static std::optional<size_t> format(char* out, size_t room, const char* format,
                                                                     va_list arguments) {
    Formatter line(out, out + room - 1);
    for (const char* at = format;; ++at) {
      const char* const percent = strchrnul(at, '%');
      line.put(std::string_view(at, percent));
      if (*percent == '\0') break;
      at = percent + 1;
      int longs = 0;
      for (; *at == 'l' && longs < 2; ++at) ++longs;
      const bool sized = longs == 0 && *at == 'z';
      if (sized) ++at;
      switch (*at) {
        case 'd':
        case 'i':
          line.number(sized ? va_arg(arguments, ptrdiff_t)
                      : longs == 2 ? va_arg(arguments, long long)
                      : longs == 1 ? va_arg(arguments, long)
                                   : va_arg(arguments, int));
          break;
        case 'u':
        case 'x': {
          const unsigned long long number = sized      ? va_arg(arguments, size_t)
                                            : longs == 2 ? va_arg(arguments, unsigned long long)
                                            : longs == 1 ? va_arg(arguments, unsigned long)
                                                         : va_arg(arguments, unsigned);
          line.number(number, *at == 'x' ? 16 : 10);
          break;
        }
        case 'c':
          line.put(static_cast<char>(va_arg(arguments, int)));
          break;
        case 's': {
          const char* text = va_arg(arguments, const char*);
          line.put(text ? std::string_view(text) : "(null)");
          break;
        }
        case '%':
          if (longs > 0 || sized) return std::nullopt;
          line.put('%');
          break;
        default:
          return std::nullopt;
      }
    }
    *line.out_ = '\0';
    return line.out_ - out;
  }

 private:
  Formatter(char* out, char* end) : out_(out), end_(end) {}

  void put(char c) {
    if (out_ < end_) *out_++ = c;
  }
  void put(std::string_view text) {
    const size_t bytes = std::min<size_t>(text.size(), end_ - out_);
    out_ = std::copy_n(text.data(), bytes, out_);
  }
  template <class Number>
  void number(Number number, int base = 10) {
    // Most numbers in a line are a seat, a count or a step.
    if (number >= 0 && number < 10) return put(static_cast<char>('0' + number));
    char digits[24];
    put(std::string_view(digits, std::to_chars(digits, std::end(digits), number, base).ptr));
  }

  char* out_;
  char* const end_;
};

// The lines of this thread that are being held, if any.
thread_local HeldLines* holding = nullptr;
// Whether this thread hands its lines to the writer itself.
thread_local bool handsOver = false;

// Makes a line's text in `text`, which has room for MaxLineBytes, and gives its length before the null.
[[gnu::format(printf, 2, 0)]] size_t makeText(char* text, const char* format, va_list arguments) {
  va_list again;
  va_copy(again, arguments);
  std::optional<size_t> made = Formatter::format(text, MaxLineBytes, format, arguments);
  if (!made) {
    const int written = vsnprintf(text, MaxLineBytes, format, again);
    if (written < 0) text[0] = '\0';
    made = written < 0 ? 0 : std::min<size_t>(written, MaxLineBytes - 1);
  }
  va_end(again);
  return *made;
}

// What comes before the lines that are written in one moment at one level: made once for all of them.
struct Stamp {
  Level level = Level::Info;
  size_t bytes = 0;  // None made yet.
  char text[PrefixBytes];
};

// `make(text)` writes the line's text as makeText() does. Under the sink's lock.
template <class Make>
void emitLocked(Sink& sink, Level level, const Make& make, Stamp& stamp) {
  if (level == Level::Error) ++sink.errors;
  if (!sink.opened && level < sink.terminalLevel && !sink.observer) return;
  // A line for the file is made where it is to stay, its text after what comes before it; one for nothing else, here.
  char own[MaxLineBytes];
  const char* name = LevelNames[static_cast<int>(level)];
  char* const line = sink.opened ? sink.pending.text.room(PrefixBytes + MaxLineBytes) : own;
  size_t beforeBytes = 0;
  if (sink.opened && stamp.bytes > 0 && stamp.level == level) {
    beforeBytes = static_cast<size_t>(std::copy_n(stamp.text, stamp.bytes, line) - line);
  } else if (sink.opened) {
    beforeBytes = sink.prefix(line, name);
    stamp.level = level;
    stamp.bytes = beforeBytes;
    std::copy_n(line, beforeBytes, stamp.text);
  }
  char* const text = line + beforeBytes;
  const size_t textBytes = make(text);
  if (level >= sink.terminalLevel) fprintf(stderr, "%s: %s\n", name, text);
  if (sink.opened) {
    text[textBytes] = '\n';
    sink.pending.text.take(beforeBytes + textBytes + 1);
    sink.pending.ends.push_back(sink.pending.text.size());
    sink.startWriter();
    // Waking a writer that has been woken already costs no call into the system.
    if (!handsOver) sink.handOver();
  }
  if (sink.observer) sink.observer(level, sink.observed.assign(text, textBytes));
}

template <class Make>
void emit(Level level, const Make& make) {
  Sink& sink = log::sink();
  Stamp stamp;
  const std::lock_guard lock(sink.mutex);
  emitLocked(sink, level, make, stamp);
}

[[gnu::format(printf, 2, 0)]] void emit(Level level, const char* format, va_list arguments) {
  if (holding) return keep(*holding, level, format, arguments);
  emit(level, [&](char* text) { return makeText(text, format, arguments); });
}

void flushAtExit() { flush(); }

// The writer's thread does not go with a fork: the child makes its own.
void prepareFork() { sink().mutex.lock(); }
void afterForkInParent() { sink().mutex.unlock(); }
void afterForkInChild() {
  sink().forgetParentsWriter();
  sink().mutex.unlock();
}

}  // namespace

void keep(HeldLines& held, Level level, const char* format, va_list arguments) {
  char text[MaxLineBytes];
  held.text_.append(text, makeText(text, format, arguments));
  held.lines_.push_back({level, held.text_.size()});
}

void HeldLines::hold(const std::function<void()>& work) {
  struct Restore {
    HeldLines* outer;
    ~Restore() { holding = outer; }
  } restore{std::exchange(holding, this)};
  work();
}

// The lines are written in one moment: under one lock, and with the date and time made once.
void HeldLines::write() {
  if (lines_.empty()) return;
  Sink& sink = log::sink();
  Stamp stamp;
  const std::lock_guard lock(sink.mutex);
  for (size_t start = 0; const Line& line : std::exchange(lines_, {})) {
    emitLocked(
        sink, line.level,
        [&](char* text) {
          const size_t bytes = line.end - start;
          std::memcpy(text, text_.data() + start, bytes);
          text[bytes] = '\0';
          return bytes;
        },
        stamp);
    start = line.end;
  }
  text_.clear();
}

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
  Sink& sink = log::sink();
  std::unique_lock lock(sink.mutex);
  // What was logged before goes to the file it was meant for.
  sink.waitForWriter(lock);
  sink.path = path;
  sink.maxBytes = maxBytes;
  [[maybe_unused]] static const bool hooked = [] {
    std::atexit(flushAtExit);
    return pthread_atfork(prepareFork, afterForkInParent, afterForkInChild) == 0;
  }();
  return sink.opened = sink.reopen();
}

void flush() {
  Sink& sink = log::sink();
  std::unique_lock lock(sink.mutex);
  sink.waitForWriter(lock);
}

void holdLinesOfThisThread() { handsOver = true; }

void handOver() {
  Sink& sink = log::sink();
  const std::lock_guard lock(sink.mutex);
  sink.handOver();
}

void flushAtCrash() {
  Sink& sink = log::sink();
  // No lock: the thread that crashed may hold it. The lines that the writer took are let reach the file first, so
  // that the file keeps their order.
  sink.crashed = true;
  for (int waited = 0; sink.writing && waited < CrashWaitMillis; ++waited) {
    const timespec millisecond{0, 1'000'000};
    nanosleep(&millisecond, nullptr);
  }
  if (sink.file >= 0) {
    [[maybe_unused]] const ssize_t written =
        ::write(sink.file, sink.pending.text.view().data(), sink.pending.text.size());
  }
}

void setTerminalLevel(Level lowest) {
  Sink& sink = log::sink();
  const std::lock_guard lock(sink.mutex);
  sink.terminalLevel = lowest;
}

void setObserver(std::function<void(Level, const std::string&)> observer) {
  Sink& sink = log::sink();
  const std::lock_guard lock(sink.mutex);
  sink.observer = std::move(observer);
}

int errorCount() { return sink().errors; }

}  // namespace engine::log
