/*
 * Answers questions about private tables from the stored config, such as the stakes on offer and
 * the beans needed. One helper names the chosen options both for the present table and for the
 * last recorded one, which is read from local storage instead of this model. The resets differ in
 * reach: reset() includes resetPart(), but leaves the table's number, share text and watching flag
 * to resetPrivyInfo().
 */
#include "models/table/PrivyModel.h"

#include <algorithm>

#include "app/Application.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/GameTableModel.h"
#include "util/Format.h"

namespace {

constexpr int HighestBase = 100000;

// Names follow the order of the choices, and a choice without a matching rule and option is left
// out. The escape wording is always added last, so the list is never empty.
std::vector<std::string> describe(const std::vector<QVRULEDATA>& choices, const std::vector<QVRULECONF>& rules,
                                  bool escapeAllowed) {
  std::vector<std::string> names;
  for (const QVRULEDATA& choice : choices) {
    for (const QVRULECONF& rule : rules) {
      if (rule.ruleid != choice.id) continue;
      for (const QVRULEDESC& option : rule.options) {
        if (option.id == choice.value) names.push_back(option.name);
      }
    }
  }
  names.push_back(escapeAllowed ? "可逃跑" : "不可逃跑");
  return names;
}

}  // namespace

void PrivyModel::reset() {
  resetPart();
  state_ = {};
  escapeAllowed_ = false;
}

void PrivyModel::resetPart() {
  watcherLimit_ = Unset;
  enteredFull_ = false;
}

void PrivyModel::resetPrivyInfo() {
  privyId_ = Unset;
  shareText_.clear();
  watching_ = false;
}

std::vector<int> PrivyModel::basesOf(int playType, bool withTribute) const {
  for (const QVPRIVYBASE& play : state_.config.plays) {
    if (play.playtype == playType && play.jg == withTribute) return play.btmoneys;
  }
  return {};
}

int PrivyModel::getCreateMinMoney() const {
  // The search for the minimum starts here, so a higher stake is never picked. With stakes 500 and
  // 200, the cost entry for 200 gives the result; without such an entry it is 0.
  int lowestBase = HighestBase;
  for (const QVPRIVYBASE& play : state_.config.plays) {
    for (int base : play.btmoneys) lowestBase = std::min(lowestBase, base);
  }
  int minMoney = 0;
  for (const QVPRIVYCOST& cost : state_.config.costs) {
    if (cost.btmoney == lowestBase) minMoney = cost.minmoney;
  }
  return minMoney;
}

std::string PrivyModel::getScoreModel(int mode) {
  switch (mode) {
    case SingleScoring: return "单人计分";
    case TeamScoring: return "队伍计分";
    default: return "";
  }
}

std::vector<std::string> PrivyModel::getOptionsDesc() const {
  return describe(state_.options, state_.playConfig.rules, escapeAllowed_);
}

std::vector<std::string> PrivyModel::getLastOptionsDesc() {
  const QVPRIVYGAME last = app->localStorageModel->getRecordPrivyInfo();
  return describe(last.options, app->localStorageModel->getRecordPrivyRule(), last.escape != 0);
}

std::string PrivyModel::getPrivyContentCopy() const {
  return shareText_.empty() ? util::str_format("沐禾够级房间号：%d", privyId_) : shareText_;
}

int PrivyModel::getStandUpNum() const {
  return static_cast<int>(app->gameTableModel->getUsersInStatus(GameTableModel::Standing).size());
}
