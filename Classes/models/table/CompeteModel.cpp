/*
 * Holds the competitions on offer and the progress of the entered one, and words their rewards as
 * text. setInfos must fill infos_ first, since setCompeteId copies the chosen competition from it;
 * setSchedule in turn finds its process through the id that setCompeteId has stored.
 */
#include "models/table/CompeteModel.h"

#include <algorithm>

#include "config/Props.h"
#include "models/Lookup.h"
#include "util/Format.h"

namespace {

constexpr int UnsupportedType = 2;
// The `max` of a range that runs to the last place.
constexpr int LastPlace = -1;

std::string rankRangeText(const QVSECTPROP& range) {
  // A single place is tested first: min 3 and max 3 name place 3, min 4 and max 6 name 4-6, and
  // min 7 and max -1 mean 7 and after.
  if (range.max == range.min) return util::str_format("第%d名：", range.min);
  if (range.max == LastPlace) return util::str_format("第%d名后：", range.min);
  return util::str_format("第%d-%d名：", range.min, range.max);
}

}  // namespace

void CompeteModel::setInfos(const std::vector<QVCMPEINFO>& infos) {
  infos_ = filtered(infos, [](const QVCMPEINFO& info) { return info.type != UnsupportedType; });
  // Ranges with the same min keep the order in which they came.
  for (QVCMPEINFO& info : infos_) std::ranges::stable_sort(info.reward, {}, &QVSECTPROP::min);
}

QVCMPEINFO CompeteModel::getCompeteInfo(int id) const {
  return copyOf(findBy(infos_, &QVCMPEINFO::competeid, id), {.competeid = None});
}

QVCMPEPROC CompeteModel::getProcessInfo(int competeId, int processId) const {
  const QVCMPEINFO info = getCompeteInfo(competeId);
  return copyOf(findBy(info.processcfg, &QVCMPEPROC::processid, processId));
}

std::vector<std::string> CompeteModel::getCompeteRewardTexts(int id) const {
  std::vector<std::string> lines;
  for (const QVSECTPROP& range : getCompeteInfo(id).reward)
    lines.push_back(rankRangeText(range) + getPropText(range.props));
  return lines;
}

std::string CompeteModel::getPropText(const std::vector<QVCMPEPROP>& props) {
  std::string text;
  for (const QVCMPEPROP& prize : props) {
    if (!text.empty()) text += "、";
    // 500 beans read "500豆"; two of another prize read its name followed by "x2".
    text += prize.id == prop::Beans ? std::to_string(prize.num) + "豆" : prize.name + "x" + std::to_string(prize.num);
  }
  return text;
}

void CompeteModel::setCompeteId(int id) {
  state_.competeId = lastCompete_ = id;
  state_.current = getCompeteInfo(id);
  // An unknown id yields None, which is -1, and leaves the earlier capacity as it was.
  if (state_.current.competeid >= 0) state_.capacity = state_.current.num;
}

void CompeteModel::setSchedule(const QVCOMPETESCHEDULE& schedule) {
  state_.schedule = schedule;
  state_.gamesPlayed = schedule.games;
  state_.process = getProcessInfo(state_.competeId, schedule.processid);
}

void CompeteModel::setBaseOut(int base, int out) {
  state_.baseScore = base;
  state_.outScore = out;
}

int CompeteModel::getTableScore(uint64_t userId) const { return valueOr(state_.tableScores, userId, None); }

void CompeteModel::setTableScoreForUserid(uint64_t userId, int score) {
  // Scores arrive through setTableScore first; the check keeps [] from adding a user.
  if (state_.tableScores.contains(userId)) state_.tableScores[userId] = score;
}
