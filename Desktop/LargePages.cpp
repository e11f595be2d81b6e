/*
 * Swaps the program's own code, while it runs, for copies on large pages. moveCodeToLargePages()
 * reads the page size and the process's mappings, codeOnLargePages() works out from that text
 * alone which ranges qualify, and moveOntoLargePages() replaces them one by one. All ranges are
 * chosen before the first move, since each move changes the mappings that the text describes.
 */
#include "Desktop/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "Desktop/Restart.h"

namespace desktop {
namespace {

std::string firstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

std::string systemModes() { return firstLine("/sys/kernel/mm/transparent_hugepage/enabled"); }

// One line of /proc/self/maps: "begin-end perms offset device inode path".
struct Mapping {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
  // These views point into the parsed text, which must outlive the mapping.
  std::string_view perms;
  std::string_view inode;
  std::string_view path;
};

// Cuts the first field off `line` and leaves the space behind it for the next call to skip: "r-xp
// 00001000" gives "r-xp" and leaves " 00001000". A used-up line gives an empty field.
std::string_view nextField(std::string_view& line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return line = {};
  const std::size_t stop = std::min(line.find(' ', start), line.size());
  const std::string_view field = line.substr(start, stop - start);
  line.remove_prefix(stop);
  return field;
}

std::optional<Mapping> parseMapping(std::string_view line) {
  Mapping mapping;
  const std::string_view range = nextField(line);
  const std::size_t dash = range.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto parse = [](std::string_view text, std::uintptr_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so the end is checked too.
    return error == std::errc() && end == text.data() + text.size();
  };
  if (!parse(range.substr(0, dash), mapping.begin) || !parse(range.substr(dash + 1), mapping.end)) return std::nullopt;
  mapping.perms = nextField(line);
  nextField(line);  // offset
  nextField(line);  // device
  mapping.inode = nextField(line);
  // The path is the rest of the line, not one more field, because it may contain spaces.
  const std::size_t path = line.find_first_not_of(' ');
  mapping.path = path == std::string_view::npos ? std::string_view() : line.substr(path);
  return mapping;
}

std::vector<Mapping> parseMappings(std::string_view text) {
  std::vector<Mapping> mappings;
  while (!text.empty()) {
    const std::size_t stop = std::min(text.find('\n'), text.size());
    if (const std::optional<Mapping> mapping = parseMapping(text.substr(0, stop))) mappings.push_back(*mapping);
    text.remove_prefix(std::min(stop + 1, text.size()));
  }
  return mappings;
}

// Only files directly in the folder count: for "/opt/g", "/opt/g/lib.so" passes, while
// "/opt/g/sub/lib.so" and "/opt/gx/lib.so" do not.
bool inFolder(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/' &&
         path.find('/', folder.size() + 1) == std::string_view::npos;
}

// Copies the code to memory of its own on large pages and puts that in its place, in one step: code that runs
// meanwhile, this function's own if it lies there, finds the same bytes before and after. Where a step fails the file's
// pages stay.
void moveOntoLargePages(const CodeToMove& code, std::size_t largePage) {
  const std::size_t size = code.end - code.begin;
  // One large page more than needed, so that an aligned start is found wherever the system places
  // it. With 0x200000-byte pages and a start of 0x7f0000123000, the copy begins at 0x7f0000200000;
  // 0xdd000 bytes before it and 0x123000 after it are given back.
  void* const reserved = mmap(nullptr, size + largePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) return;
  const auto start = reinterpret_cast<std::uintptr_t>(reserved);
  const std::uintptr_t copy = (start + largePage - 1) / largePage * largePage;
  if (copy > start) munmap(reserved, copy - start);
  if (start + largePage > copy) munmap(reinterpret_cast<void*>(copy + size), start + largePage - copy);
  void* const pages = reinterpret_cast<void*>(copy);
  // Asked for before the copy, whose first writes bring the pages in.
  madvise(pages, size, MADV_HUGEPAGE);
  // Stops at codeEnd, as what follows in the original may not be readable; the rest of the copy
  // stays zero.
  std::memcpy(pages, reinterpret_cast<const void*>(code.begin), code.codeEnd - code.begin);
  // Made executable before it moves, since the code may be run the moment it is in place.
  if (mprotect(pages, size, PROT_READ | PROT_EXEC) != 0 ||
      mremap(pages, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(code.begin)) == MAP_FAILED) {
    munmap(pages, size);
  }
}

}  // namespace

std::vector<CodeToMove> codeOnLargePages(std::string_view text, std::string_view folder, std::size_t largePage) {
  const std::vector<Mapping> mappings = parseMappings(text);
  const auto up = [largePage](std::uintptr_t address) { return (address + largePage - 1) / largePage * largePage; };
  std::vector<CodeToMove> moves;
  for (auto code = mappings.begin(); code != mappings.end(); ++code) {
    if (code->perms != "r-xp" || !inFolder(code->path, folder)) continue;
    const auto isGap = [&code](const Mapping& next) {
      return next.perms == "---p" && next.inode == code->inode && next.path == code->path;
    };
    const auto next = std::find_if_not(std::next(code), mappings.end(), isGap);
    const std::uintptr_t nextMapped = next == mappings.end() ? UINTPTR_MAX : next->begin;
    const std::uintptr_t begin = up(code->begin);
    // With 0x200000-byte pages, code at 0x201000 to 0x650000 begins at 0x400000. If nothing else
    // is mapped below 0x800000, the range ends there, with codeEnd at 0x650000; if something
    // starts at 0x700000, it ends at 0x600000 and the tail stays on small pages.
    const std::uintptr_t end = up(code->end) <= nextMapped ? up(code->end) : code->end / largePage * largePage;
    if (end > begin) moves.push_back({begin, std::min(code->end, end), end});
  }
  return moves;
}

void moveCodeToLargePages() {
#if defined(__linux__)
  // valgrind runs the code from its own translations, and reads what it runs from the files.
  if (underValgrind() || systemModes().find("[never]") != std::string::npos) return;
  std::size_t largePage = 0;
  const std::string pageSize = firstLine("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size");
  if (std::from_chars(pageSize.data(), pageSize.data() + pageSize.size(), largePage).ec != std::errc() ||
      largePage == 0) {
    return;
  }
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::ifstream file("/proc/self/maps");
  const std::string mappings((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (error || mappings.empty()) return;
  for (const CodeToMove& code : codeOnLargePages(mappings, program.parent_path().native(), largePage)) {
    moveOntoLargePages(code, largePage);
  }
#endif
}

}  // namespace desktop
