#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where resources are found and where the program may write. Folder names end with "/".
namespace engine::files {

// The resources that come with the program; by default "Resources/" beside the executable.
void setPackageFolder(const std::string& folder);
std::string packageFolder();

// Empty until the platform has set it.
void setWritableFolder(const std::string& folder);
std::string writableFolder();

// Folders searched before the package, which is always searched last. A relative one lies inside the package.
void setSearchPaths(const std::vector<std::string>& folders);
std::vector<std::string> searchPaths();
// Changes whenever the package folder or the search paths do, so that a caller may keep what find() gave meanwhile.
uint64_t searchedFoldersVersion();

// The full path of an existing file, or "". A relative path is looked up through the search paths, here and below.
std::string find(const std::string& path);
bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);

// Writes aside and renames, so a reader never meets half a file. The file is its owner's only.
bool write(const std::string& fullPath, std::string_view bytes);
// Makes the folder and its missing parents, their owner's only.
bool makeFolder(const std::string& fullPath);
bool isFolder(const std::string& fullPath);
// Removes a file, or a folder with all that it holds.
bool remove(const std::string& fullPath);

}  // namespace engine::files
