/*
 * Records each timer target once and holds a reference to it, so that all their timers can be
 * ended together.
 */
#include "util/TimeTick.h"

#include <algorithm>
#include <utility>

// The scheduler itself ends the timers of this object.
TimeTick::~TimeTick() {
  for (const engine::Ref* target : held_) engine::scheduler().unscheduleAll(target);
}

void TimeTick::unTickAll() {
  for (const engine::Ref* target : std::exchange(targets_, {})) engine::scheduler().unscheduleAll(target);
  held_.clear();
}

void TimeTick::remember(const engine::Ref* target) {
  if (std::ranges::find(targets_, target) != targets_.end()) return;
  targets_.push_back(target);
  // Compares through a cast because the two base parts of one object can have different addresses.
  if (dynamic_cast<const TimeTick*>(target) != this) held_.emplace_back(target);
}
