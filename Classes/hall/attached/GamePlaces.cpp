/*
 * Turns package names and addresses into paths below the games folder, and checks names and paths
 * by their text alone.
 */
#include "hall/attached/GamePlaces.h"

#include <algorithm>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "hall/attached/AssetsDownloader.h"

namespace attached {

std::string appendSlash(const std::string& text) { return text.empty() || text.ends_with('/') ? text : text + "/"; }

std::string trimSlash(const std::string& text) { return text.ends_with('/') ? text.substr(0, text.size() - 1) : text; }

std::string gamesFolder() { return engine::files::writableFolder() + "smallgame/"; }

// An empty name yields the games folder itself.
std::string gameFolder(const std::string& packagename) { return appendSlash(gamesFolder() + packagename); }

// "chess" and "chess/" both give "chessUpdate/"; with the slash kept, "Update" would become a
// folder inside the game's own.
std::string updateFolder(const std::string& packagename) { return gamesFolder() + trimSlash(packagename) + "Update/"; }

std::string packageFile(const std::string& url) {
  return gamesFolder() + engine::md5Hex(url) + AssetsDownloader::getExtension(url);
}

// One trailing "/" is allowed: "chess/" passes, "chess//" and "a/b" do not.
bool isPlainFolderName(const std::string& name) {
  const std::string plain = trimSlash(name);
  return !plain.empty() && plain != "." && plain != ".." && plain.find_first_of("/\\") == std::string::npos &&
         !AssetsDownloader::isLeftover(plain) &&
         std::none_of(plain.begin(), plain.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool isInsidePath(const std::string& path) {
  if (path.empty() || path.starts_with('/') || path.starts_with('\\')) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find_first_of("/\\", start), path.size());
    // Whole segments are compared, so "a/../b" is refused and "a..b" passes.
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

bool liesInside(const std::string& path, const std::string& folder) {
  // The size test refuses the folder itself, and the folder's closing "/" keeps "chessUpdate/x"
  // from matching "chess/".
  return path.starts_with(folder) && path.size() > folder.size() && isInsidePath(path.substr(folder.size()));
}

}  // namespace attached
