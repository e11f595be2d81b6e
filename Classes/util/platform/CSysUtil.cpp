/*
 * Reads the device's id through Java, handles native crashes, and measures or deletes folders
 * under the writable path. CrashHandlerSetup looks up the Java listener and then installs
 * android_sigaction, which reports a fatal signal and passes it on to the action kept in
 * previousActions.
 */
#include "util/platform/CSysUtil.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <utility>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "util/platform/Jni.h"

namespace {

constexpr jni::JavaClass SysUtil("com/z4z4/jniutil/SysUtil");
constexpr size_t ShortestMobileId = 3;
constexpr int FatalSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT};

struct sigaction previousActions[NSIG];

// Looked up beforehand, because a signal handler may not.
jclass crashListener = nullptr;
jmethodID nativeCrashed = nullptr;

void findCrashListener() {
  JNIEnv* env = jni::environment();
  if (!env) return;
  jclass type = env->FindClass(SysUtil.path());
  if (jni::failed(env)) return;
  jmethodID method = env->GetStaticMethodID(type, "nativeCrashed", "()V");
  if (!jni::failed(env)) {
    crashListener = static_cast<jclass>(env->NewGlobalRef(type));
    // Set last, because the handler tests only this one. The class needs a global reference, since
    // a local one would not outlive the current native call.
    nativeCrashed = method;
  }
  env->DeleteLocalRef(type);
}

// The log takes a lock and allocates, so this goes straight to the terminal.
void logSignal(int signal) {
  constexpr std::string_view Prefix = "android_sigaction:";
  char line[32];
  // The prefix takes 18 of the 32 characters, which leaves 14 for the number and the line break.
  char* end = std::to_chars(line + Prefix.copy(line, Prefix.size()), std::end(line), signal).ptr;
  *end++ = '\n';
  // write may change errno, and after SIGPIPE the interrupted code goes on and may still read it.
  const int savedError = errno;
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, end - line);
  errno = savedError;
}

void android_sigaction(int signal, siginfo_t* info, void* context) {
  logSignal(signal);
  if (signal == SIGPIPE) return;
  engine::log::flushAtCrash();
  if (JNIEnv* env = nativeCrashed ? jni::environment() : nullptr) {
    env->CallStaticVoidMethodA(crashListener, nativeCrashed, nullptr);
  }

  const struct sigaction& previous = previousActions[signal];
  // Both handler fields share storage on Android, so this test works for either kind.
  if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) {
    raise(signal);  // The default action is back, and ends the process even if the fault would not recur.
  } else if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
  } else {
    previous.sa_handler(signal);
  }
}

void catchSignal(int signal, int flags) {
  struct sigaction action {};
  action.sa_sigaction = android_sigaction;
  action.sa_flags = SA_SIGINFO | flags;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, &previousActions[signal]);
}

}  // namespace

bool CSysUtil::GetMobileID(std::string& id) {
  const std::string answer = SysUtil.askInstance("rtnObject", "getMobileID");
  if (answer.size() < ShortestMobileId) return false;
  id = answer;
  return true;
}

void CSysUtil::CrashHandlerSetup() {
  static bool installed = false;
  // A second installation would record android_sigaction as its own predecessor, and it would then
  // call itself without end.
  if (std::exchange(installed, true)) return;
  findCrashListener();
  // SA_RESETHAND brings the default action back on entry, which raise() in the handler relies on.
  // SA_ONSTACK uses the thread's alternate stack if it has one, since an overflowed stack has no
  // room for a handler.
  for (const int signal : FatalSignals) catchSignal(signal, SA_RESETHAND | SA_ONSTACK);
  catchSignal(SIGPIPE, SA_RESTART);
}

int64_t CSysUtil::GetSize(const std::string& path) {
  std::error_code error;
  std::filesystem::directory_iterator entry(path, error);
  if (error) engine::log::info("CSysUtil::GetSize >>> error opendir %s!!!\n", path.c_str());

  int64_t total = 0;
  // A folder that cannot be opened counts as 0, and an error on the way ends the sum early.
  for (; !error && entry != end(entry); entry.increment(error)) {
    std::error_code noFile;
    const auto size = entry->file_size(noFile);
    if (!noFile && !entry->path().filename().string().starts_with('.')) total += static_cast<int64_t>(size);
  }
  return total;
}

int64_t CSysUtil::GetDirectorySizeInWritablePath(const std::vector<std::string>& names) {
  int64_t total = 0;
  for (const std::string& name : names) total += GetSize(engine::files::writableFolder() + name);
  return total;
}

void CSysUtil::RemoveDirectoryInWritablePath(const std::string& name) {
  const std::string path = engine::files::writableFolder() + name;
  if (engine::files::isFolder(path)) engine::files::remove(path);
}
