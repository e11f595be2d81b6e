#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/Arguments.h"

namespace paint {

struct Layer {
  std::string painter;
  Arguments arguments;
};

// One line of the catalogue, after its lists have been expanded.
struct Entry {
  std::string place;  // "file:line"
  std::string name;
  Size size;
  std::vector<Layer> layers;
  std::vector<Entry> members;  // The indented lines below a sheet or an armature.

  const std::string& kind() const { return layers.front().painter; }
  const Arguments& arguments() const { return layers.front().arguments; }
};

// A fault of the catalogue, which says where it is.
class CatalogueError : public std::runtime_error {
 public:
  CatalogueError(const std::string& place, const std::string& message)
      : std::runtime_error(place + ": error: " + message) {}
};

// Runs a step, and blames a line for whatever goes wrong in it.
template <typename Step>
auto blaming(const std::string& place, Step step) {
  try {
    return step();
  } catch (const CatalogueError&) {
    throw;
  } catch (const std::exception& error) {
    throw CatalogueError(place, error.what());
  }
}

// Reads every .art file below a folder.
std::vector<Entry> readCatalogue(const std::filesystem::path& folder);

}  // namespace paint
