/*
 * Adds up one team's scores from its three consecutive lines, relying on the local team coming
 * first.
 */
#include "game/rules/values/ResultVO.h"

ResultVO::TeamTotals ResultVO::getOneTotalResultInfo(bool localTeam) const {
  constexpr size_t TeamSize = 3;
  const size_t first = localTeam ? 0 : TeamSize;
  TeamTotals team;
  // The size check lets a short list give partial totals, or zeros if the team has no lines.
  for (size_t i = first; i < first + TeamSize && i < ranks_.size(); ++i) {
    team.point += ranks_[i]->getScorePoint();
    team.burn += ranks_[i]->getScoreBurn();
    team.stifled += ranks_[i]->getScoreStifled();
    // Every member's line repeats the team's one score.
    team.group = ranks_[i]->getScoreGroup();
  }
  team.total = team.point + team.burn + team.stifled + team.group;
  return team;
}
