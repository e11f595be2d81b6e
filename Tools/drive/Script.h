#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drive {

// One line of a script.
struct Step {
  std::string origin;  // "file:line"
  std::string command;
  std::string argument;  // The rest of the line.

  // Drops a comment and the blanks around the words.
  static Step parse(std::string origin, std::string_view line);
  std::string text() const { return argument.empty() ? command : command + ' ' + argument; }
};

// The steps of a script, with its `include` lines followed. It reads no further than it is asked, so that a person can
// type the steps one by one.
class Script {
 public:
  // Standard input for an empty path.
  explicit Script(const std::string& path);

  std::optional<Step> next();

 private:
  struct Source {
    std::filesystem::path path;
    std::unique_ptr<std::istream> stream;
    int line = 0;
  };

  void open(const std::filesystem::path& path);

  std::vector<Source> sources_;  // The innermost include last.
};

}  // namespace drive
