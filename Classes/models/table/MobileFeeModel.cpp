/*
 * Stores the match's info and one page of prizes; the setters replace what is held in silence, and
 * only updateMobileFeeInfoAndSchedule announces its change with an event.
 */
#include "models/table/MobileFeeModel.h"

#include "models/Lookup.h"

void MobileFeeModel::setMobileFeeInfo(const QVMOBILEFEEINFO& info) {
  state_.info = info;
  gotInfo_ = true;
}

void MobileFeeModel::setMobileFeeSchedule(const QVMOBILEFEESCHEDULE& schedule) {
  state_.info.games = schedule.games;
  state_.info.totalgames = schedule.totalgames;
  state_.info.score = schedule.score;
}

void MobileFeeModel::updateMobileFeeInfoAndSchedule(int games, int score) {
  // The total is passed back unchanged, and the figures are stored before the event so that a
  // listener already reads the new ones.
  setMobileFeeSchedule({games, state_.info.totalgames, score});
  dispatchEvent("NTF_MOBILEFEE_INFO_UPDATE");
}

void MobileFeeModel::setMobileFeeRewardInfo(const std::vector<MOBILEFEEREWARDVO>& rewards, int page, int totalPages,
                                            int time) {
  rewards_ = rewards;
  rewardsTime_ = time;
  state_.page = page;
  state_.totalPages = totalPages;
}

void MobileFeeModel::updateMobileFeeRewardInfo(const std::string& orderId, int status) {
  // An order that is not on the loaded page is ignored.
  if (auto* reward = findBy(rewards_, &MOBILEFEEREWARDVO::orderid, orderId)) reward->status = status;
}
