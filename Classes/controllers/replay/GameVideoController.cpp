/*
 * Takes a replay from its web record to playback. A replay's number is turned into a record with a
 * url, the loader reports the file by event, resolveGameVideoData() decodes it into the replay
 * model, and the replay table opens. Once the start is asked for, a tick applies the frame at
 * getCurNum() through logic_. Steps and slides stop the tick, apply or undo frames in a loop, and
 * restart it unless playback is paused. The frame position and the saved frame data must move
 * together: applyFrame() adds one of each and doProcessBack() takes one of each away.
 */
#include "controllers/replay/GameVideoController.h"

#include <array>
#include <cinttypes>
#include <cmath>

#include "Engine/core/Log.h"
#include "app/Screens.h"
#include "controllers/replay/GameVideoLogic.h"
#include "controllers/replay/ReplayNumber.h"
#include "game/rules/values/RoleVO.h"
#include "game/rules/values/UserVO.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserShowInfoModel.h"
#include "records/HallStart.h"
#include "util/platform/PlatformFunction.h"
#include "web/FileLoader.h"
#include "web/WebManager.h"
#include "web/results/Replay.h"
#include "zudedIvizodez.pb.h"

namespace {

// A replay file inflates to no more than this.
constexpr size_t MaxFileBytes = 102400;
constexpr float StepSeconds = 1.0F;
constexpr const char* DownloadFailed = "下载失败，请稍后再试！";
// The anti-cheat mode of another player's replay.
constexpr int OtherDetails = 4;

// Frames of what the players do besides the play: a run of them is applied within one tick, with the next frame.
constexpr std::array<uint32_t, 18> RoleStatusIds{
    0x0201012A, 0x04010103, 0x04010105, 0x04010106, 0x0401010A, 0x0401010B, 0x0401010C, 0x0401010D, 0x0401010E,
    0x04010112, 0x04010114, 0x04010116, 0x0401011D, 0x04010129, 0x0401012A, 0x04010134, 0x04010138, 0x04010140};

GameVideoModel& video() { return *app->gameVideoModel; }
int frameCount() { return static_cast<int>(video().getPlayFrame().size()); }

// Why a replay does not play: while the dialog for another player's number is open, it says so under its field, clear
// of its button; otherwise a toast does.
void tellRefusal(const std::string& reason) {
  constexpr const char* Refused = "NTF_GET_GAMEVIDEO_OTHER_REFUSED";
  // The listener is looked up at the moment of the refusal, so a dialog closed while the request
  // was running gets the toast instead.
  if (engine::events().hasListener(Refused)) return EventWrapper::dispatchEvent(Refused, reason);
  BaseController::toastRefusal(reason);
}

QVPLAYBACKPACKAGE decode(const PlayBackPackage& stored) {
  QVPLAYBACKPACKAGE package{.playbackid = stored.playbackid()};
  // An item's user id keeps its low 32 bits in a signed int: 3000000000 becomes -1294967296. Code
  // that compares it with a full id has to allow for that.
  for (const PLayBackAbstractItem& item : stored.abs().item_list()) {
    package.items.push_back({.userid = static_cast<int>(static_cast<uint32_t>(item.userid())),
                             .resulttype = item.resulttype(),
                             .scorechg = item.scorechg(),
                             .moneychg = item.moneychg(),
                             .seatid = item.seatid(),
                             .props = {item.props().begin(), item.props().end()}});
  }
  for (const PlayFrame& frame : stored.dat().frame_list()) {
    package.frames.push_back({frame.timebase(), frame.msgtype(), frame.msgcontent()});
  }
  return package;
}

}  // namespace

GameVideoController::GameVideoController() : BaseController("GameVideoController"), logic_(GameVideoLogic::create()) {
  handle({
      {"NTF_GET_GAMEVIDEO_DATA", &GameVideoController::onGameVideoData},
      {"EVT_PROCESS_START", &GameVideoController::createRole},
      {"EVT_PROCESS_PLAY", &GameVideoController::onPlay},
      {"EVT_PROCESS_PAUSE", &GameVideoController::onPause},
      {"EVT_PROCESS_ADVANCE", [this] { doProcessAdvance(1); }},
      {"EVT_PROCESS_ROLLBACK", [this] { doProcessBack(1); }},
      {"EVT_PROCESS_END", &GameVideoController::onEnd},
      {"EVT_PROCESS_RESULT", [this] { logic_->OnShowMsgResult(video().getResultType(), video().getResultVo()); }},
      {"EVT_PROCESS_SAVERESULT",
       [this] {
         // The two calls differ in kind: the seats are filled by running the opening table events
         // through their handlers, while the settlement is just parsed and stored, for
         // EVT_PROCESS_RESULT to show later.
         logic_->OnSaveMsgSeats();
         logic_->OnSaveMsgResult();
       }},
      {"EVT_PROCESS_SLIDE_ADVANCE", [this](const engine::Value& fraction) { doSlide(fraction.asFloat(), true); }},
      {"EVT_PROCESS_SLIDE_ROLLBACK", [this](const engine::Value& fraction) { doSlide(fraction.asFloat(), false); }},
      {"EVT_GET_GAME_VIDEO_LIST", [this] { doGetGameVideoList("NTF_GET_VIDEO_LIST_END"); }},
      {"EVT_DOWNLOAD_GAME_VIDEO", &GameVideoController::onDownload},
      {"EVT_DOWNLOAD_VIDEO_FAILED", &GameVideoController::onDownloadFailed},
      {"EVT_UPDATE_VIDEO_ABSTRACT", [this] { doGetGameVideoList("NTF_UPDATE_VIDEO_ABSTRACT"); }},
      {"EVT_REPLAY_VIDEO", &GameVideoController::onReplay},
      {"NTF_GET_GAMEVIDEO_OTHER", &GameVideoController::doGetGameVideo},
      {"NTF_GET_VIDEO_ABSTRACT", &GameVideoController::doGetVideoAbstract},
      {"NTF_RESET_VIDEO_DATA", &GameVideoController::onReset},
      {"EVT_VIDEO_OTHER", &GameVideoController::onVideoOther},
      // Nothing sends it.
      {"EVT_VIDEO_CHECK", [] {}},
  });
}

GameVideoController::~GameVideoController() = default;

// Web requests

void GameVideoController::doGetGameVideoList(const std::string& successEvent) {
  // The first opening of the list and its later refresh share this request. They differ in the
  // event sent on success; the begin and failure events are the same for both.
  dispatchEvent("NTF_GET_VIDEO_LIST_BEGIN");
  app->webManager->doGetGameVideoList(
      request()
          .overlay(false)
          .onFailure([](const WebResult&) { dispatchEvent("NTF_GET_VIDEO_LIST_FAILED"); })
          .then([this, successEvent](const GetGameVideoListResult& result) {
            onGetGameVideoListResult(result, successEvent);
          }));
}

void GameVideoController::onGetGameVideoListResult(const GetGameVideoListResult& result,
                                                   const std::string& successEvent) {
  // The model is filled before the event goes out, so that a listener can read the new list from
  // it.
  video().setPlayBackConfig(result.items);
  video().setMaxWatchVideoNum(result.maxnum);
  dispatchEvent(successEvent);
}

void GameVideoController::doGetVideoAbstract(const std::string& id) {
  app->webManager->doGetVideoAbstract(id, request().then([](const GetVideoAbstractResult& result) {
    const QVPLAYBACKCONFIG& record = result;
    video().setCurPlayBackInfo(record);
    // The event carries the address of the record inside the reply, so a listener should copy what
    // it wants to keep.
    dispatchEvent("SHOW_VIDEO_ABSTRACT", &record);
  }));
}

void GameVideoController::doGetGameVideo(const std::string& id) {
  app->webManager->doGetGameVideo(
      id, request()
              .onRefusal([](const WebResult& result) { tellRefusal(result.reason); })
              .then(&GameVideoController::onGetGameVideoComplete));
}

void GameVideoController::onGetGameVideoComplete(const GetGameVideoResult& result) {
  const QVPLAYBACKCONFIG& record = result;
  video().setCurPlayBackInfo(record);
  video().setCurRoomInfo(record.roominfo);
  video().setCurTableId(record.tableid);
  // Clears the viewed player of an earlier replay; setGameVideoData() has it worked out anew once
  // the file is there. onDownloadFailed() takes this and the mark below back.
  video().setLocalUserId(static_cast<uint64_t>(Unset));
  video().setOtherVideo(true);
  app->gameModel->setAntiCheat(OtherDetails, OtherDetails);
  dispatchEvent("EVT_DOWNLOAD_GAME_VIDEO", record.url);
}

void GameVideoController::onDownload(const std::string& url) {
  screens::showWaiting();
  // The loader answers through one of the two named events, and both of their handlers hide the
  // waiting screen shown above.
  FileLoader::getInstance()->loadFile(url, "NTF_GET_GAMEVIDEO_DATA", "EVT_DOWNLOAD_VIDEO_FAILED");
}

// Also called by onGameVideoData() for a file that arrived but does not decode, so both kinds of
// failure leave the model in the same state and give the same message.
void GameVideoController::onDownloadFailed() {
  screens::hideWaiting();
  video().setLocalUserId(static_cast<uint64_t>(Unset));
  video().setOtherVideo(false);
  tellRefusal(DownloadFailed);
}

void GameVideoController::onVideoOther() {
  // A replay number found in the copied text is put into the dialog at once; without one the
  // dialog opens with no data.
  const std::string id = replay_number::getVideoOtherId(PlatformFunction::getCopyText());
  if (id.empty()) return dispatchEvent("SHOW_VIDEO_OTHER_DIALOG");
  dispatchEvent("SHOW_VIDEO_OTHER_DIALOG", engine::ValueMap{{"otherid", id}, {"check", false}});
}

// The file

void GameVideoController::onGameVideoData(const std::string& url) {
  screens::hideWaiting();
  // A cached file that cannot be played is thrown away, so that the next try downloads it again.
  if (!resolveGameVideoData(url)) {
    FileLoader::getInstance()->removeFile(url);
    return onDownloadFailed();
  }
  setGameVideoData(url);
}

bool GameVideoController::resolveGameVideoData(const std::string& url) {
  const std::string bytes = FileLoader::getInstance()->getFileDataFromPath(url, MaxFileBytes);
  PlayBackPackage stored;
  // A partial parse accepts a message whose required fields are missing, so success alone does not
  // mean there is something to play. The frame count settles that.
  if (bytes.empty() || !stored.ParsePartialFromString(bytes) || stored.dat().frame_list_size() == 0) {
    engine::log::warning("GameVideoController >>> the replay of %s does not play", url.c_str());
    return false;
  }
  video().setPlayBackPgeInfo(decode(stored), url);
  return true;
}

void GameVideoController::setGameVideoData(const std::string& url) {
  // The record must be made current before the viewed player is worked out. If getMyUserId() still
  // gives Unset after that, the table is not opened.
  video().setCurPlayBackByUrl(url);
  video().updateLocalUserId();
  if (video().getMyUserId() == static_cast<uint64_t>(Unset)) return;
  screens::openReplay();
}

// Playback

void GameVideoController::createRole() {
  for (int seat = 0; seat < SeatCount; ++seat) {
    const uint64_t user = video().getRealUserId(seat);
    // The real seat in the file and the seat shown on screen differ; the role is created for the
    // shown one. User 0 marks a seat without a player, which gets a role but no user details.
    const int shown = video().getSeatIdByUserId(user);
    engine::log::info("GameVideoController >>> base on UserId = %" PRIu64 ", SeatId = %d", user, shown);
    dispatchEvent("SHOW_ROLE", RoleVO::create(shown, user));
    // Each seat shows its player as the table did, from the first frame on.
    if (user != 0) dispatchEvent("SHOW_USER", UserVO::create(video().getDisplayedInfo(user)));
  }
  // Index -1 is shown as frame 0 of the total, as nothing has been applied yet.
  updateFrameNum(-1, frameCount());
  startPlayBackVideo();
}

void GameVideoController::startPlayBackVideo() {
  unTick(&GameVideoController::startPlayBackVideo, this);
  dispatchEvent("EVT_GAME_START");
  tick(&GameVideoController::scheduleUpdate, this, StepSeconds);
}

void GameVideoController::scheduleUpdate() { doProcess(); }

void GameVideoController::stopTick() { unTick(&GameVideoController::scheduleUpdate, this); }

void GameVideoController::restartTick() {
  // After a step or slide made during a pause, the stop flag keeps playback paused at the new
  // frame.
  if (!video().isStop()) tick(&GameVideoController::scheduleUpdate, this, StepSeconds);
}

bool GameVideoController::isRoleStatus(int id) {
  return std::ranges::find(RoleStatusIds, static_cast<uint32_t>(id)) != RoleStatusIds.end();
}

void GameVideoController::saveFrameData() {
  const GameModel& game = *app->gameModel;
  // Called once for each applied frame, before its message changes these values, so the entry
  // holds the state that the frame found. doProcessBack() deletes one entry for each frame it
  // undoes.
  video().addPlayBackFrame({game.getMaxID(), game.getBurn(), game.getRoundMax()});
}

void GameVideoController::updateFrameNum(int index, int total) const {
  // The index counts from 0 and the display from 1: index 0 of 120 frames shows as 1 of 120.
  dispatchEvent("UPDATE_VIDEO_TIMES", engine::ValueMap{{"curnum", index + 1}, {"totlenum", total}});
}

void GameVideoController::applyFrame(int index) {
  saveFrameData();
  updateFrameNum(index, frameCount());
  // A copy, so that the frame stays whole whatever its handler does to the model. The position
  // moves on only after the handler has run.
  const QVPLAYFRAME frame = video().getPlayFrame()[index];
  logic_->OnProcessMsg(static_cast<uint32_t>(frame.msgtype), frame.msgcontent);
  video().updataCurNum();
}

void GameVideoController::doProcess() {
  const int step = video().getCurNum();
  // The end of the recording stops the tick but leaves the table as it is; stepping back from here
  // starts it again.
  if (step >= frameCount()) return stopTick();
  if (isRoleStatus(video().getPlayFrame()[step].msgtype)) {
    stopTick();
    return doRoleStatus();
  }
  applyFrame(step);
}

// A run of such frames goes with the next ordinary one.
void GameVideoController::doRoleStatus() {
  // The position is read again on each pass because applyFrame() moves it. With such frames at 10
  // and 11 and a play at 12, one tick applies all three and the next tick starts at 13. A run that
  // reaches the end of the recording leaves the tick stopped, as nothing is left to play.
  for (int step = video().getCurNum(); step < frameCount(); step = video().getCurNum()) {
    const bool roleStatus = isRoleStatus(video().getPlayFrame()[step].msgtype);
    applyFrame(step);
    if (!roleStatus) return restartTick();
  }
}

void GameVideoController::doProcessAdvance(int count) {
  stopTick();
  for (int n = 0; n < count; ++n) {
    const int step = video().getCurNum();
    // A slide past the end stops at the last frame, without restarting the tick.
    if (step >= frameCount()) return;
    applyFrame(step);
  }
  restartTick();
}

void GameVideoController::doProcessBack(int count) {
  stopTick();
  // Forgets the seat of any earlier rollback, so that the first play undone now does not clear the
  // cards of a seat from that one.
  video().setLastPlaySeatId(Unset);
  // The handlers read this flag to do the reverse of their work. It must be set before the first
  // frame is undone and cleared before the tick can run again, or frames played forward would be
  // undone.
  video().setRollback(true);
  for (int n = 0; n < count; ++n) {
    // The position names the next frame to play, so the last one applied is one below it. With the
    // position at 10 and a count of 2, frames 9 and 8 are undone in that order and the position
    // ends at 8.
    const int step = video().getCurNum() - 1;
    if (step < 0) break;
    updateFrameNum(step, frameCount());
    const QVPLAYFRAME frame = video().getPlayFrame()[step];
    logic_->OnProcessMsg(static_cast<uint32_t>(frame.msgtype), frame.msgcontent);
    video().updataCurNum(step);
    video().deletePlayBackFrame(1);
  }
  video().setRollback(false);
  restartTick();
}

// In single precision, as the bar measures it.
void GameVideoController::doSlide(float fraction, bool forward) {
  // The fraction is the distance moved, not a place on the bar. A quarter of 130 frames is 32.5
  // and moves 32; a drag shorter than one frame gives 0 and applies nothing.
  const int count = static_cast<int>(std::trunc(fraction * static_cast<float>(frameCount())));
  forward ? doProcessAdvance(count) : doProcessBack(count);
}

void GameVideoController::onPlay() {
  video().setStop(false);
  // The flag is cleared first because restartTick() checks it after each later step or slide.
  tick(&GameVideoController::scheduleUpdate, this, StepSeconds);
}

void GameVideoController::onPause() {
  stopTick();
  video().setStop(true);
}

void GameVideoController::onEnd() {
  // The ticks go before the models are reset, so that no frame is applied to a table that has been
  // emptied.
  unTickAll();
  video().resetVideoData();
  app->gameModel->reset();
  app->userShowInfoModel->reset();
  screens::openHall(HallPage::Main, app->remoteModel->isOnline() ? HallTip::ReplayList : HallTip::None, true);
}

void GameVideoController::onReplay() {
  unTickAll();
  // Playback starts again without loading or decoding the file, so this relies on resetData()
  // leaving the frames in place. The roles are not announced again either, since createRole() is
  // not run.
  video().resetData();
  app->gameModel->reset();
  app->userShowInfoModel->reset();
  startPlayBackVideo();
}

void GameVideoController::onReset() {
  unTickAll();
  video().resetVideoData();
}
