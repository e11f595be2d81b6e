#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/Model.h"
#include "models/user/UserRoster.h"
#include "records/Card.h"
#include "records/CardPattern.h"
#include "records/DisplayedInfo.h"
#include "records/PlayBack.h"
#include "records/Replay.h"
#include "records/Unset.h"
#include "records/User.h"

namespace google::protobuf {
class Message;
}

// The state of the round before a frame was applied, which stepping back restores.
struct QVPLAYBACKFRAME {
  int maxId = Unset;
  int burn = Unset;
  QVCARDPATTERN roundMax;
};

// My list of replays, and the one being watched: its frames, its players and their hands, and how far it has played.
class GameVideoModel : public Model {
 public:
  GameVideoModel();
  ~GameVideoModel() override;

  void reset() override;
  // Leaves the replay.
  void resetVideoData();
  // Rewinds it, to be watched again.
  void resetData() { playback_ = {}; }

  std::vector<QVPLAYBACKCONFIG> getPlayBackConfig() const { return records_; }
  void setPlayBackConfig(const std::vector<QVPLAYBACKCONFIG>& records);
  // Whether fetching the list again may bring more.
  bool isFreshable() const { return freshable_; }
  int getMaxWatchVideoNum() const { return maxWatchCount_; }
  void setMaxWatchVideoNum(int maxWatchCount) { maxWatchCount_ = maxWatchCount; }

  QVPLAYBACKCONFIG getCurPlayBack() const { return replay_.record; }
  void setCurPlayBackInfo(const QVPLAYBACKCONFIG& record) { replay_.record = record; }
  void setCurPlayBackByUrl(const std::string& url);
  void setCurRoomInfo(const QVVIDEOROOMINFO& roominfo) { replay_.record.roominfo = roominfo; }
  void setCurTableId(int tableid) { replay_.record.tableid = tableid; }
  // Whether the table on screen is the replay's.
  bool isVideoGame() const { return replay_.onScreen; }
  void setVideoGame(bool onScreen) { replay_.onScreen = onScreen; }
  // Whether it is another player's, looked up by its number.
  bool isOherVideo() const { return replay_.other; }
  void setOtherVideo(bool other) { replay_.other = other; }

  // Takes a package only once for each address.
  void setPlayBackPgeInfo(const QVPLAYBACKPACKAGE& package, const std::string& url);
  // Too large to copy for each step; valid until another package is stored.
  const std::vector<QVPLAYFRAME>& getPlayFrame() const { return replay_.package.frames; }
  // The last burn at or before a frame; its `msgtype` is Unset when there is none.
  QVPLAYFRAME getBackBurnFrame(int from) const;
  // The settlement's message, or null, and that message's id.
  void setResultVo(int type, std::unique_ptr<google::protobuf::Message> message);
  google::protobuf::Message* getResultVo() const { return result_.get(); }
  int getResultType() const { return replay_.resultType; }

  // The player from whose seat the replay is shown; by default the one at recorded seat 0.
  uint64_t getMyUserId() const { return replay_.myUserId; }
  void setLocalUserId(uint64_t myUserId) { replay_.myUserId = myUserId; }
  void updateLocalUserId();
  void addUser(uint64_t userId, int seat) { replay_.users.add(userId).seat = seat; }
  int getMySeatId() const { return getRealSeatIdByUserId(getMyUserId()); }
  int getRealSeatIdByUserId(uint64_t userId) const { return replay_.users.realSeatOf(userId); }
  uint64_t getRealUserId(int seat) const { return replay_.users.userAtRealSeat(seat); }
  int getSeatIdByUserId(uint64_t userId) const { return replay_.users.localSeatOf(userId, getMySeatId()); }
  uint64_t getLocalMappedUserId(int shownSeat) const { return replay_.users.userAtLocalSeat(shownSeat, getMySeatId()); }
  QVDISPLAYEDINFO getDisplayedInfo(uint64_t userId) const { return replay_.users.displayedInfo(userId); }
  void updateUserInfo(const QVUSERINFO& info);
  void updateGameInfo(const QVGAMEINFO& info);

  // Each shows the player's new hand on the table.
  void setCardsByUserId(uint64_t userId, const Cards& cards);
  Cards getCardsByUserId(uint64_t userId) const;
  void addCards(uint64_t userId, const Cards& cards);
  void removeCards(uint64_t userId, const Cards& cards);

  // The number of frames applied. Changing it announces the progress, 0 to 1, by "UPDATE_VIDEO_VALUE".
  int getCurNum() const { return playback_.step; }
  void updataCurNum() { updataCurNum(playback_.step + 1); }
  void updataCurNum(int step);
  bool isStop() const { return playback_.stopped; }
  void setStop(bool stopped) { playback_.stopped = stopped; }
  bool isRollback() const { return playback_.rollingBack; }
  void setRollback(bool rollingBack) { playback_.rollingBack = rollingBack; }
  int getLastPlaySeatId() const { return playback_.lastPlaySeat; }
  void setLastPlaySeatId(int lastPlaySeat) { playback_.lastPlaySeat = lastPlaySeat; }
  void addPlayBackFrame(const QVPLAYBACKFRAME& frame) { playback_.history.push_back(frame); }
  // Also puts the game model's round back to the state saved before the earliest of the frames undone.
  void deletePlayBackFrame(int count);

  // A stack of point degrees for each shown seat.
  void setDegreePoint(int seat, int degree) { playback_.degreePoints[seat].push_back(degree); }
  int getDegreePoint(int seat) const;
  void removeDegreePoint(int seat);

 private:
  static constexpr auto UnknownUser = static_cast<uint64_t>(Unset);

  struct Replay {
    QVPLAYBACKCONFIG record;
    bool onScreen = false;
    bool other = false;
    QVPLAYBACKPACKAGE package;
    std::set<std::string> loadedUrls;
    int resultType = Unset;
    uint64_t myUserId = UnknownUser;
    UserRoster users;
  };

  struct Playback {
    int step = 0;
    bool stopped = false;
    bool rollingBack = false;
    int lastPlaySeat = Unset;
    std::map<uint64_t, Cards> hands;
    std::vector<QVPLAYBACKFRAME> history;
    std::map<int, std::vector<int>> degreePoints;
  };

  void setSortedHand(uint64_t userId, Cards cards);

  std::vector<QVPLAYBACKCONFIG> records_;
  bool freshable_ = false;
  int maxWatchCount_ = 0;
  Replay replay_;
  std::unique_ptr<google::protobuf::Message> result_;
  Playback playback_;
};
