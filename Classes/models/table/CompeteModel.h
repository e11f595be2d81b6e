#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Compete.h"
#include "records/CompeteProgress.h"

// The hall's competitions, and how the one that I have entered is going.
class CompeteModel : public Model {
 public:
  CompeteModel() : Model("CompeteModel") {}

  // An id or a figure that is not known.
  static constexpr int None = -1;

  void reset() override { state_ = {}; }

  // Leaves out the type that this version cannot play, and sorts each one's rewards by rank.
  void setInfos(const std::vector<QVCMPEINFO>& infos);
  std::vector<QVCMPEINFO> getInfos() const { return infos_; }
  // Its `competeid` is None when there is no such competition.
  QVCMPEINFO getCompeteInfo(int id) const;
  QVCMPEPROC getProcessInfo(int competeId, int processId) const;
  // One line for each range of ranks.
  std::vector<std::string> getCompeteRewardTexts(int id) const;
  static std::string getPropText(const std::vector<QVCMPEPROP>& props);
  std::vector<QVCMPERECORD> getRecords() const { return state_.records; }
  void setRecords(const std::vector<QVCMPERECORD>& records) { state_.records = records; }

  // The competition last chosen, and whether the hall applies for it again when it opens.
  int getLastCompete() const { return lastCompete_; }
  void setLastCompete(int lastCompete) { lastCompete_ = lastCompete; }
  bool getAutoJoin() const { return autoJoin_; }
  void setAutoJoin(bool autoJoin) { autoJoin_ = autoJoin; }
  int getApplyType() const { return state_.applyType; }
  void setApplyType(int applyType) { state_.applyType = applyType; }

  int getCompeteId() const { return state_.competeId; }
  void setCompeteId(int id);
  QVCMPEINFO getCurrentCompete() const { return state_.current; }
  std::vector<QVSECTPROP> getCompeteRewards() const { return state_.current.reward; }
  bool getNewCompete() const { return state_.newCompete; }
  void setNewCompete(bool newCompete) { state_.newCompete = newCompete; }
  bool getReconnected() const { return state_.reconnected; }
  void setReconnected(bool reconnected) { state_.reconnected = reconnected; }
  // Whether the standings have arrived.
  bool getBoard() const { return state_.board; }
  void setBoard(bool board) { state_.board = board; }
  int getSuspendTime() const { return state_.suspendSeconds; }
  void setSuspendTime(int suspendSeconds) { state_.suspendSeconds = suspendSeconds; }
  int getPlayType() const { return state_.playType; }
  void setPlayType(int playType) { state_.playType = playType; }
  int getStatus() const { return state_.status; }
  void setStatus(int status) { state_.status = status; }
  // The players that it takes, those who are in, and the tables still playing.
  int getTotalNum() const { return state_.capacity; }
  void setTotalNum(int capacity) { state_.capacity = capacity; }
  int getCountPlayer() const { return state_.playerCount; }
  void setCountPlayer(int playerCount) { state_.playerCount = playerCount; }
  int getTableCount() const { return state_.tableCount; }
  void setTableCount(int tableCount) { state_.tableCount = tableCount; }

  QVCOMPETESCHEDULE getSchedule() const { return state_.schedule; }
  void setSchedule(const QVCOMPETESCHEDULE& schedule);
  int getProcessId() const { return state_.schedule.processid; }
  QVCMPEPROC getCurrentProcess() const { return state_.process; }
  int getCurrentGameCount() const { return state_.gamesPlayed; }
  int getAllGameCount() const { return state_.process.games; }

  // The base score, and the score below which a player is out.
  void setBaseOut(int base, int out);
  int getBaseScore() const { return state_.baseScore; }
  int getOutScore() const { return state_.outScore; }
  int getMyRank() const { return state_.myRank; }
  void setMyRank(int myRank) { state_.myRank = myRank; }
  int getMyScore() const { return state_.myScore; }
  void setMyScore(int myScore) { state_.myScore = myScore; }
  std::vector<QVCOMPETERANK> getRanks() const { return state_.ranks; }
  void setRanks(const std::vector<QVCOMPETERANK>& ranks) { state_.ranks = ranks; }
  QVCOMPETERESULT getResult() const { return state_.result; }
  void setResult(const QVCOMPETERESULT& result) { state_.result = result; }

  // The scores at my table. Only a user who has one can be given another.
  void setTableScore(const std::map<uint64_t, int>& tableScores) { state_.tableScores = tableScores; }
  int getTableScore(uint64_t userId) const;
  void setTableScoreForUserid(uint64_t userId, int score);

 private:
  struct State {
    std::vector<QVCMPERECORD> records;
    int applyType = 1;
    int competeId = None;
    QVCMPEINFO current{.competeid = None};
    bool newCompete = false;
    bool reconnected = false;
    bool board = false;
    int suspendSeconds = None;
    int playType = None;
    int status = None;
    int capacity = 0;
    int playerCount = 0;
    int tableCount = None;
    QVCOMPETESCHEDULE schedule{.processid = None};
    QVCMPEPROC process{.processid = None, .games = None};
    int gamesPlayed = None;
    int baseScore = None;
    int outScore = None;
    int myRank = None;
    int myScore = None;
    std::vector<QVCOMPETERANK> ranks;
    QVCOMPETERESULT result;
    std::map<uint64_t, int> tableScores;
  } state_;
  std::vector<QVCMPEINFO> infos_;
  int lastCompete_ = None;
  bool autoJoin_ = false;
};
