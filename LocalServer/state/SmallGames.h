#pragma once

#include <string>
#include <vector>

namespace server {

struct World;

// One small game as this server hands it out: its package, a zip of the one folder <packagename>/ whose scripts are
// sealed with the client's script settings, and its icon.
struct SmallGame {
  int id = 0;
  std::string name;
  std::string packagename;
  std::string main;
  std::string version;  // From its version.manifest.
  std::string zip;
  std::string sha256;
  std::string icon;  // PNG
};

// The games below the folder, one sub-folder each, packed with the world's script settings and at its version for
// them on first use.
const std::vector<SmallGame>& smallGames(World& world);
// Packs one game's folder: version.manifest, src/ and res/. Empty on failure, which is logged. A `version` other than
// "" stands in the packed manifest for the folder's, a `mainScript` other than "" for its src/main.lua.
SmallGame packSmallGame(const std::string& folder, const std::string& scriptKey, const std::string& scriptSignature,
                        const std::string& version = "", const std::string& mainScript = "");
// Where the build puts the games: beside the resource package.
std::string smallGamesFolder();

}  // namespace server
