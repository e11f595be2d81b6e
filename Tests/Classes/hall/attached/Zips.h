/*
 * Builds a real zip archive in a temporary folder and returns its bytes, so that a test can serve
 * or unpack one without a stored file.
 */
#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Files.h"
#include "Tests/support/TemporaryFolder.h"

// A zip of these entries; a name that ends with "/" is a folder.
inline std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  TemporaryFolder scratch;
  const std::string path = scratch.path() + "made.zip";
  int failure = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, &failure);
  for (const auto& [name, content] : entries) {
    if (name.ends_with('/')) {
      zip_dir_add(zip, name.c_str(), 0);
    } else {
      // The 0 leaves the bytes with the caller, and libzip reads them when the archive is closed,
      // so entries must stay alive until then.
      zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
      zip_file_add(zip, name.c_str(), source, 0);
    }
  }
  zip_close(zip);
  return engine::files::read(path).value_or("");
}
