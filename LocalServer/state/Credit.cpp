/*
 * Keeps a player's credit score and its history in the account's features, and turns a score into
 * a level and a word. An account with no score stored counts as having StartingScore until its
 * first charge writes one. A charge changes the account in memory only, so the caller has to save
 * it.
 */
#include "LocalServer/state/Credit.h"

#include <iterator>

#include "LocalServer/state/GameClock.h"

namespace server::credit {
namespace {

constexpr const char* Feature = "credit";
constexpr const char* EscapeRemark = "对局中逃跑";
constexpr size_t LongestHistory = 50;

}  // namespace

int scoreOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  if (stored == account.features.end()) return StartingScore;
  const engine::Value& state = stored->second;
  return state["score"].isNull() ? StartingScore : state["score"].asInt();
}

int levelOf(int score) {
  int level = 1;
  // The first and last bounds are not tested, so even a score below the first is level 1. A score
  // equal to a bound has not passed it.
  for (size_t bound = 1; bound + 1 < std::size(Bounds); ++bound) {
    if (score > Bounds[bound]) ++level;
  }
  return level;
}

std::string descOf(int score) {
  constexpr const char* Words[] = {"恶劣", "较差", "一般", "良好", "优秀", "极好"};
  // There are six words, so Bounds may hold at most seven values.
  return Words[levelOf(score) - 1];
}

void chargeEscape(Account& account, int64_t nowSeconds) {
  const int score = scoreOf(account) - EscapeCost;
  engine::ValueMap state = account.features[Feature].asMap();
  engine::ValueList history = state["history"].asList();
  history.insert(history.begin(), engine::ValueMap{{"creditscore", score},
                                                   {"changescore", -EscapeCost},
                                                   {"createtime", gameclock::textOf(nowSeconds, "%Y-%m-%d")},
                                                   {"remark", EscapeRemark}});
  // The newest stands in front, so the cut drops the oldest.
  if (history.size() > LongestHistory) history.resize(LongestHistory);
  state["score"] = score;
  state["history"] = std::move(history);
  account.features[Feature] = std::move(state);
}

engine::ValueList historyOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  return stored == account.features.end() ? engine::ValueList{} : stored->second["history"].asList();
}

}  // namespace server::credit
