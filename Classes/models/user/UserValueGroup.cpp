/*
 * Flattens a user's profile and game figures into one record for display, adding rates and degree
 * progress.
 */
#include "models/user/UserValueGroup.h"

#include "config/Degrees.h"

namespace {

// Works in hundredths of a percent, then rounds: 2 of 3 gives 6666, plus 50, over 100, so 67. The
// 64-bit product keeps large counts from overflowing.
int roundedPercent(int count, int total) {
  return total == 0 ? 0 : static_cast<int>((int64_t{count} * 10000 / total + 50) / 100);
}

}  // namespace

std::string UserValueGroup::shownNick() const { return userInfo.nick.empty() ? std::to_string(userId) : userInfo.nick; }

QVDISPLAYEDINFO UserValueGroup::toDisplayedInfo() const {
  QVDISPLAYEDINFO info{gameInfo};
  info.id = userId;
  info.nick = shownNick();
  info.coin = userInfo.coin;
  info.face = userInfo.face;
  info.avatarurl = userInfo.avatarurl;
  info.avatar = userInfo.avatar;
  info.gender = userInfo.gender;
  info.winrate = roundedPercent(info.win, info.game);
  info.escaperate = roundedPercent(info.escape, info.game);

  info.degreelevel = config::getDegreeLevel(info.score);
  info.degreename = config::getDegreeName(info.degreelevel);
  // If the degree began at 100 and the next at 300, a score of 250 would give a span of 200 with
  // 50 left.
  const int nextDegreeScore = config::getDegreeScore(info.degreelevel + 1);
  info.degreespan = nextDegreeScore - config::getDegreeScore(info.degreelevel);
  info.degreeleft = static_cast<int>(int64_t{nextDegreeScore} - info.score);
  return info;
}
