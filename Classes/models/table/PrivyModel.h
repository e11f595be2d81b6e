#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Privy.h"
#include "records/Unset.h"

// Private tables: what may be chosen when creating one, and the one that I have joined or watch.
class PrivyModel : public Model {
 public:
  PrivyModel() : Model("PrivyModel") {}

  enum ScoreMode { SingleScoring, TeamScoring };

  void reset() override;
  // Forgets what was learnt when joining.
  void resetPart();
  // Forgets the table that I have left.
  void resetPrivyInfo();

  QVPRIVYCONF getPrivyConfig() const { return state_.config; }
  void setPrivyConfig(const QVPRIVYCONF& config) { state_.config = config; }
  std::vector<int> getPlays() const { return state_.config.playtypes; }
  std::vector<int> getWatchs() const { return state_.config.watchlist; }
  std::vector<int> getScoreType() const { return state_.config.scoringmodellist; }
  std::vector<QVPRIVYCOST> getCostCard() const { return state_.config.costs; }
  // Every play type may be played with tribute and without.
  static std::vector<int> getTris(int /*playType*/) { return {1, 0}; }
  // The base stakes of a play type, with tribute and without.
  std::vector<int> getBaseTriByType(int playType) const { return basesOf(playType, true); }
  std::vector<int> getBaseUntriByType(int playType) const { return basesOf(playType, false); }
  // The beans needed for the table with the lowest stake.
  int getCreateMinMoney() const;
  QVDUELCONFIG getDuelConfig() const { return state_.duel; }
  void setDuelConfig(const QVDUELCONFIG& duel) { state_.duel = duel; }

  QVPLAYCONF getPlayConfig() const { return state_.playConfig; }
  void setPlayConfig(const QVPLAYCONF& playConfig) { state_.playConfig = playConfig; }
  std::vector<QVRULECONF> getRules() const { return state_.playConfig.rules; }
  std::vector<QVRULEDATA> getRuleOptions() const { return state_.options; }
  void setRuleOptions(const std::vector<QVRULEDATA>& options) { state_.options = options; }
  bool isEscape() const { return escapeAllowed_; }
  void setEscape(bool escapeAllowed) { escapeAllowed_ = escapeAllowed; }
  int getScoreMode() const { return state_.scoreMode; }
  void setScoreMode(int scoreMode) { state_.scoreMode = scoreMode; }
  static std::string getScoreModel(int mode);
  // The names of the chosen options: of this table, and of the last one that I created on this device.
  std::vector<std::string> getOptionsDesc() const;
  static std::vector<std::string> getLastOptionsDesc();

  int getPrivyId() const { return privyId_; }
  void setPrivyId(int privyId) { privyId_ = privyId; }
  // The text to copy for sharing the table's number.
  std::string getPrivyContentCopy() const;
  void setPrivyContentCopy(const std::string& shareText) { shareText_ = shareText; }
  PKROOMINFO getCurrentRoomInfo() const { return state_.room; }
  void setCurrentRoomInfo(const PKROOMINFO& room) { state_.room = room; }
  std::string getCreaterNick() const { return creatorNick_; }
  void setCreaterNick(const std::string& creatorNick) { creatorNick_ = creatorNick; }
  int getJoinType() const { return state_.joinType; }
  void setJoinType(int joinType) { state_.joinType = joinType; }
  uint64_t getFromUserId() const { return state_.inviterId; }
  void setFromUserId(uint64_t inviterId) { state_.inviterId = inviterId; }
  bool isEnterFull() const { return enteredFull_; }
  void setEnterFull(bool enteredFull) { enteredFull_ = enteredFull; }
  bool getPrivyDissolve() const { return dissolving_; }
  void setPrivyDissolve(bool dissolving) { dissolving_ = dissolving; }
  void setGameStatus(int gameStatus) { gameStatus_ = gameStatus; }
  bool isGamingStatus() const { return gameStatus_ == Playing; }

  // How many may watch.
  int getWatchNum() const { return watcherLimit_; }
  void setWatchNum(int watcherLimit) { watcherLimit_ = watcherLimit; }
  bool isEnbleWatch() const { return watcherLimit_ > 0; }
  bool isInWatch() const { return watching_; }
  void setInWatch(bool watching) { watching_ = watching; }
  int getStandUpNum() const;

 private:
  static constexpr int Playing = 1;

  std::vector<int> basesOf(int playType, bool withTribute) const;

  struct State {
    QVPRIVYCONF config;
    QVDUELCONFIG duel;
    QVPLAYCONF playConfig;
    std::vector<QVRULEDATA> options;
    int scoreMode = SingleScoring;
    PKROOMINFO room;
    int joinType = 0;
    uint64_t inviterId = 0;
  } state_;
  bool escapeAllowed_ = true;
  int privyId_ = Unset;
  std::string shareText_;
  std::string creatorNick_;
  bool enteredFull_ = false;
  bool dissolving_ = false;
  int gameStatus_ = Unset;
  int watcherLimit_ = Unset;
  bool watching_ = false;
};
