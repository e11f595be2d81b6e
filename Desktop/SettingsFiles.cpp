/*
 * Reads KEY=VALUE settings from several sources in turn and works out where this run keeps its
 * data. The first bad entry ends the chain, and the entries before it have been set by then.
 */
#include "Desktop/SettingsFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/core/Log.h"
#include "config/Settings.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The variable counts only when it holds an absolute path; otherwise the folder lies below HOME,
// and without HOME below the working directory.
fs::path userFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  const char* home = std::getenv("HOME");
  return (chosen && *chosen == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome) / "gouji";
}

std::string trimmed(const std::string& text) {
  constexpr const char* Blanks = " \t\r";
  const size_t first = text.find_first_not_of(Blanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A value may be a secret, so a complaint never quotes one.
bool applyEntry(const std::string& entry, const std::string& origin) {
  const size_t equals = entry.find('=');
  if (equals == std::string::npos) {
    engine::log::error("%s: expected KEY=VALUE", origin.c_str());
    return false;
  }
  // Only the first equals sign splits, so " a = b=c" gives the key "a" and the value "b=c".
  const std::string key = trimmed(entry.substr(0, equals));
  if (settings::set(key, trimmed(entry.substr(equals + 1)))) return true;
  engine::log::error("%s: \"%s\" is no setting, or takes another kind of value; see docs/settings.md", origin.c_str(),
                     key.c_str());
  return false;
}

bool applyFile(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  // A file that cannot be opened yields no lines, so it counts as empty and not as an error.
  for (int number = 1; std::getline(file, line); ++number) {
    line = trimmed(line);
    if (!line.empty() && line[0] != '#' && !applyEntry(line, path + ':' + std::to_string(number))) return false;
  }
  return true;
}

}  // namespace

bool applySettings(const LaunchOptions& options) {
  return applyFile(besideProgram("gouji.conf")) &&
         (options.headless || applyFile(userFolder("XDG_CONFIG_HOME", ".config") / "gouji.conf")) &&
         std::ranges::all_of(options.settings, [](const std::string& entry) { return applyEntry(entry, "--set"); });
}

std::string dataFolderOf(const LaunchOptions& options) {
  const fs::path folder =
      options.dataFolder.empty() ? userFolder("XDG_DATA_HOME", ".local/share") : fs::path(options.dataFolder);
  std::error_code ignored;
  // Joining an empty name adds the closing slash, but no second one.
  return fs::absolute(folder, ignored) / "";
}

std::string besideProgram(const std::string& name) {
  std::error_code ignored;
  // If the link cannot be read, the path is empty and the bare name remains, relative to the
  // working directory.
  return fs::read_symlink("/proc/self/exe", ignored).replace_filename(name);
}

}  // namespace desktop
