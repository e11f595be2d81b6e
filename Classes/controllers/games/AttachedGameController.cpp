/*
 * Fetches the lists of attached games and takes a chosen game from the server's check to its
 * running script. A launch goes through the check, the game's update manifest, a download where
 * one is needed, and the access token, and ends in startGame. Steps that wait for a reply pass on
 * the game's id and look its record up again, because the list in the model may have been replaced
 * meanwhile. A finished download does not start the game; it only reports NTF_DOWNLOAD_RESULT.
 * Lists are stored through checkedGames, whose checks the later steps rely on.
 */
#include "controllers/games/AttachedGameController.h"

#include <rapidjson/document.h>

#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Stage.h"
#include "Engine/script/ScriptEngine.h"
#include "Net/Socket/OnlineModel.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/BuildConstants.h"
#include "config/Settings.h"
#include "hall/attached/AssetsDownloader.h"
#include "hall/attached/GamePlaces.h"
#include "hall/attached/LuaHelper.h"
#include "models/games/AttachedGameModel.h"
#include "models/session/ExperienceModel.h"
#include "models/table/CompeteModel.h"
#include "models/user/UserModel.h"
#include "records/AttachedGame.h"
#include "util/WindowUtil.h"
#include "util/platform/PlatformFunction.h"
#include "web/WebManager.h"
#include "web/results/MoreGames.h"

namespace {

constexpr int MobileData = 1;
constexpr int AppTooOld = 2121;
constexpr int ManifestSuccess = 0;
constexpr int ManifestAppTooOld = 2;
// The two codes that NTF_DOWNLOAD_RESULT carries to the views.
constexpr int DownloadInstalled = 0;
constexpr int DownloadFailed = -1;
// Progress stops here, so that completion is told by NTF_DOWNLOAD_RESULT and not by a percentage.
constexpr int MostPercentBeforeResult = 99;
// A SHA-256 digest has 32 bytes, written as two hexadecimal digits each.
constexpr size_t DigestLength = 64;
// A version answer and a manifest are a few lines; longer ones are not read. Both are parsed without recursion, so
// that no nesting can exhaust the stack.
constexpr size_t MostVersionBytes = 64 << 10;

void toastMiddle(const std::string& text) { screens::showToast(text, win::height() / 2 / win::scaleY); }

// Accepts digits of either case; checkedGames turns them into lower case afterwards. The cast
// matters because std::isxdigit is undefined for a negative char, which a byte outside ASCII can
// be.
bool isHexDigest(const std::string& text) {
  return text.size() == DigestLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Downloaded code runs only when its record says what it is and where it stays.
std::vector<QVATTACHEDGAMEINFO> checkedGames(const std::vector<QVATTACHEDGAMEINFO>& games) {
  std::vector<QVATTACHEDGAMEINFO> checked;
  for (const QVATTACHEDGAMEINFO& game : games) {
    // The first fault found is the one logged, and it drops only this game; the rest of the list
    // is kept.
    const char* fault = !isHexDigest(game.sha256)                        ? "no sha256 of its package"
                        : !attached::isPlainFolderName(game.packagename) ? "a packagename that is not one folder"
                        : !attached::isInsidePath(game.main)             ? "a main script outside its folders"
                                                                         : nullptr;
    if (fault) {
      engine::log::warning("AttachedGameController >>> game %d dropped: %s", game.id, fault);
      continue;
    }
    checked.push_back(game);
    // The digest is lowered in the stored copy, whose string already has the right length, so
    // writing in place is enough. Without this, a digest sent as "AB..." would differ as text from
    // the same one written "ab...".
    std::transform(game.sha256.begin(), game.sha256.end(), checked.back().sha256.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  }
  return checked;
}

// Builds the manifest's address from the record's updateurl and who is asking. Values are encoded,
// keys are plain literals.
std::string manifestUrl(const QVATTACHEDGAMEINFO& game) {
  const std::vector<std::pair<const char*, std::string>> parameters = {
      {"lumeo_id", std::to_string(app->userModel->getMyUserId())},
      {"lumeo_gameid", std::to_string(LUMEO_GAME_ID)},
      {"channel", settings::CHANNEL_TYPE()},
      {"channel_group", settings::CHANNEL_GROUP_TYPE()},
      {"env_version", ATTACHED_GAME_ENV_VERSION},
  };
  std::string url = game.updateurl + "?";
  // Only the first parameter finds the address ending in "?", so it gets no "&": the result reads
  // "?lumeo_id=7&lumeo_gameid=...". An encoded value cannot end in a bare "?" and so cannot
  // confuse the test.
  for (const auto& [key, value] : parameters)
    url += (url.ends_with('?') ? "" : "&") + std::string(key) + "=" + engine::urlEncode(value);
  return url;
}

// Returns an empty string for a manifest that is absent, too long, not valid JSON or without a
// version in text. The caller takes that as a version it cannot know.
std::string installedVersion(const QVATTACHEDGAMEINFO& game) {
  const std::string path = attached::gameFolder(game.packagename) + "version.manifest";
  std::error_code failure;
  // On failure file_size returns the largest value of its type, so a missing file is already
  // caught by the comparison, and failure confirms it.
  if (std::filesystem::file_size(path, failure) > MostVersionBytes || failure) return {};
  const std::optional<std::string> text = engine::files::read(path);
  if (!text) return {};
  rapidjson::Document manifest;
  manifest.Parse<rapidjson::kParseIterativeFlag>(text->c_str(), text->size());
  if (manifest.HasParseError() || !manifest.IsObject() || !manifest.HasMember("version") ||
      !manifest["version"].IsString())
    return {};
  return manifest["version"].GetString();
}

// What a download or unpacking cut short left in the games' folder.
void removeLeftovers() {
  std::error_code failure;
  // If the games' folder does not exist, the error code keeps the iterator from throwing and it
  // equals the end, so the loop does nothing.
  for (const auto& entry : std::filesystem::directory_iterator(attached::gamesFolder(), failure)) {
    if (AssetsDownloader::isLeftover(entry.path().filename().string())) engine::files::remove(entry.path());
  }
}

}  // namespace

AttachedGameController::AttachedGameController() : BaseController("AttachedGameController") {
  // EVT_ATTACHED_GAME_CONFIG and EVT_ATTACHED_GAME_DOWNLOAD are also dispatched by this controller
  // itself, so their argument types must suit both the views and the code below.
  handle({
      {"EVT_ATTACHED_GAME_CONFIG", &AttachedGameController::onAttachedGameConfig},
      {"EVT_ATTACHED_GAME_CONFIG_SILENT", &AttachedGameController::doSilentAttachedGameConfig},
      {"EVT_ATTACHED_GAME_DOWNLOAD", &AttachedGameController::onDownloadRequest},
      {"EVT_ATTACHED_GAME_GPRS", [this] { onDownloadGame(downloadRequest_); }},
      {"EVT_ATTACHED_GAME_LAUNCH",
       [this](const engine::Value& launch) { doAttachedGameCheck(launch["type"].asInt(), launch["gameId"].asInt()); }},
      {"NTF_ATTACHED_MSG", &AttachedGameController::onSocketMessage},
      {"NTF_CLOSE_ATTACHED_GAME", &AttachedGameController::onDestroyGame},
      {"NTF_MY_INFO_TO_AG", &AttachedGameController::onUpdateMyInfo},
      {"EVT_DOWNLOAD_QUICKGAME", &AttachedGameController::doAttachedGameAccessToken},
      {"EVT_ATTACHED_GAME_OPEN", &AttachedGameController::doAttachedGameOpen},
  });
}

AttachedGameController::~AttachedGameController() {
  // Running tasks are told to stop and lose their callbacks, so that none of them calls into a
  // controller that is gone.
  for (const auto& [id, task] : downloaders_) {
    task->setStop(true);
    task->setProgressCallback(nullptr);
    task->setSuccessCallback(nullptr);
    task->setErrorCallback(nullptr);
  }
}

// Lists

void AttachedGameController::onAttachedGameConfig(int type) {
  // While experience mode is open, the hall's list is not requested and its dialog is shown
  // instead. Other types are not held back.
  if (type == static_cast<int>(ATTACHEDGAMETYPE::Hall) && app->experienceModel->isOpenEnable())
    return dispatchEvent("NTF_EXPMODE_PROCESSDIALOG");
  doAttachedGameConfig(type);
}

void AttachedGameController::doAttachedGameConfig(int type) {
  app->webManager->doAttachedGameConfig(
      static_cast<ATTACHEDGAMETYPE>(type),
      request().then([this, type](const AttachedGameResult& result) { onAttachedGameConfigComplete(type, result); }),
      false);
}

void AttachedGameController::onAttachedGameConfigComplete(int type, const AttachedGameResult& result) {
  // The model is filled before the notice. Types other than Hall and Compete are stored without
  // one.
  app->attachedGameModel->setAttachedGameConfig(checkedGames(result.games), static_cast<ATTACHEDGAMETYPE>(type));
  if (type == static_cast<int>(ATTACHEDGAMETYPE::Hall)) dispatchEvent("NTF_ATTACHED_GAME_LIST");
  if (type == static_cast<int>(ATTACHEDGAMETYPE::Compete)) dispatchEvent("NTF_ATTACHED_COMPETE_LIST");
}

void AttachedGameController::doSilentAttachedGameConfig(int type) {
  app->webManager->doAttachedGameConfig(ATTACHEDGAMETYPE::Hall,
                                        request()
                                            .silent()
                                            .logs("AttachedGameController::doSilentAttachedGameConfig")
                                            .then([type](const AttachedGameResult& result) {
                                              app->attachedGameModel->setAttachedGameConfig(
                                                  checkedGames(result.games), static_cast<ATTACHEDGAMETYPE>(type));
                                              // This path has a notice of its own, so a background
                                              // refresh does not look like the answer to a list
                                              // that a view asked for.
                                              dispatchEvent("NTF_ATTACHED_GAME_STATE");
                                            }),
                                        true);
}

void AttachedGameController::doAttachedGameOpen(int type) {
  engine::log::info("AttachedGameController::doAttachedGameOpen >>> type=%d", type);
  app->webManager->doAttachedGameOpen(static_cast<ATTACHEDGAMETYPE>(type),
                                      request().then(&AttachedGameController::onAttachedGameOpenComplete));
}

void AttachedGameController::onAttachedGameOpenComplete(const AttachedGameOpenResult& result) {
  app->competeModel->setNewCompete(result.isopen);
  // Goes back through this controller's own list handler, which ends in NTF_ATTACHED_COMPETE_LIST.
  // When the competition is not open, the local one is asked for instead.
  if (result.isopen) return dispatchEvent("EVT_ATTACHED_GAME_CONFIG", static_cast<int>(ATTACHEDGAMETYPE::Compete));
  dispatchEvent("EVT_LOCAL_COMPETE_GAME");
}

// The check and the version of the package

void AttachedGameController::doAttachedGameCheck(int type, int gameId) {
  app->webManager->doAttachedGameCheck(gameId, request()
                                                   .onRefusal([](const WebResult& result) {
                                                     // An application that is too old gets the update
                                                     // prompt; other refusals show the server's reason.
                                                     if (result.code == AppTooOld)
                                                       return dispatchEvent("SHOW_UPDATE_PROMPT");
                                                     toastRefusal(result.reason);
                                                   })
                                                   .then([this, type](const AttachedGameCheckResult& result) {
                                                     onAttachedGameCheckComplete(type, result);
                                                   }));
}

void AttachedGameController::onAttachedGameCheckComplete(int type, const AttachedGameCheckResult& result) {
  onLaunchGame(type, result.id);
}

void AttachedGameController::onLaunchGame(int type, int gameId) {
  // An id that is not in the model ends the launch here without a message.
  if (app->attachedGameModel->isValidGameId(gameId)) getUpdateManifest(type, gameId);
}

void AttachedGameController::getUpdateManifest(int type, int gameId) {
  screens::showWaiting();
  const QVATTACHEDGAMEINFO game = app->attachedGameModel->getAttachedGameInfo(gameId);
  // The reference held by the callback keeps the controller alive until the response has been
  // handled.
  engine::RefPtr<AttachedGameController> self = this;
  // The body is limited to the same size as an installed manifest, since both are parsed in the
  // same way.
  engine::http().sendImmediately({.url = manifestUrl(game), .maxBodyBytes = MostVersionBytes},
                                 [self, tag = std::to_string(gameId)](const engine::HttpResponse& response) {
                                   self->onUpdateManifestResponse(tag, response);
                                 });
}

void AttachedGameController::onUpdateManifestResponse(const std::string& tag, const engine::HttpResponse& response) {
  // The waiting display is taken down before the first check, so that no early return can leave it
  // on the screen.
  screens::hideWaiting();
  if (!response.succeeded()) return toastMiddle("获取游戏配置失败, 请求失败！");
  if (response.body.empty()) return toastMiddle("获取游戏配置失败, 响应数据为空！");
  rapidjson::Document reply;
  reply.Parse<rapidjson::kParseIterativeFlag>(response.body.c_str(), response.body.size());
  if (reply.HasParseError() || !reply.IsObject()) return toastMiddle("获取游戏配置失败, 数据解析错误！");
  engine::log::info("AttachedGameController::onUpdateManifestResponse >>> %s", response.body.c_str());
  // A missing key or one of another type reads as an empty string, because rapidjson asserts when
  // a member is absent or read as the wrong type.
  const auto text = [&](const char* key) {
    return reply.HasMember(key) && reply[key].IsString() ? std::string(reply[key].GetString()) : std::string();
  };
  // A reply without an integer code becomes -1, which is neither of the two known codes and so
  // ends in the message with the error number.
  const int code = reply.HasMember("code") && reply["code"].IsInt() ? reply["code"].GetInt() : -1;
  if (code == ManifestAppTooOld) return toastMiddle("您的游戏版本太低，请去应用商店重新下载游戏");
  if (code != ManifestSuccess) {
    // The text takes 37 bytes in UTF-8 and a 32-bit number at most 11 more, so 96 bytes hold it
    // with its terminator.
    char message[96];
    std::snprintf(message, sizeof message, "获取游戏配置失败, 错误 id =%d", code);
    return toastMiddle(message);
  }
  const int gameId = std::atoi(tag.c_str());
  // The id was valid when the request left, but the list may have changed since, and the record is
  // about to be read.
  if (!app->attachedGameModel->isValidGameId(gameId)) return toastMiddle("获取游戏配置失败, 无效的请求");
  const QVATTACHEDGAMEINFO game = app->attachedGameModel->getAttachedGameInfo(gameId);
  const bool installed = engine::files::exists(attached::gameFolder(game.packagename) + "version.manifest");
  const std::string version = installed ? installedVersion(game) : "";
  // An equal version needs no download and goes straight to the token. With "1.2" installed and
  // "1.3" in the reply, the update notice follows below; with nothing installed, version is empty
  // and the download starts.
  if (installed && version == text("version")) return doAttachedGameAccessToken(gameId);
  // A game installed at another version asks first whether to update, and the dialog downloads the package of the
  // game's record; one whose manifest cannot be read is downloaded again at once.
  if (!version.empty()) return dispatchEvent("NTF_ATTACHED_GAME_UPDATE", gameId);
  dispatchEvent("EVT_ATTACHED_GAME_DOWNLOAD", engine::ValueMap{{"gameid", gameId}, {"url", text("packageUrl")}});
}

// Downloads

void AttachedGameController::onDownloadRequest(const engine::Value& request) {
  // The request is kept because on mobile data the download waits for the player's consent. The
  // alert receives the name of the event to dispatch, and that event's handler downloads what is
  // stored here.
  downloadRequest_ = request.asMap();
  if (PlatformFunction::getConnectedType() == MobileData)
    return dispatchEvent("NTF_GPRS_ALERT", std::string("EVT_ATTACHED_GAME_GPRS"));
  onDownloadGame(downloadRequest_);
}

void AttachedGameController::onDownloadGame(const engine::ValueMap& request) {
  const engine::Value map(request);
  const int gameId = map["gameid"].asInt();
  const std::string url = map["url"].asString();
  // A second request for a game that is already downloading is ignored, so a game has at most one
  // task.
  if (!app->attachedGameModel->isValidGameId(gameId) || downloaders_.contains(gameId)) return;
  // Leftovers are cleared only while no download runs, since the unfinished files of a running one
  // could be taken for leftovers and removed.
  if (downloaders_.empty()) removeLeftovers();
  const QVATTACHEDGAMEINFO game = app->attachedGameModel->getAttachedGameInfo(gameId);
  AssetsDownloader* task = AssetsDownloader::create();
  engine::RefPtr<AttachedGameController> self = this;
  task->setProgressCallback([self](double total, double received, int tag, AssetsDownloader*) {
    self->onDownloadProgress(total, received, tag);
  });
  task->setSuccessCallback([self](int tag, AssetsDownloader*) { self->onDownloadSuccess(tag); });
  task->setErrorCallback([self](int code, int tag, AssetsDownloader*) { self->onDownloadError(code, tag); });
  task->setTag(gameId);
  // Digest and folder come from the checked record and not from the request, which supplies only
  // the address. The task therefore has the package's expected digest before any byte arrives.
  task->setExpectedDigest(game.sha256);
  task->setPackageFolder(attached::trimSlash(game.packagename));
  // The task is entered before it starts, so that endDownload finds it however soon a callback
  // comes. The map's reference also keeps it alive while it works.
  downloaders_[gameId] = task;
  task->downloadAsync(url, attached::packageFile(url), "");
}

void AttachedGameController::onDownloadProgress(double total, double received, int tag) {
  // An unknown total counts as 0 percent and avoids a division by zero. 50 of 200 bytes give 25,
  // and 200 of 200 give 99 instead of 100.
  const int percent = total > 0 ? std::min(MostPercentBeforeResult, static_cast<int>(received / total * 100)) : 0;
  dispatchEvent("NTF_DOWNLOAD_PROGRESS", engine::ValueMap{{"gameid", tag}, {"percent", percent}});
}

void AttachedGameController::onDownloadSuccess(int tag) { endDownload(tag, DownloadInstalled); }

void AttachedGameController::onDownloadError(int errorCode, int tag) {
  // Every error other than a failed transfer is shown as a failed unpacking.
  toastMiddle(errorCode == AssetsDownloader::TRANSFER_FAILED ? "下载失败，请重新下载" : "解压失败，请重新下载");
  endDownload(tag, DownloadFailed);
}

void AttachedGameController::endDownload(int tag, int code) {
  // This method runs inside a callback of the task, and the erase drops the map's reference. The
  // local one keeps the task alive until the method returns.
  const engine::RefPtr<AssetsDownloader> task = downloaders_[tag];
  downloaders_.erase(tag);
  downloadRequest_.clear();
  // Sent last, when the task is out of the map, so that a listener can ask for the same game again
  // at once without being ignored as a duplicate.
  dispatchEvent("NTF_DOWNLOAD_RESULT", engine::ValueMap{{"gameid", tag}, {"code", code}});
}

// The start

void AttachedGameController::doAttachedGameAccessToken(int gameId) {
  engine::log::info("AttachedGameController::doAttachedGameAccessToken >>> gameId=%d", gameId);
  // The running id is set before the request goes out, which is why the reply has to take it back
  // when the id is no longer valid.
  app->attachedGameModel->setRunningGameId(gameId);
  app->webManager->doAttachedGameAccessToken(
      gameId, request().then([this, gameId](const AttachedGameAccessTokenResult& result) {
        onAttachedGameAccessTokenComplete(gameId, result);
      }));
}

void AttachedGameController::onAttachedGameAccessTokenComplete(int gameId,
                                                               const AttachedGameAccessTokenResult& result) {
  AttachedGameModel& model = *app->attachedGameModel;
  model.setAccessToken(result.accesstoken);
  if (!model.isValidGameId(gameId)) {
    model.setRunningGameId(AttachedGameModel::NoGame);
    return toastMiddle("无效的游戏id");
  }
  startGame(model.getAttachedGameInfo(gameId));
}

// Only the game's own folder and the application's files hold scripts that run: the update folder holds what the
// running scripts fetched themselves.
void AttachedGameController::startGame(const QVATTACHEDGAMEINFO& game) {
  AttachedGameModel& model = *app->attachedGameModel;
  const std::string folder = attached::gameFolder(game.packagename);
  const std::string update = attached::updateFolder(game.packagename);
  // Paths, refused folders and the running mark are all set before the main script runs, because
  // it may load further scripts or resources at once. In the search path the game's own folders
  // come before the update folders.
  model.setScriptPath(attached::trimSlash(folder));
  model.setSearchPath({folder + "src/", folder + "res/", update + "src/", update + "res/"});
  engine::script::ScriptEngine::shared().setRefusedFolders({update});
  dispatchEvent("ATTACHED_GAME_START");
  // Set before the script runs, as onDestroyGame and onUpdateMyInfo pass nothing on while no game
  // is marked as running.
  model.setGameRunning(true);
  luahelper::LuaHelper::getInstance()->executeScriptFile(game.main);
  app->onlineModel->createAttachedChannel();
}

void AttachedGameController::onSocketMessage(const engine::Value& message) {
  // The first list names the types and the second holds the values in the same order. The number
  // travels as text too, so a message 12 arrives as "12" marked "int".
  luahelper::LuaHelper::getInstance()->receiveTcpMsg(
      {"int", "string"}, {std::to_string(message["msgid"].asInt()), message["msg"].asString()});
}

void AttachedGameController::onDestroyGame() {
  // Without a running game there is no script to receive the call, so the notice is dropped;
  // onUpdateMyInfo does the same.
  if (app->attachedGameModel->isGameRunning()) luahelper::LuaHelper::getInstance()->receiveDestroyGame();
}

void AttachedGameController::onUpdateMyInfo() {
  if (app->attachedGameModel->isGameRunning()) luahelper::LuaHelper::getInstance()->receiveMoneyChange();
}
