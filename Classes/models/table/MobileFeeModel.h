/*
 * Holds the state of a match for phone credit: entry, progress, rules and prizes won. Progress has
 * no storage of its own: it is read from and written into three fields of the info record, so the
 * info and the schedule setters both change what either getter returns. The values in State go
 * back to their defaults together, while the info flag and the loaded prizes with their time stand
 * apart.
 */
#pragma once

#include <string>
#include <vector>

#include "models/Model.h"
#include "records/MobileFee.h"

// How far I am in the match.
struct QVMOBILEFEESCHEDULE {
  int games = 0;
  int totalgames = 0;
  int score = 0;
};

// One row of the match's rules.
struct MOBILEFEERULEVO {
  std::string text;
};

// The match whose prize is phone credit.
class MobileFeeModel : public Model {
 public:
  MobileFeeModel() : Model("MobileFeeModel") {}

  void reset() override { state_ = {}; }

  // Returns a copy, so a change made to it reaches the model only through a setter.
  QVMOBILEFEEINFO getMobileFeeInfo() const { return state_.info; }
  void setMobileFeeInfo(const QVMOBILEFEEINFO& info);
  // Turns true with the first setMobileFeeInfo; storing a schedule or the entry status does not
  // set it.
  bool hasGotMobileFeeInfo() const { return gotInfo_; }
  void updateEntryMatchStatus(bool applied) { state_.info.isapply = applied; }
  int getApplyFee() const { return state_.applyFee; }
  void setApplyFee(int applyFee) { state_.applyFee = applyFee; }
  std::vector<MOBILEFEERULEVO> getMobileFeeRuleInfo() const { return state_.rules; }
  void setMobileFeeRuleInfo(const std::vector<MOBILEFEERULEVO>& rules) { state_.rules = rules; }

  // The schedule is a part of the info.
  QVMOBILEFEESCHEDULE getMobileFeeSchedule() const {
    return {state_.info.games, state_.info.totalgames, state_.info.score};
  }
  // Overwrites all three figures, so a caller that knows only some of them must pass the others as
  // they stand.
  void setMobileFeeSchedule(const QVMOBILEFEESCHEDULE& schedule);
  void updateMobileFeeInfoAndSchedule(int games, int score);
  // What the last hand brought.
  int getScoreChange() const { return state_.scoreChange; }
  void setScoreChange(int scoreChange) { state_.scoreChange = scoreChange; }

  // One page of the prizes that I have won.
  void setMobileFeeRewardInfo(const std::vector<MOBILEFEEREWARDVO>& rewards, int page, int totalPages, int time);
  std::vector<MOBILEFEEREWARDVO> getMobileFeeRewardInfo() const { return rewards_; }
  void updateMobileFeeRewardInfo(const std::string& orderId, int status);
  int getCurRewardsPage() const { return state_.page; }
  int getTotalRewardPage() const { return state_.totalPages; }
  int getCurTime() const { return rewardsTime_; }
  int getBestRewardRank() const { return state_.bestRank; }
  void setBestRewardRank(int bestRank) { state_.bestRank = bestRank; }
  int getAvailRewards() const { return state_.availableRewards; }
  void setAvailRewards(int availableRewards) { state_.availableRewards = availableRewards; }

 private:
  struct State {
    QVMOBILEFEEINFO info;
    int applyFee = 0;
    std::vector<MOBILEFEERULEVO> rules;
    int scoreChange = 0;
    int page = 0;
    int totalPages = 0;
    int bestRank = 0;
    int availableRewards = 0;
  } state_;
  bool gotInfo_ = false;
  // Outside State: reset() keeps this list and its time, while the page numbers return to 0.
  std::vector<MOBILEFEEREWARDVO> rewards_;
  int rewardsTime_ = 0;
};
