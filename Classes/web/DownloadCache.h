#pragma once

#include <string>
#include <string_view>
#include <utility>

// A folder of downloaded files in the writable folder, each named by the MD5 digest of its address.
class DownloadCache {
 public:
  // The folder's name ends with "/".
  explicit DownloadCache(std::string folder) : folder_(std::move(folder)) {}

  std::string pathOf(std::string_view url, std::string_view extension = {}) const;
  // Makes the folder, for its owner only. The file appears whole or not at all.
  bool save(const std::string& path, std::string_view bytes) const;

 private:
  std::string folder_;
};
