#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// Puts the program's code on large pages, as the heaps are: a frame runs through several megabytes of it, which small
// pages spread over more translations than the processor keeps. The system backs files on small pages only, so each
// stretch of code that fills whole large pages is copied to memory of its own that asks for them and takes the place
// of the file's pages. Call it after restartWithLargePages(); where it cannot, the code stays as it was. A profiler
// that names functions by the files that processes map sees the moved code as anonymous memory; under valgrind nothing
// moves.
void moveCodeToLargePages();

// Code to move onto large pages: [begin, end) takes whole large pages, of which [begin, codeEnd) is the code and the
// rest lies past its end, unused.
struct CodeToMove {
  std::uintptr_t begin = 0;
  std::uintptr_t codeEnd = 0;
  std::uintptr_t end = 0;
  bool operator==(const CodeToMove&) const = default;
};

// The program's code that goes on large pages of `largePage` bytes, given the process's mappings as /proc/self/maps
// lists them and the folder that the program's own files lie in: of each code mapping of a file there, the whole large
// pages within it, and the one that its end lies in when nothing but the same file's unused gap lies from there to that
// page's end.
std::vector<CodeToMove> codeOnLargePages(std::string_view mappings, std::string_view folder, std::size_t largePage);

}  // namespace desktop
