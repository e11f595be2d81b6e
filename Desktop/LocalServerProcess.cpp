#include "Desktop/LocalServerProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "Desktop/SettingsFiles.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Log.h"
#include "config/Settings.h"

namespace desktop {
namespace {

enum PipeEnd { Read = 0, Write = 1 };

std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t spawnProcess(std::vector<std::string> arguments, int input, int output) {
  // The key is a secret, and a command line is there for every user to read.
  std::vector<std::string> environment{"GOUJI_CONFIG_KEY=" + settings::CONFIG_KEY(),
                                       "GOUJI_SCRIPT_KEY=" + settings::SCRIPT_KEY(),
                                       "GOUJI_SCRIPT_SIGNATURE=" + settings::SCRIPT_SIGNATURE()};
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
  pid_t child = -1;
  const engine::cores::Anywhere anywhere;
  const int error = posix_spawn(&child, arguments[0].c_str(), &files, nullptr, pointersTo(arguments).data(),
                                pointersTo(environment).data());
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? child : -1;
}

std::string readLine(int input) {
  std::string line;
  for (char byte; TEMP_FAILURE_RETRY(read(input, &byte, 1)) == 1 && byte != '\n';) line += byte;
  return line;
}

}  // namespace

LocalServerProcess::~LocalServerProcess() {
  if (answer_ >= 0) close(answer_);
  if (lifeline_ >= 0) close(lifeline_);
  if (child_ > 0) waitpid(child_, nullptr, 0);
}

void LocalServerProcess::spawn(const std::string& dataFolder, const std::vector<std::string>& extraArguments) {
  std::vector<std::string> arguments{besideProgram("gouji-server"), "--child", "--data", dataFolder + "server"};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());

  int lifeline[2], answer[2];
  if (pipe2(lifeline, O_CLOEXEC) != 0) return;
  if (pipe2(answer, O_CLOEXEC) != 0) {
    close(lifeline[Read]);
    close(lifeline[Write]);
    return;
  }
  child_ = spawnProcess(arguments, lifeline[Read], answer[Write]);
  lifeline_ = lifeline[Write];
  answer_ = answer[Read];
  close(lifeline[Read]);
  close(answer[Write]);
}

bool LocalServerProcess::listening() {
  if (std::exchange(answered_, true)) return !address_.empty();
  if (answer_ >= 0) {
    address_ = readLine(answer_);
    close(std::exchange(answer_, -1));
  }
  if (address_.empty()) engine::log::warning("the local server did not start; only the offline game is open");
  return !address_.empty();
}

}  // namespace desktop
