/*
 * Keeps one count of horns a day in the player's features, and prices the n-th horn from the step
 * table.
 */
#include "LocalServer/state/HornCosts.h"

#include "LocalServer/state/GameClock.h"

namespace server::horns {
namespace {

constexpr const char* Feature = "horn";

}  // namespace

int sentToday(const Account& player) {
  const auto stored = player.features.find(Feature);
  if (stored == player.features.end() || stored->second["day"].asInt64() != gameclock::today()) return 0;
  return stored->second["sent"].asInt();
}

void countSent(Account& player) {
  // A count left from an earlier day reads as 0, so the first horn of a day stores 1.
  player.features[Feature] = engine::ValueMap{{"day", gameclock::today()}, {"sent", sentToday(player) + 1}};
}

int costOf(int nth) {
  for (const Step& step : Steps) {
    if (step.min <= nth && (step.max < 0 || step.max >= nth)) return step.cost;
  }
  return 0;
}

}  // namespace server::horns
