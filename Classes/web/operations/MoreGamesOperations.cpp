#include "web/operations/Command.h"
#include "web/results/MoreGames.h"

static void read(JsonView json, QVMOREGAME& game) {
  json("id", game.id)("icon_url", game.icon_url)("alias", game.alias)("name", game.name)("desc", game.desc);
  json("package_andr", game.package_andr)("package_ios", game.package_ios)("download_andr", game.download_andr);
  json("download_ios", game.download_ios);
}

static void read(JsonView json, SECRETTASK& task) {
  json("iconurl", task.iconurl)("content", task.content)("weight", task.weight)("duration", task.duration);
}

static void read(JsonView json, QVATTACHEDGAMEINFO& game) {
  json("id", game.id)("version", game.version)("name", game.name)("packageurl", game.packageurl);
  json("iconurl", game.iconurl)("updateurl", game.updateurl)("main", game.main)("packagename", game.packagename);
  json("active", game.active, isTrueLiteral)("sha256", game.sha256);
}

static void read(JsonView json, MoreGameResult& result) { json("more_gameinfocfg", result.items); }
static void read(JsonView json, SecretTaskResult& result) { json("taskinfolist", result.items); }
static void read(JsonView json, AttachedGameResult& result) { json("smallgame", result.games); }
static void read(JsonView json, AttachedGameOpenResult& result) { json("isopen", result.isopen, isTrueLiteral); }
static void read(JsonView json, AttachedGameCheckResult& result) { json("id", result.id); }
static void read(JsonView json, AttachedGameAccessTokenResult& result) { json("accesstoken", result.accesstoken); }

using MoreGameCommand = Command<"/more/gameinfo", MoreGameResult>;
using SecretTaskCommand = Command<"/secret/task", SecretTaskResult>;
using AttachedGameCommand = Command<"/smallgame/info", AttachedGameResult>;
using AttachedGameOpenCommand = Command<"/smallgame/open", AttachedGameOpenResult>;
using AttachedGameCheckCommand = Command<"/smallgame/check", AttachedGameCheckResult>;
using AttachedGameAccessTokenCommand = Command<"/smallgame/accesstoken", AttachedGameAccessTokenResult>;

bool WebManager::doGetMoreGameInfo(WebCallback<MoreGameResult> done, bool immediate) {
  return get<MoreGameCommand>({}, done, immediate);
}

bool WebManager::doGetSecretTasks(WebCallback<SecretTaskResult> done, bool immediate) {
  return get<SecretTaskCommand>({}, done, immediate);
}

bool WebManager::doAttachedGameConfig(ATTACHEDGAMETYPE type, WebCallback<AttachedGameResult> done, bool immediate) {
  return get<AttachedGameCommand>({{"type", static_cast<int>(type)}}, done, immediate);
}

bool WebManager::doAttachedGameOpen(ATTACHEDGAMETYPE type, WebCallback<AttachedGameOpenResult> done) {
  return get<AttachedGameOpenCommand>({{"type", static_cast<int>(type)}}, done);
}

bool WebManager::doAttachedGameCheck(int id, WebCallback<AttachedGameCheckResult> done) {
  return get<AttachedGameCheckCommand>({{"id", id}}, done);
}

bool WebManager::doAttachedGameAccessToken(int smallgameid, WebCallback<AttachedGameAccessTokenResult> done) {
  return get<AttachedGameAccessTokenCommand>({{"smallgameid", smallgameid}}, done);
}
