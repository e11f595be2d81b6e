#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/core/Scheduler.h"

// A base for long-lived objects that run member functions, their own or those of counted objects they own, on timers
// that all end together. A selector takes the elapsed seconds or nothing. Scheduling one that is already scheduled
// changes only its interval.
class TimeTick {
 public:
  TimeTick() = default;
  TimeTick(const TimeTick&) = delete;
  TimeTick& operator=(const TimeTick&) = delete;
  virtual ~TimeTick();

  // An interval of 0 means every frame.
  template <class Selector, class Target>
  void tick(Selector selector, Target* target, float interval) {
    remember(target);
    engine::scheduler().schedule(target, selector, interval);
  }

  template <class Selector, class Target>
  void tickOnce(Selector selector, Target* target, float delay) {
    remember(target);
    engine::scheduler().scheduleOnce(target, selector, delay);
  }

  template <class Selector>
  void unTick(Selector selector, const engine::Ref* target) {
    engine::scheduler().unschedule(target, selector);
  }

  // Ends every timer of every target, whoever scheduled it, and lets go of the targets.
  void unTickAll();

 private:
  void remember(const engine::Ref* target);

  std::vector<const engine::Ref*> targets_;
  std::vector<engine::RefPtr<const engine::Ref>> held_;  // All but this object, which must not keep itself alive.
};
