/*
 * Holds the timing and frame helpers that the table effects share.
 */
#include "table/effects/AnimBase.h"

#include "game/GameConfig.h"
#include "util/NodeUtil.h"

void AnimBase::setUserId(int fromSeat, int toSeat) {
  fromSeat_ = fromSeat;
  toSeat_ = toSeat;
}

Action* AnimBase::frames(const std::string& prefix, int count) {
  return util::GetAnimationFromPlist(prefix + "_", count, delayFrames(1), 1);
}

// Keeps the speed even: at 4 frames, twice the distance between seats 1 and 2 takes 0.4 s.
float AnimBase::travelSeconds(int frames, Vec2 target) const {
  const auto& seats = game::GameConfig::posRoles;
  return delayFrames(frames) * from_.distanceTo(target) / seats[1].distanceTo(seats[2]);
}
