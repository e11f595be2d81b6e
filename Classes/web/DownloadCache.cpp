/*
 * Derives a file's path from its address alone, so no index is needed; saving makes the folder
 * first and gives up if that fails.
 */
#include "web/DownloadCache.h"

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"

std::string DownloadCache::pathOf(std::string_view url, std::string_view extension) const {
  return engine::files::writableFolder() + folder_ + engine::md5Hex(url) + std::string(extension);
}

bool DownloadCache::save(const std::string& path, std::string_view bytes) const {
  return engine::files::makeFolder(engine::files::writableFolder() + folder_) && engine::files::write(path, bytes);
}
