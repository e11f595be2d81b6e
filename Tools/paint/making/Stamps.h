#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "catalogue/Catalogue.h"

namespace paint {

// For each made file, a fingerprint of all that it was made from.
using Stamps = std::map<std::string, std::uint64_t>;

Stamps readStamps(const std::filesystem::path& file);
void writeStamps(const std::filesystem::path& file, const Stamps& stamps);

// An entry's stamp covers its words, the sources of the painters that it names, and the sources that all share.
class Stamper {
 public:
  explicit Stamper(const std::filesystem::path& sources);

  std::uint64_t stamp(const Entry& entry) const;

 private:
  std::string describe(const Entry& entry) const;
  std::string sourceOf(const std::string& painter) const;

  std::uint64_t shared_ = 0;
  std::map<std::string, std::uint64_t> painterFiles_;
};

}  // namespace paint
