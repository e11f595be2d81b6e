/*
 * Turns script text into steps on demand: next() reads a line from the source on top of a stack,
 * and an include pushes another source, which is read to its end before the includer resumes.
 */
#include "Tools/drive/Script.h"

#include <fstream>
#include <iostream>

#include "Tools/drive/Failure.h"

namespace drive {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr size_t MaxIncludeDepth = 16;

std::string_view trimmed(std::string_view text) {
  // With blanks alone, min() cuts the first npos to the size, and the second npos wraps to 0 with
  // + 1, so the result is empty.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

Step Step::parse(std::string origin, std::string_view line) {
  line = trimmed(line);
  // Within a line only a space before # starts a comment: "tap a#b" stays whole, "wait 2 # rest"
  // gives wait and 2.
  line = line.starts_with('#') ? "" : trimmed(line.substr(0, line.find(" #")));
  const size_t wordEnd = std::min(line.size(), line.find_first_of(Blanks));
  return {std::move(origin), std::string(line.substr(0, wordEnd)), std::string(trimmed(line.substr(wordEnd)))};
}

Script::Script(const std::string& path) {
  if (path.empty()) {
    sources_.push_back({"stdin", std::make_unique<std::istream>(std::cin.rdbuf())});
  } else {
    open(path);
  }
}

std::optional<Step> Script::next() {
  while (!sources_.empty()) {
    Source& source = sources_.back();
    std::string line;
    if (!std::getline(*source.stream, line)) {
      sources_.pop_back();
      continue;
    }
    Step step = Step::parse(source.path.filename().string() + ':' + std::to_string(++source.line), line);
    if (step.command == "include") {
      // The push may move the vector's elements, so `source` must not be used after it.
      open(source.path.parent_path() / step.argument);
    } else if (!step.command.empty()) {
      return step;
    }
  }
  return std::nullopt;
}

void Script::open(const std::filesystem::path& path) {
  if (sources_.size() == MaxIncludeDepth) throw Failure(path.string() + " includes itself");
  if (!std::filesystem::is_regular_file(path)) throw Failure("there is no script " + path.string());
  sources_.push_back({path, std::make_unique<std::ifstream>(path)});
}

}  // namespace drive
