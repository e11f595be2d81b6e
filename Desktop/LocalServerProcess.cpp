#include "Desktop/LocalServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "Desktop/SettingsFiles.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Log.h"
#include "config/Settings.h"

namespace desktop {
namespace {

enum PipeEnd { Read = 0, Write = 1 };
// Where the server finds the web socket handed to it.
constexpr int WebSocketInChild = 3;

std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t spawnProcess(std::vector<std::string> arguments, int input, int output, int webSocket) {
  // The key is a secret, and a command line is there for every user to read.
  std::vector<std::string> environment{"GOUJI_CONFIG_KEY=" + settings::CONFIG_KEY(),
                                       "GOUJI_SCRIPT_KEY=" + settings::SCRIPT_KEY(),
                                       "GOUJI_SCRIPT_SIGNATURE=" + settings::SCRIPT_SIGNATURE()};
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
  if (webSocket >= 0) posix_spawn_file_actions_adddup2(&files, webSocket, WebSocketInChild);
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

void warnThatItDidNotStart() { engine::log::warning("the local server did not start; only the offline game is open"); }

}  // namespace

LocalServerProcess::~LocalServerProcess() {
  closing_ = true;
  if (webSocket_ >= 0) close(webSocket_);
  if (answer_ >= 0) close(answer_);
  // The server ends with its lifeline, and with it the reading of its answer.
  if (lifeline_ >= 0) close(lifeline_);
  told_.wait();
  if (child_ > 0) waitpid(child_, nullptr, 0);
}

bool LocalServerProcess::openWebSocket() {
  if (webSocket_ >= 0) return true;
  // Above the number that it has in the server, which a copy onto itself would leave closing as the server starts.
  const int made = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int handle = made >= 0 && made <= WebSocketInChild ? fcntl(made, F_DUPFD_CLOEXEC, WebSocketInChild + 1) : made;
  if (handle != made && made >= 0) close(made);
  sockaddr_in place{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof place;
  if (handle < 0 || bind(handle, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 ||
      listen(handle, SOMAXCONN) != 0 || getsockname(handle, reinterpret_cast<sockaddr*>(&place), &length) != 0) {
    if (handle >= 0) close(handle);
    return false;
  }
  webSocket_ = handle;
  address_ = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
  return true;
}

void LocalServerProcess::spawn(const std::string& dataFolder, const std::vector<std::string>& extraArguments) {
  std::vector<std::string> arguments{besideProgram("gouji-server"), "--child", "--data", dataFolder + "server"};
  if (webSocket_ >= 0) arguments.insert(arguments.end(), {"--web-socket", std::to_string(WebSocketInChild)});
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());

  int lifeline[2], answer[2];
  if (pipe2(lifeline, O_CLOEXEC) != 0) return;
  if (pipe2(answer, O_CLOEXEC) != 0) {
    close(lifeline[Read]);
    close(lifeline[Write]);
    return;
  }
  child_ = spawnProcess(arguments, lifeline[Read], answer[Write], webSocket_);
  lifeline_ = lifeline[Write];
  close(lifeline[Read]);
  close(answer[Write]);
  readAnswer(answer[Read]);
  // The server's alone, so that the connections waiting there are refused should it end.
  if (webSocket_ >= 0) close(std::exchange(webSocket_, -1));
}

// Nothing waits for the answer of a server started once the first frame is drawn, and the frames must not.
void LocalServerProcess::readAnswer(int answer) {
  try {
    told_ = engine::cores::anywhere([this, answer] {
      return engine::threads::async([this, answer] {
        std::string told = readLine(answer);
        close(answer);
        if (told.empty() && !closing_) warnThatItDidNotStart();
        return told;
      });
    });
  } catch (const std::system_error&) {
    answer_ = answer;
  }
}

bool LocalServerProcess::listening() {
  if (std::exchange(answered_, true)) return listens_;
  // Where the answer was read on a thread, that thread has told of a server that did not start.
  const bool read = told_.valid();
  std::string told;
  if (read) {
    told = told_.get();
  } else if (answer_ >= 0) {
    told = readLine(answer_);
    close(std::exchange(answer_, -1));
  }
  listens_ = !told.empty();
  if (listens_) address_ = told;
  if (!listens_ && !read) warnThatItDidNotStart();
  return listens_;
}

}  // namespace desktop
