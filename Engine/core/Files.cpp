#include "Engine/core/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "Engine/core/Ref.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

std::string asFolder(const std::string& path) { return path.empty() || path.ends_with('/') ? path : path + '/'; }

std::string besideExecutable(const char* name) {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / name;
}

// Loader threads look files up too, so the folders are only ever handed out as copies.
struct Folders {
  std::mutex mutex;
  std::string package = besideExecutable("Resources/");
  std::string writable;
  std::vector<std::string> searched;
  uint64_t version = 0;  // Of the package folder and the searched ones.
  // The files found in the package while no other folder is searched, by the path asked for: the package's files do
  // not change while the program runs, and looking one up on disk costs a few microseconds, as each picture of a new
  // button does. Forgotten whenever a folder changes.
  std::unordered_map<std::string, std::string> foundInPackage;
};

template <class T>
T get(T Folders::*field) {
  Folders& folders = immortal<Folders>();
  const std::lock_guard lock(folders.mutex);
  return folders.*field;
}

template <class T>
void set(T Folders::*field, T value) {
  Folders& folders = immortal<Folders>();
  const std::lock_guard lock(folders.mutex);
  folders.*field = std::move(value);
  ++folders.version;
  folders.foundInPackage.clear();
}

bool hasType(const std::string& path, mode_t type) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

}  // namespace

void setPackageFolder(const std::string& folder) { set(&Folders::package, asFolder(folder)); }
std::string packageFolder() { return get(&Folders::package); }

void setWritableFolder(const std::string& folder) { set(&Folders::writable, asFolder(folder)); }
std::string writableFolder() { return get(&Folders::writable); }

void setSearchPaths(const std::vector<std::string>& folders) {
  std::vector<std::string> searched;
  for (const std::string& folder : folders) searched.push_back(asFolder(folder));
  set(&Folders::searched, searched);
}

std::vector<std::string> searchPaths() { return get(&Folders::searched); }

uint64_t searchedFoldersVersion() { return get(&Folders::version); }

std::string find(const std::string& path) {
  if (path.starts_with('/')) return hasType(path, S_IFREG) ? path : "";
  Folders& folders = immortal<Folders>();
  std::string package;
  std::vector<std::string> searched;
  uint64_t version = 0;
  {
    const std::lock_guard lock(folders.mutex);
    if (const auto known = folders.foundInPackage.find(path); known != folders.foundInPackage.end()) {
      return known->second;
    }
    package = folders.package;
    searched = folders.searched;
    version = folders.version;
  }
  for (const std::string& folder : searched) {
    std::string candidate = (folder.starts_with('/') ? folder : package + folder) + path;
    if (hasType(candidate, S_IFREG)) return candidate;
  }
  std::string inPackage = package + path;
  if (!hasType(inPackage, S_IFREG)) return "";
  // A file found with other folders searched first may yet be shadowed by one that comes into them.
  if (searched.empty()) {
    const std::lock_guard lock(folders.mutex);
    if (folders.version == version) folders.foundInPackage.emplace(path, inPackage);
  }
  return inPackage;
}

bool exists(const std::string& path) { return !find(path).empty(); }

std::optional<std::string> read(const std::string& path) {
  const File file(fopen(find(path).c_str(), "rbe"), fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[16384];
  while (const size_t count = fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
  if (ferror(file.get())) return std::nullopt;
  return bytes;
}

bool write(const std::string& fullPath, std::string_view bytes) {
  std::string aside = fullPath + ".XXXXXX";
  const int descriptor = mkstemp(aside.data());
  if (descriptor < 0) return false;
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(count);
    } else if (errno != EINTR) {
      break;
    }
  }
  if (close(descriptor) == 0 && bytes.empty() && std::rename(aside.c_str(), fullPath.c_str()) == 0) return true;
  unlink(aside.c_str());
  return false;
}

bool makeFolder(const std::string& fullPath) {
  fs::path folder;
  for (const fs::path& name : fs::path(fullPath)) mkdir((folder /= name).c_str(), 0700);
  return isFolder(fullPath);
}

bool isFolder(const std::string& fullPath) { return hasType(fullPath, S_IFDIR); }

bool remove(const std::string& fullPath) {
  std::error_code error;
  fs::remove_all(fullPath, error);
  return !error;
}

}  // namespace engine::files
