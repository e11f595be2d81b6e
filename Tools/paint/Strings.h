#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace paint {

// Keeps empty pieces; an empty text has none.
std::vector<std::string> split(std::string_view text, char separator);

// The UTF-8 characters of a text, one a string.
std::vector<std::string> characters(std::string_view text);

// Throws unless the whole text is a number.
double toNumber(const std::string& text);

// The same on every machine and in every run.
std::uint64_t fingerprint(std::string_view text);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view content);

// Finds a name in a table, or throws an error that lists the names there are.
template <typename Table>
const auto& lookUp(const Table& table, const std::string& name, const std::string& what) {
  if (const auto found = table.find(name); found != table.end()) return found->second;
  std::string known;
  for (const auto& row : table) known += " " + row.first;
  throw std::runtime_error("no " + what + " is called \"" + name + "\"; there are:" + known);
}

}  // namespace paint
