/*
 * Starts a second copy of the running program and talks to it over a packet socket, one step out
 * and one answer back. An answer is either the notice of a cut or a clock reading, which is kept.
 * When the channel closes instead, the process is reaped and its exit status decides.
 */
#include "Tools/drive/AppProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "Tools/drive/Failure.h"

namespace drive {
namespace {

constexpr const char* CutNotice = "cut";

}  // namespace

AppProcess::AppProcess(Options options) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) throw Failure(std::strerror(errno));
  // Kept from the child, whose own copy of this end would hide the director's death from it.
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  channel_.emplace(ends[0]);
  // Closes our copy of the far end on return; while it stayed open, receive() would not notice the
  // child's end.
  const Channel farEnd(options.channel = ends[1]);

  std::vector<std::string> arguments = argumentsFor(options);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  if (const int error = posix_spawn(&process_, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
    throw Failure(std::string("cannot start the application: ") + std::strerror(error));
  }
}

AppProcess::~AppProcess() {
  if (!process_) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

bool AppProcess::perform(const Step& step) {
  channel_->send(step.text());
  return awaitAnswer();
}

void AppProcess::finish() {
  channel_->finish();
  awaitSuccess();
}

bool AppProcess::awaitAnswer() {
  const std::optional<std::string> answer = channel_->receive();
  if (!answer) {
    awaitSuccess();
    throw Failure("the application ended its process");
  }
  if (*answer == CutNotice) return false;
  clockMillis_ = std::stoll(*answer);
  return true;
}

void AppProcess::awaitSuccess() {
  int status = 0;
  // Clears process_, so that the destructor does not signal or reap an id already given back.
  waitpid(std::exchange(process_, 0), &status, 0);
  if (WIFSIGNALED(status)) throw Failure(std::string("the application died: ") + strsignal(WTERMSIG(status)));
  if (WEXITSTATUS(status) != EXIT_SUCCESS) throw Failure("see above");
}

}  // namespace drive
