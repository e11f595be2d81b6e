#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "controllers/BaseController.h"
#include "util/TimeTick.h"

class GameVideoLogic;
struct GetGameVideoListResult;
struct GetGameVideoResult;
struct GetVideoAbstractResult;

// Behind every replay request: reads the list and a hand's summary, looks a replay up by its number, downloads and
// decodes the file, enters the replay table and plays one recorded frame a second through the message engine, with
// pause, steps and slides both ways, the settlement again, watching again and leaving. All the replay's state is in
// the replay model.
class GameVideoController : public BaseController, public TimeTick {
 public:
  GameVideoController();
  ~GameVideoController() override;

 private:
  void doGetGameVideoList(const std::string& successEvent);
  void onGetGameVideoListResult(const GetGameVideoListResult& result, const std::string& successEvent);
  void doGetVideoAbstract(const std::string& id);
  void doGetGameVideo(const std::string& id);
  void onGetGameVideoComplete(const GetGameVideoResult& result);
  void onDownload(const std::string& url);
  void onDownloadFailed();
  void onVideoOther();

  void onGameVideoData(const std::string& url);
  // False, with nothing stored, for a file that is missing, damaged or holds no frames.
  bool resolveGameVideoData(const std::string& url);
  void setGameVideoData(const std::string& url);
  void createRole();
  void startPlayBackVideo();
  void scheduleUpdate();
  void doProcess();
  void doRoleStatus();
  void doProcessAdvance(int count);
  void doProcessBack(int count);
  void doSlide(float fraction, bool forward);
  void applyFrame(int index);
  void saveFrameData();
  void updateFrameNum(int index, int total) const;
  static bool isRoleStatus(int id);
  void restartTick();
  void stopTick();
  void onPlay();
  void onPause();
  void onEnd();
  void onReplay();
  void onReset();

  engine::RefPtr<GameVideoLogic> logic_;
};
