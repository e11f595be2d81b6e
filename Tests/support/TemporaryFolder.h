#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/core/Files.h"

// A new, empty folder that goes away with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "gouji-test-XXXXXX") {
    if (!mkdtemp(path_.data())) std::abort();
    path_ += '/';
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { engine::files::remove(path_); }

  // Ends with "/".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
