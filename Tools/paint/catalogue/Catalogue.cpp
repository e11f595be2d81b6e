/*
 * Reads the .art files into entries. Scanner cuts a file into lines of words, expand() turns each
 * line into its family, and toEntry() sorts the words of a member into a name, an optional size
 * and layers. addLine() hangs an indented line below the entry read last, so lines must be taken
 * in their order.
 */
#include "catalogue/Catalogue.h"

#include <cctype>

#include "Strings.h"
#include "catalogue/Expansion.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

struct Line {
  std::string place;
  bool indented = false;
  Words words;
};

// Cuts a file into lines of words. Quotes and braces hold blanks, and a line that starts with + goes on the last.
class Scanner {
 public:
  // The added line end closes a last line that lacks one; without it take() would throw there.
  explicit Scanner(const fs::path& file) : file_(file.string()), text_(readFile(file) + "\n") {}

  std::vector<Line> lines() {
    std::vector<Line> result;
    while (!atEnd()) {
      auto line = nextLine();
      if (line.words.empty()) continue;
      // The + itself is carried over too, since toEntry() needs it to begin the next layer.
      if (line.words.front() == "+" && !result.empty()) {
        result.back().words.insert(result.back().words.end(), line.words.begin(), line.words.end());
      } else {
        result.push_back(std::move(line));
      }
    }
    return result;
  }

 private:
  bool atEnd() const { return at_ == text_.size(); }
  bool sees(std::string_view what) const { return text_.compare(at_, what.size(), what) == 0; }
  bool seesBlank() const { return sees(" ") || sees("\t") || sees("\r"); }

  char take() {
    if (atEnd()) throw CatalogueError(place_, "the file ends inside this line: is a \" or a { left open?");
    if (sees("\n")) ++lineNumber_;
    return text_[at_++];
  }

  void skipBlanks() {
    while (seesBlank()) take();
  }

  Line nextLine() {
    place_ = file_ + ":" + std::to_string(lineNumber_);
    Line line{place_, seesBlank()};
    for (skipBlanks(); !sees("\n") && !sees("#"); skipBlanks()) {
      // A backslash at the end of a line joins the next one to it. It needs a blank before it, or
      // nextWord() takes it as a letter.
      if (sees("\\\n")) {
        take(), take();
      } else {
        line.words.push_back(nextWord());
      }
    }
    while (take() != '\n') continue;
    return line;
  }

  std::string nextWord() {
    std::string word;
    bool quoted = false, listed = false;
    while (quoted || listed || !(seesBlank() || sees("\n"))) {
      if (sees("\\n")) {
        take(), take();
        word += '\n';
        continue;
      }
      const char letter = take();
      if (letter == '{' || letter == '}') listed = letter == '{';
      if (letter == '"') quoted = !quoted;
      // A line end inside quotes stays in the word and one inside braces does not; either way the
      // next line's indentation is dropped. Braces are kept for expand(), quotes are not.
      if (letter == '\n') skipBlanks();
      if (letter != '"' && !(letter == '\n' && listed)) word += letter;
    }
    return word;
  }

  std::string file_;
  std::string text_;
  std::string place_;
  std::size_t at_ = 0;
  int lineNumber_ = 1;
};

Entry toEntry(const std::string& place, const Words& words) {
  Entry entry{place, words.front()};
  auto word = words.begin() + 1;
  const auto isSize = [](const std::string& text) {
    return text.starts_with('*') || std::isdigit(static_cast<unsigned char>(text[0]));
  };
  if (word != words.end() && isSize(*word)) entry.size = toSize(*word++);

  // In "fill color=red + stroke", fill and stroke become layers and color=red goes to fill. The
  // first word here always makes a layer, so back() below has one to work on.
  bool expectsPainter = true;
  for (; word != words.end(); ++word) {
    if (expectsPainter) {
      entry.layers.push_back({*word});
    } else if (*word != "+") {
      entry.layers.back().arguments.add(*word);
    }
    expectsPainter = *word == "+";
  }
  // Catches a line without layers and one that ends in +. Entry::kind() and Entry::arguments()
  // rely on a first layer.
  if (expectsPainter) throw std::runtime_error("a painter's name is missing");
  return entry;
}

void addLine(const Line& line, std::vector<Entry>& entries) {
  if (line.indented && (entries.empty() || (entries.back().kind() != "sheet" && entries.back().kind() != "armature"))) {
    throw std::runtime_error("only the members of a sheet or an armature are indented");
  }
  // Below a line that made a family, the members go to its last entry alone.
  auto& owner = line.indented ? entries.back().members : entries;
  for (const auto& words : expand(line.words)) owner.push_back(toEntry(line.place, words));
}

}  // namespace

std::vector<Entry> readCatalogue(const fs::path& folder) {
  // A set sorts the paths; the directory iterator gives them in no fixed order, and the order of
  // the entries follows from it.
  std::set<fs::path> files;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (file.path().extension() == ".art") files.insert(file.path());
  }
  std::vector<Entry> entries;
  for (const auto& file : files) {
    for (const auto& line : Scanner(file).lines()) blaming(line.place, [&] { addLine(line, entries); });
  }
  return entries;
}

}  // namespace paint
