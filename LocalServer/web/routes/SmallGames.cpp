// The small games of the hall, and of the competition area while it is open: their list, the check before a start, the
// player's access token, the version service behind each game's updateurl, and the packages and icons.

#include "LocalServer/state/SmallGames.h"
#include "LocalServer/web/Call.h"

namespace server {
namespace {

constexpr const char* FileFolder = "/smallgame/files/";
constexpr const char* VersionPath = "/smallgame/version";
constexpr int HallList = 1;
constexpr int CompetitionList = 2;
constexpr int NotListed = 1;
constexpr int ManifestIncomplete = 1;
constexpr int AppTooOld = 2;
constexpr const char* EnvironmentMajor = "1.";
constexpr const char* TokenKind = "smallgame";

const SmallGame* findGame(World& world, int64_t id) {
  for (const SmallGame& game : smallGames(world))
    if (game.id == id) return &game;
  return nullptr;
}

std::string zipName(const SmallGame& game) { return game.packagename + "-" + game.version + ".zip"; }

engine::Value record(World& world, const SmallGame& game) {
  const std::string files = world.webAddress + FileFolder;
  return ValueMap{{"id", game.id},
                  {"version", 1},
                  {"name", game.name},
                  {"packageurl", files + zipName(game)},
                  {"iconurl", files + game.packagename + ".png"},
                  {"updateurl", world.webAddress + VersionPath},
                  {"main", game.main},
                  {"packagename", game.packagename},
                  {"active", true},
                  {"sha256", game.sha256}};
}

ValueMap list(Call& call) {
  ValueList games;
  const int64_t type = call.number("type");
  if (type == HallList || (type == CompetitionList && call.world.smallGameCompetitions)) {
    for (const SmallGame& game : smallGames(call.world)) games.push_back(record(call.world, game));
  }
  return {{"smallgame", games}};
}

ValueMap check(Call& call) {
  const SmallGame* game = findGame(call.world, call.number("id"));
  if (!game) return refusal(NotListed, "该游戏暂未开放");
  return {{"id", game->id}};
}

ValueMap accessToken(Call& call) {
  if (!findGame(call.world, call.number("smallgameid"))) return refusal(NotListed, "该游戏暂未开放");
  return {{"accesstoken", call.world.accounts.issueToken(*call.player, TokenKind)}};
}

// Every game is at its one version; a client whose script environment is of another generation is too old.
ValueMap version(Call& call) {
  for (const char* parameter : {"lumeo_id", "lumeo_gameid", "channel", "channel_group", "env_version"}) {
    if (call.text(parameter).empty()) return {{"code", ManifestIncomplete}};
  }
  if (!call.text("env_version").starts_with(EnvironmentMajor)) return {{"code", AppTooOld}};
  const std::vector<SmallGame>& games = smallGames(call.world);
  if (games.empty()) return {{"code", ManifestIncomplete}};
  const SmallGame& game = games.front();
  return {{"packageUrl", call.world.webAddress + FileFolder + zipName(game)}, {"version", game.version}};
}

std::optional<std::string> file(World& world, const std::string& fullPath) {
  const std::string path = fullPath.substr(std::string_view(FileFolder).size());
  for (const SmallGame& game : smallGames(world)) {
    if (path == zipName(game)) return game.zip;
    if (path == game.packagename + ".png" && !game.icon.empty()) return game.icon;
  }
  return std::nullopt;
}

}  // namespace

void addSmallGameRoutes(Routes& routes) {
  routes.forPlayer["/smallgame/info"] = list;
  routes.forPlayer["/smallgame/check"] = check;
  routes.forPlayer["/smallgame/accesstoken"] = accessToken;
  routes.open[VersionPath] = version;
  routes.files.push_back({FileFolder, file});
}

}  // namespace server
