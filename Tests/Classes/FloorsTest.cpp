/*
 * Reads floor numbers for folders out of a Markdown document and holds the quoted includes under
 * Classes/ against them: a file may include its own floor or a lower one, and two headers are open
 * to all floors. readFloors builds the map, Floors resolves a path to a number, and findFaults
 * walks the tree and returns sorted lines of text, empty when all is well. One test runs this over
 * the real sources. The others run it over a small tree on disk, which starts without faults and
 * is changed by a test before faults() reads it again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Tests/support/TemporaryFolder.h"

// The floors of Classes/ as docs/architecture.md draws them, held against the includes of the code.
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Included from any floor, as the document says.
const char* const Everywhere[] = {"app/Application.h", "app/Screens.h"};

// Folder ("features/", "Net/Socket/Protocol/") to floor, from the indented lines of the section on the floors: a
// number, then the folders, up to the first word that is not one.
std::map<std::string, int> readFloors(const fs::path& document) {
  std::map<std::string, int> floors;
  std::ifstream in(document);
  bool inSection = false;
  // Exactly four spaces, a number, at least two spaces, then the rest; a line indented otherwise
  // is passed over.
  const std::regex row(R"(^    (\d+)  +(.*)$)");
  const std::regex placeholder("<[^>]*>/");
  for (std::string line; std::getline(in, line);) {
    // Each "## " heading sets the flag anew, so the next one closes the section, while a "### "
    // heading leaves it alone.
    if (line.starts_with("## ")) inSection = line.starts_with("## The floors of Classes/");
    std::smatch match;
    if (!inSection || !std::regex_match(line, match, row)) continue;
    // The placeholder goes before the line is split, since it may hold spaces: "middle/<one per
    // feature>/" becomes "middle/".
    std::istringstream words(std::regex_replace(match[2].str(), placeholder, ""));
    // Stops at the first word without a closing slash, so "app/screens/" in the prose after "top/
    // app/" is not taken for a folder.
    for (std::string word; words >> word && word.ends_with('/');) floors[word] = std::stoi(match[1]);
  }
  return floors;
}

struct Floors {
  std::map<std::string, int> floors;

  // The floor of the longest folder that holds the path, or -1.
  int of(const std::string& path) const {
    int floor = -1;
    size_t longest = 0;
    for (const auto& [folder, number] : floors) {
      // Folders end in a slash, so "top/" cannot match "topmost/A.h". "top/sub/Sub.h" matches both
      // "top/" and "top/sub/", and the longer one wins whatever the order of the map.
      if (path.starts_with(folder) && folder.size() > longest) {
        floor = number;
        longest = folder.size();
      }
    }
    return floor;
  }
};

// Every include of a file of the tree that points up a floor, and every file on no floor, one line each.
std::vector<std::string> findFaults(const fs::path& root, const std::map<std::string, int>& drawn, int* filesSeen) {
  const Floors floors{drawn};
  const fs::path classes = root / "Classes";
  std::vector<std::string> faults;
  // Takes quoted includes with any spacing around the hash; includes in angle brackets do not
  // match.
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  for (const auto& entry : fs::recursive_directory_iterator(classes)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    // Relative to Classes/ and with forward slashes on every platform, the form in which the
    // document writes its folders.
    const std::string file = entry.path().lexically_relative(classes).generic_string();
    // Adds to the caller's number, which must start at zero; files on no floor count too.
    ++*filesSeen;
    const int floor = floors.of(file);
    if (floor < 0) {
      faults.push_back(file + " is on no floor");
      continue;
    }
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      // The plain search spares most lines the slower regular expression.
      if (line.find("include") == std::string::npos || !std::regex_search(line, match, include)) continue;
      const std::string included = match[1];
      // A path that does not exist under Classes/, such as "Engine/core/Log.h", lies outside the
      // floors and is not judged.
      if (std::ranges::find(Everywhere, included) != std::end(Everywhere) || !fs::exists(classes / included)) continue;
      const int target = floors.of(included);
      // A target on no floor gives -1, which is never above the includer's floor, so it raises no
      // fault here.
      if (target > floor) {
        faults.push_back(file + ":" + std::to_string(number) + " includes " + included + ", floor " +
                         std::to_string(floor) + " up to " + std::to_string(target));
      }
    }
  }
  // The directory walk has no fixed order; sorting lets the tests compare whole lists.
  std::ranges::sort(faults);
  return faults;
}

TEST(Floors, NoIncludeOfClassesPointsUpAndEveryFolderIsOnAFloor) {
  const std::map<std::string, int> floors = readFloors(fs::path(SOURCE_FOLDER) / "docs/architecture.md");
  // With an empty map every file would be reported as on no floor, so the test stops here with the
  // real cause.
  ASSERT_GE(floors.size(), 10u) << "the document's list of floors was not found";
  int files = 0;
  EXPECT_THAT(findFaults(SOURCE_FOLDER, floors, &files), IsEmpty());
  // An empty list of faults proves nothing unless the walk really met the tree.
  EXPECT_GT(files, 1000);
}

// A small tree with a document of three floors, where "top/sub/" lies under "top/".
class FloorsOfATree : public testing::Test {
 protected:
  // "elsewhere/" before the section, "ignored/" after it and "app/screens/" in the prose are
  // decoys that readFloors must leave out.
  FloorsOfATree() {
    write("docs/architecture.md",
          "# Architecture\n\n    9  elsewhere/\n\n## The floors of Classes/\n\nText.\n\n"
          "    2  top/  app/                 the start, and app/screens/\n"
          "    1  middle/<one per feature>/  top/sub/\n"
          "    0  low/\n\n## The engine\n\n    5  ignored/\n");
    write("Classes/low/Low.h", "#pragma once\n");
    write("Classes/middle/Middle.h", "#include \"low/Low.h\"\n#include \"middle/Other.h\"\n");
    write("Classes/middle/Other.h", "#include <vector>\n#include \"Engine/core/Log.h\"\n");
    write("Classes/top/Top.cpp", "#include \"middle/Middle.h\"\n#include \"top/sub/Sub.h\"\n");
    write("Classes/top/sub/Sub.h", "#include \"low/Low.h\"\n");
    write("Classes/app/Application.h", "#pragma once\n");
  }

  // Replaces a file whole. The stream is a temporary, closed at the end of its statement, so the
  // text is on disk before faults() reads it.
  void write(const std::string& path, const std::string& text) {
    fs::create_directories((fs::path(folder.path()) / path).parent_path());
    std::ofstream(fs::path(folder.path()) / path) << text;
  }

  std::vector<std::string> faults() {
    int files = 0;
    return findFaults(folder.path(), readFloors(fs::path(folder.path()) / "docs/architecture.md"), &files);
  }

  TemporaryFolder folder;
};

TEST_F(FloorsOfATree, ReadsOnlyTheFoldersOfTheSection) {
  EXPECT_EQ(readFloors(fs::path(folder.path()) / "docs/architecture.md"),
            (std::map<std::string, int>{{"app/", 2}, {"low/", 0}, {"middle/", 1}, {"top/", 2}, {"top/sub/", 1}}));
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(FloorsOfATree, NamesAnIncludeThatPointsUpWithItsLine) {
  write("Classes/low/Low.h", "#pragma once\n#include \"low/Low.h\"\n  #  include \"middle/Middle.h\"  // up\n");
  // Sub.h stands on floor 1 through "top/sub/". Under "top/" alone it would be on floor 2 and this
  // include would pass.
  write("Classes/top/sub/Sub.h", "#include \"top/Top.h\"\n");
  write("Classes/top/Top.h", "#pragma once\n");
  EXPECT_THAT(faults(), ElementsAre("low/Low.h:3 includes middle/Middle.h, floor 0 up to 1",
                                    "top/sub/Sub.h:1 includes top/Top.h, floor 1 up to 2"));
}

TEST_F(FloorsOfATree, LetsEveryFloorIncludeTheApplicationAndNamesAFolderOnNoFloor) {
  // Floor 0 to floor 2 would be a fault for a header that is not listed in Everywhere.
  write("Classes/low/Low.cpp", "#include \"app/Application.h\"\n");
  // A file on no floor gives one line, and its includes are not looked at.
  write("Classes/stray/Stray.cpp", "#include \"top/Top.cpp\"\n");
  EXPECT_THAT(faults(), ElementsAre("stray/Stray.cpp is on no floor"));
}

}  // namespace
