#pragma once

#include <map>

#include "Engine/core/Value.h"
#include "controllers/BaseController.h"
#include "web/results/Forward.h"

class AssetsDownloader;
struct QVATTACHEDGAMEINFO;
namespace engine {
struct HttpResponse;
}

// Carries an attached game along its road: the lists, the server's check, the version of the installed package, its
// download, the access token and the start of its main script; then closing and money changes for the running script.
class AttachedGameController : public BaseController {
 public:
  AttachedGameController();
  ~AttachedGameController() override;

 private:
  void onAttachedGameConfig(int type);
  void doAttachedGameConfig(int type);
  void doSilentAttachedGameConfig(int type);
  void onAttachedGameConfigComplete(int type, const AttachedGameResult& result);
  void doAttachedGameOpen(int type);
  static void onAttachedGameOpenComplete(const AttachedGameOpenResult& result);

  void doAttachedGameCheck(int type, int gameId);
  void onAttachedGameCheckComplete(int type, const AttachedGameCheckResult& result);
  void onLaunchGame(int type, int gameId);
  void getUpdateManifest(int type, int gameId);
  void onUpdateManifestResponse(const std::string& tag, const engine::HttpResponse& response);

  void onDownloadRequest(const engine::Value& request);
  void onDownloadGame(const engine::ValueMap& request);
  void onDownloadProgress(double total, double received, int tag);
  void onDownloadSuccess(int tag);
  void onDownloadError(int errorCode, int tag);
  void endDownload(int tag, int code);

  void doAttachedGameAccessToken(int gameId);
  void onAttachedGameAccessTokenComplete(int gameId, const AttachedGameAccessTokenResult& result);
  static void startGame(const QVATTACHEDGAMEINFO& game);

  // From the attached channel: the running script's socket message.
  static void onSocketMessage(const engine::Value& message);
  void onDestroyGame();
  void onUpdateMyInfo();

  std::map<int, engine::RefPtr<AssetsDownloader>> downloaders_;
  engine::ValueMap downloadRequest_;
};
