/*
 * Steps the scheduler by whole frames and compares how often a Counter was called. The expected
 * counts take sixty frames to a second. Timers are bound to a target and end with it, so each
 * test's Counter takes its timers along.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Engine/core/Scheduler.h"

namespace engine {
namespace {

struct Counter : Ref {
  void count() { ++calls; }
  void countAndRearm(float) {
    if (++calls < 3) scheduler().scheduleOnce(this, &Counter::countAndRearm, 1);
  }

  int calls = 0;
};

void step(int frames) {
  while (frames-- > 0) stepWithoutStage();
}

TEST(Scheduler, ARepeatingTimerDoesNotDrift) {
  const auto counter = makeOwned<Counter>();
  scheduler().schedule(counter.get(), &Counter::count, 0.025f);
  step(600);
  // Ten seconds at 1.5 frames a call: restarting from zero at each call would give 300.
  EXPECT_EQ(counter->calls, 400);
}

TEST(Scheduler, SchedulingAgainChangesOnlyTheInterval) {
  const auto counter = makeOwned<Counter>();
  scheduler().scheduleOnce(counter.get(), &Counter::count, 1);
  step(30);
  // The 30 frames already waited still count, so the call comes at frame 120, and the timer stays
  // one-shot.
  scheduler().schedule(counter.get(), &Counter::count, 2);
  step(89);
  EXPECT_EQ(counter->calls, 0);
  step(1);
  EXPECT_EQ(counter->calls, 1);
  step(600);
  EXPECT_EQ(counter->calls, 1);
}

TEST(Scheduler, AOneShotTimerCanRearmItself) {
  const auto counter = makeOwned<Counter>();
  scheduler().scheduleOnce(counter.get(), &Counter::countAndRearm, 1);
  step(179);
  EXPECT_EQ(counter->calls, 2);
  step(600);
  EXPECT_EQ(counter->calls, 3);
}

TEST(Scheduler, ATimerMayCancelAllOfItsOwnersAndDropTheOwner) {
  auto counter = makeOwned<Counter>();
  Counter* target = counter;
  int seen = -1;
  scheduler().schedule(target, "first", 0, [&](float) {
    scheduler().unscheduleAll(target);
    counter.reset();
    // counter is empty by now, so this read needs the target kept alive during the callback.
    seen = target->calls;
  });
  scheduler().schedule(target, "second", 0, [](float) { ADD_FAILURE() << "a cancelled timer fired"; });
  step(2);
  EXPECT_EQ(seen, 0);
}

TEST(Scheduler, TimersWaitWhilePausedAndEndWithTheirTarget) {
  auto counter = makeOwned<Counter>();
  scheduler().pause(counter);
  scheduler().schedule(counter.get(), &Counter::count, 1);
  step(100);
  scheduler().resume(counter);
  // Calls fall due 60 and 120 frames after resuming; the paused 100 add nothing.
  step(119);
  EXPECT_EQ(counter->calls, 1);
  counter.reset();
  EXPECT_EQ(scheduler().timerCount(), 0);
  step(2);
}

TEST(Scheduler, PostedCallsRunAfterTheTimersOnTheMainThread) {
  const auto counter = makeOwned<Counter>();
  int callsSeen = -1;
  // Joined first, so the call is posted before the timer even exists.
  std::thread([&] { scheduler().post([&] { callsSeen = counter->calls; }); }).join();
  scheduler().schedule(counter.get(), &Counter::count, 0);
  step(1);
  EXPECT_EQ(callsSeen, 1);
}

}  // namespace
}  // namespace engine
