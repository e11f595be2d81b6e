#include "LocalServer/game/WireSeat.h"

#include <algorithm>

#include "game/rules/values/PlayVO.h"

namespace server {

// A hand of nothing but 3s has to go out in one play, which the seat makes by itself, as it does offline.
void WireSeat::optPlay(float seconds, const std::vector<int>& options) {
  const bool mayDecline =
      std::ranges::any_of(options, [](int option) { return option == PlayOption::Pass || option == PlayOption::Give; });
  if (!mayDecline && !cards_.empty() && std::ssize(cards_) == sameCounts_[CardValue::Three]) {
    schedule(&WireSeat::playLastSet, LastSetSeconds, [this] { playLastSet(); });
    return;
  }
  ask_({.options = options, .seconds = seconds});
}

}  // namespace server
