/*
 * Packs the folder of each catalogued small game into a zip held in memory, with its version, icon
 * and SHA-256. packSmallGame handles one folder: it writes a scratch zip, swapping in the given
 * main script and sealing scripts on the way, then reads the zip back and deletes it. smallGames
 * does this once for each combination of the world's settings and keeps the result for the life of
 * the process, under a lock.
 */
#include "LocalServer/state/SmallGames.h"

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Log.h"
#include "Engine/core/Value.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/script/Sealing.h"
#include "LocalServer/state/World.h"

namespace server {
namespace {

struct Game {
  int id;
  const char* packagename;
  const char* name;
};

constexpr Game Catalogue[] = {{101, "caidaxiao", "猜大小"}};
constexpr const char* Main = "main.lua";

struct Archive {
  zip_t* zip = nullptr;
  // Held by pointer, because a growing vector moves its strings and a short string keeps its bytes
  // inside itself, which would leave libzip with an old address.
  std::vector<std::unique_ptr<std::string>> bytes;  // libzip reads them when the archive closes.

  bool addFolder(const std::string& name) { return zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0; }
  bool addFile(const std::string& name, std::string content) {
    bytes.push_back(std::make_unique<std::string>(std::move(content)));
    zip_source_t* source = zip_source_buffer(zip, bytes.back()->data(), bytes.back()->size(), 0);
    // Once added, the source belongs to the archive; only after a failed add is it still ours to
    // free.
    if (source && zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) return true;
    zip_source_free(source);
    return false;
  }
};

std::string versionIn(const std::string& manifest) { return engine::parseJson(manifest)["version"].asString(); }

// Servers of several tests pack at the same time.
std::string scratchZip() {
  static int count = 0;
  return (std::filesystem::temp_directory_path() /
          ("gouji-smallgame-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".zip"))
      .string();
}

}  // namespace

std::string smallGamesFolder() { return engine::files::packageFolder() + "../smallgames/"; }

SmallGame packSmallGame(const std::string& folder, const std::string& scriptKey, const std::string& scriptSignature,
                        const std::string& version, const std::string& mainScript) {
  namespace fs = std::filesystem;
  // The last part of the path names the package, so `folder` must not end in a slash, which would
  // give an empty name.
  const std::string packagename = fs::path(folder).filename().string();
  std::optional<std::string> manifest = engine::files::read(folder + "/version.manifest");
  if (!manifest) {
    engine::log::error("the small game in %s has no version.manifest", folder.c_str());
    return {};
  }
  if (!version.empty()) {
    engine::ValueMap fields = engine::parseJson(*manifest).asMap();
    fields["version"] = version;
    manifest = engine::toJson(fields);
  }
  // Scripts go in as they are unless both the key and the signature are given.
  const bool sealing = !scriptKey.empty() && !scriptSignature.empty();
  const std::string zipPath = scratchZip();
  int failure = 0;
  Archive archive{zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &failure)};
  bool packed = archive.zip && archive.addFolder(packagename + "/") &&
                archive.addFile(packagename + "/version.manifest", *manifest);
  std::error_code walking;
  std::vector<fs::path> entries;
  for (const char* part : {"src", "res"}) {
    // A missing src or res sets the error code and yields the end iterator, so that part is passed
    // over.
    for (fs::recursive_directory_iterator entry(folder + "/" + part, walking), end; packed && entry != end;
         entry.increment(walking))
      entries.push_back(entry->path());
  }
  // Directories are walked in no set order. Sorting keeps the order of entries steady and puts a
  // folder before what it holds.
  std::sort(entries.begin(), entries.end());
  for (const fs::path& path : entries) {
    if (!packed) break;
    const std::string name = packagename + "/" + fs::relative(path, folder).generic_string();
    if (fs::is_directory(path)) {
      packed = archive.addFolder(name + "/");
      continue;
    }
    std::optional<std::string> content = engine::files::read(path.string());
    // Swapped in before the sealing, so that the replacement is sealed like the other scripts.
    if (!mainScript.empty() && name == packagename + "/src/" + Main) content = mainScript;
    if (content && sealing && path.extension() == ".lua")
      content = engine::script::seal(*content, scriptKey, scriptSignature);
    // One file that cannot be read fails the whole package.
    packed = content && archive.addFile(name, std::move(*content));
  }
  // libzip reads the buffers only now, so `archive` must still hold them. A failed close leaves
  // the handle open, and the discard below frees it.
  packed = packed && zip_close(archive.zip) == 0;
  if (!packed && archive.zip) zip_discard(archive.zip);
  std::optional<std::string> zip = packed ? engine::files::read(zipPath) : std::nullopt;
  engine::files::remove(zipPath);
  if (!zip) {
    engine::log::error("cannot pack the small game in %s", folder.c_str());
    return {};
  }
  SmallGame game{.packagename = packagename, .main = Main, .version = versionIn(*manifest), .zip = std::move(*zip)};
  game.sha256 = engine::sha256Hex(game.zip);
  game.icon = engine::files::read(folder + "/res/cdx/icon.png").value_or("");
  return game;
}

const std::vector<SmallGame>& smallGames(World& world) {
  static std::mutex mutex;
  static std::map<std::string, std::vector<SmallGame>> packedBySettings;
  const std::lock_guard lock(mutex);
  // The settings together form the key, so changing one packs the games afresh and leaves earlier
  // results in place.
  const std::string settings = world.scriptKey + '\n' + world.scriptSignature + '\n' + world.smallGameVersion + '\n' +
                               world.smallGameMain;
  auto found = packedBySettings.find(settings);
  if (found != packedBySettings.end()) return found->second;
  // A std::map does not move its entries, so references returned earlier survive new settings.
  std::vector<SmallGame>& games = packedBySettings[settings];
  for (const Game& entry : Catalogue) {
    SmallGame game = packSmallGame(smallGamesFolder() + entry.packagename, world.scriptKey, world.scriptSignature,
                                   world.smallGameVersion, world.smallGameMain);
    // A failed pack has an empty zip. The list is kept without that game, which is not tried again
    // for these settings.
    if (game.zip.empty()) continue;
    game.id = entry.id;
    game.name = entry.name;
    games.push_back(std::move(game));
  }
  return games;
}

}  // namespace server
