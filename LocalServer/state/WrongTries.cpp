/*
 * Keeps the number of wrong tries and the time of the last for each key; wait and isLocked read
 * them through current, which hides a count that has run out.
 */
#include "LocalServer/state/WrongTries.h"

#include <algorithm>

namespace server {

const WrongTries::Count* WrongTries::current(const std::string& key, int64_t now) const {
  const auto found = counts_.find(key);
  return found == counts_.end() || now - found->second.last >= LockSeconds ? nullptr : &found->second;
}

bool WrongTries::isLocked(const std::string& key, const Limit& limit, int64_t now) const {
  const Count* count = current(key, now);
  return count && count->tries >= limit.lockAfter;
}

int64_t WrongTries::wait(const std::string& key, const Limit& limit, int64_t now) const {
  const Count* count = current(key, now);
  if (!count || count->tries < limit.free) return 0;
  if (count->tries >= limit.lockAfter) return count->last + LockSeconds - now;
  // With 3 free tries the third brings 2 seconds, the fourth 4, and the eighth 64, cut to 60. The
  // bound of 30 keeps the shift in range.
  const int64_t span = std::min<int64_t>(LongestWaitSeconds, int64_t{1} << std::min(count->tries - limit.free + 1, 30));
  return std::max<int64_t>(0, count->last + span - now);
}

void WrongTries::failed(const std::string& key, int64_t now) {
  Count& count = counts_[key];
  // An expired count may still be in the map, so it starts over here.
  if (now - count.last >= LockSeconds) count.tries = 0;
  ++count.tries;
  count.last = now;
}

void WrongTries::takeBack(const std::string& key) {
  const auto found = counts_.find(key);
  if (found != counts_.end() && --found->second.tries <= 0) counts_.erase(found);
}

}  // namespace server
