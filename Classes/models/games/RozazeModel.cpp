/*
 * Holds the wheel's configuration and turns it into boards ready to draw from. A new configuration
 * is stored and then refreshed in place: tips are worded, award lists are brought to board size, a
 * sorted copy is kept for judging a win, and the shown order is shuffled. Lookups fall back to a
 * default record when a grade or award is unknown. Clearing the session also drops the sorted
 * copies, so a refresh has to follow before win levels mean anything.
 */
#include "models/games/RozazeModel.h"

#include <algorithm>
#include <set>

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "config/Props.h"
#include "models/Countdown.h"
#include "models/Lookup.h"
#include "util/Format.h"

namespace {

constexpr size_t BoardSize = 16;
constexpr int SlotsPerWinLevel = 4;

// The last sixteen awards, or the awards repeated until there are sixteen.
std::vector<int> fillBoard(const std::vector<int>& awards) {
  if (awards.size() >= BoardSize) return {awards.end() - BoardSize, awards.end()};
  // With ten awards, slots 10 to 15 repeat awards 0 to 5; with none, the board stays empty.
  std::vector<int> board;
  while (!awards.empty() && board.size() < BoardSize) board.push_back(awards[board.size() % awards.size()]);
  return board;
}

// 5400 seconds read as 1小时30分钟 and 3600 as plain 小时. An interval under an hour gets no tip at all,
// even if it has minutes.
std::string freeDrawTip(int64_t interval) {
  const int hours = static_cast<int>(interval / SecondsPerHour);
  const int minutes = interval % SecondsPerHour / SecondsPerMinute;
  if (hours == 0) return "";
  std::string period = hours == 1 && minutes == 0 ? "小时" : util::str_format("%d小时", hours);
  if (minutes != 0) period += util::str_format("%d分钟", minutes);
  return "每" + period + "免费转一次，试试吧！";
}

}  // namespace

void RozazeModel::reset() {
  config_ = {};
  resetData();
}

void RozazeModel::resetData() {
  session_ = {};
  grade_ = DefaultGrade;
}

void RozazeModel::updateData(const Grades& grades, const Awards& awards, const Multiples& multiples) {
  config_.grades = grades;
  config_.awards = awards;
  config_.multiples = multiples;
  refreshData();
}

void RozazeModel::refreshData() {
  session_.updateTime = engine::clock::nowSeconds();
  session_.drawnMultiple = 1;

  // The set drops duplicates and leaves the ids in ascending order.
  std::set<int> propIds;
  for (const auto& [seq, award] : config_.awards) {
    if (award.id != prop::Beans && award.id != prop::Coins) propIds.insert(award.id);
  }
  session_.propIds.assign(propIds.begin(), propIds.end());

  for (auto& [type, grade] : config_.grades) {
    grade.tip = tipOf(grade);
    grade.awards = fillBoard(grade.awards);
    // Sorting must precede the copy and the shuffle must follow it, because getWinLevel reads the
    // level from the sorted position.
    std::ranges::sort(grade.awards);
    session_.sortedBoards.try_emplace(type, grade.awards);
    engine::random::shuffle(grade.awards);
  }
}

std::string RozazeModel::tipOf(const QVROZAZETYPEINFO& grade) const {
  switch (grade.type) {
    case FreeGrade: return freeDrawTip(grade.interval);
    case TicketGrade: return util::str_format("%d银票一次，来一转吧！", grade.costnum);
    case TopGrade: {
      const int bestSeq = grade.awards.empty() ? Unset : std::ranges::max(grade.awards);
      return "有" + config::getPropName(getRozazeItem(bestSeq).id) + "才是真土豪呢！";
    }
    default: return grade.tip;
  }
}

QVROZAZETYPEINFO RozazeModel::getRozazeInfo(int grade) const { return valueOr(config_.grades, grade, {.type = Unset}); }

std::vector<int> RozazeModel::getRozazeMultiples(int grade) const { return valueOr(config_.multiples, grade, {1}); }

QVROZAZEITEM RozazeModel::getRozazeItem(int seq) const { return valueOr(config_.awards, seq, {.seq = seq}); }

int RozazeModel::getWinLevel(int grade, int seq) const {
  const std::vector<int> board = valueOr(session_.sortedBoards, grade);
  const auto slot = std::ranges::find(board, seq);
  // Slots 0 to 3 give level 1 and slots 12 to 15 level 4. An award that repeats counts at its
  // first slot, and one that is not on the board gets level 1.
  return slot == board.end() ? 1 : static_cast<int>(slot - board.begin()) / SlotsPerWinLevel + 1;
}

void RozazeModel::updateLeftTime() {
  // Without this check, operator[] below would add an empty grade for an unknown number.
  if (!config_.grades.contains(grade_)) return;
  QVROZAZETYPEINFO& grade = config_.grades[grade_];
  grade.lefttime = grade.interval;
}

void RozazeModel::timeTickBySecond() {
  for (auto& [type, grade] : config_.grades) {
    if (grade.lefttime > 0) --grade.lefttime;
  }
}

void RozazeModel::setRozazeGrade(int grade) {
  grade_ = grade;
  if (grade == FreeGrade) session_.autoDraw = false;
}

void RozazeModel::setRozazeting(bool drawing) {
  session_.drawing = drawing;
  dispatchEvent("NTF_ROZAZEBUTTON_UPDATE");
}

void RozazeModel::setRozazedItem(int seq, int multiple, const std::vector<QVPROPNUM>& props) {
  drawnSeq_ = seq;
  session_.drawnMultiple = multiple;
  session_.drawnProps = props;
  session_.drawnTime = engine::clock::nowSeconds();
}

void RozazeModel::setHide(bool hidden) {
  session_.hidden = hidden;
  dispatchEvent("NTF_ROZAZEBUTTON_UPDATE");
}
