#include "Tools/drive/Director.h"

#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "Desktop/SettingsFiles.h"
#include "Engine/core/Files.h"
#include "Tools/drive/Failure.h"

namespace drive {
namespace {

constexpr int64_t RestartMillis = 2000;
constexpr const char* ServerSetting = "server_host=";

std::string makeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "gouji-drive-XXXXXX";
  if (!mkdtemp(path.data())) throw Failure("cannot make the data folder " + path);
  return path;
}

}  // namespace

Director::~Director() {
  app_.reset();
  server_.reset();
  if (!temporaryFolder_.empty()) engine::files::remove(temporaryFolder_);
}

bool Director::run() {
  std::string where = "the start";
  try {
    Script script(options_.script);
    while (const std::optional<Step> step = script.next()) {
      where = step->origin + " (" + step->text() + ')';
      perform(*step);
    }
    where = "the end";
    app().finish();
    return true;
  } catch (const std::runtime_error& failure) {
    std::cerr << "FAILED at " << where << ": " << failure.what() << '\n';
    return false;
  }
}

void Director::perform(const Step& step) {
  static const std::map<std::string, void (Director::*)(const std::string&)> ownCommands{
      {"options", &Director::setOptions},
      {"restart", &Director::restart},
      {"nofile", &Director::checkNoFile},
  };
  if (const auto own = ownCommands.find(step.command); own != ownCommands.end()) {
    (this->*own->second)(step.argument);
  } else if (!app().perform(step)) {
    // The local server cut a transfer short, as `server cut` asked: the application dies there, as with `restart`,
    // and the step that was running is over.
    restart({});
  }
}

// Started by the first step that needs it, so that a script can set options before.
AppProcess& Director::app() {
  if (!app_) {
    app_ = std::make_unique<AppProcess>(prepareLaunch());
    app_->awaitLaunch();
  }
  return *app_;
}

// Makes sure of the data folder and of the local server, and gives the options that lead the application to them.
Options Director::prepareLaunch() {
  if (options_.launch.dataFolder.empty()) options_.launch.dataFolder = temporaryFolder_ = makeTemporaryFolder();
  Options prepared = options_;
  desktop::LaunchOptions& launch = prepared.launch;
  const auto namesServer = [](const std::string& setting) { return setting.starts_with(ServerSetting); };
  if (launch.noServer || std::ranges::any_of(launch.settings, namesServer)) return prepared;

  if (!server_) {
    // The server shares some of the application's settings, such as its keys, as the desktop's own does.
    if (!desktop::applySettings(launch)) throw Failure("the settings do not apply");
    const std::string folder = desktop::dataFolderOf(launch);
    engine::files::makeFolder(folder);
    const std::vector<std::string> driven{"--seed", std::to_string(options_.seed), "--driven",
                                          std::to_string(options_.clockMillis)};
    if (!server_.emplace().start(folder, driven)) throw Failure("the local server did not start");
  }
  launch.settings.push_back(ServerSetting + server_->address());
  return prepared;
}

// They hold from the next start of the application.
void Director::setOptions(const std::string& line) {
  std::vector<std::string> settings = std::exchange(options_.launch.settings, {});
  CLI::App command;
  addOptions(command, options_);
  command.parse(line);
  options_.launch.settings.insert(options_.launch.settings.begin(), settings.begin(), settings.end());
}

void Director::restart(const std::string&) {
  options_.clockMillis = app().clockMillis() + RestartMillis;
  // A new run must not deal the same cards again.
  ++options_.seed;
  app_.reset();
  app();
}

// The pattern is matched against each path below the data folder, where "*" also spans folders.
void Director::checkNoFile(const std::string& pattern) {
  if (pattern.empty()) throw Failure("the command needs an argument");
  app();
  const std::filesystem::path folder = desktop::dataFolderOf(options_.launch);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) throw Failure(name + " is in the data folder");
  }
}

}  // namespace drive
