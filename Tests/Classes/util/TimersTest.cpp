/*
 * Exercises the work queue and the timers frame by frame. The queue's tests post closures or
 * member calls for a reference-counted target, then step the app and look at what ran and who
 * still holds the target. One test hands items over from other threads while the stage runs its
 * own loop, and measures how soon they are taken. The timer tests let time pass with wait and
 * compare calls and reference counts, since a timer that outlives its owner shows up in both.
 */
#include <chrono>
#include <numeric>
#include <thread>

#include "Engine/core/Clock.h"
#include "Engine/core/Scheduler.h"
#include "Tests/support/AppFixture.h"
#include "Tests/support/ViewFixture.h"
#include "util/CWorkQueue.h"
#include "util/TimeTick.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Counter : engine::Ref {
  void count() { ++calls; }
  void add(int amount) { calls += amount; }

  int calls = 0;
};

// Ticker and target in one object, for the case where a timer's target is the very object that
// owns the timer.
struct SelfTicking : TimeTick, Counter {};

using WorkQueue = AppFixture;
using WorkQueueInTheLoop = ViewFixture;
using TimeTicks = AppFixture;

}  // namespace

TEST_F(WorkQueue, RunsOneItemAFrameInPostingOrder) {
  std::vector<int> ran;
  auto* target = engine::make<Counter>();
  app->workQueue->PushItem(target, [&] {
    ran.push_back(1);
    // Posted while item 1 runs, this goes behind item 2, which was already waiting, so the order
    // is 1, 2, 3.
    app->workQueue->PushItem(target, [&] { ran.push_back(3); });
  });
  app->workQueue->PushItem(target, [&] { ran.push_back(2); });
  EXPECT_THAT(ran, IsEmpty());
  step();
  EXPECT_THAT(ran, ElementsAre(1));
  step();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  step();
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(WorkQueue, HoldsATargetUntilItsItemRunsOrIsDropped) {
  const auto target = engine::makeOwned<Counter>();
  EXPECT_FALSE(app->workQueue->PushItem(nullptr, [] {}));
  app->workQueue->PushItem(target.get(), &Counter::add, 5);
  app->workQueue->PushItem(target.get(), &Counter::add, 50);
  // One reference is the test's own and two belong to the waiting items, one for each item even
  // though the target is the same.
  EXPECT_EQ(target->referenceCount(), 3);
  step();
  // The first item has added 5 by now; the one that would add 50 is dropped and gives back its
  // reference, which leaves the count at 1.
  app->workQueue->Clear();
  step();
  EXPECT_EQ(target->calls, 5);
  EXPECT_EQ(target->referenceCount(), 1);
}

// Held, the items wait in their order; the end of the last hold lets them go on, one a frame, and Clear ends every hold.
TEST_F(WorkQueue, RunsNothingWhileHeld) {
  std::vector<int> ran;
  const auto owned = engine::makeOwned<Counter>();
  Counter* target = owned.get();
  CWorkQueue::Hold first = app->workQueue->HoldItems();
  CWorkQueue::Hold second = app->workQueue->HoldItems();
  for (const int item : {1, 2}) app->workQueue->PushItem(target, [&ran, item] { ran.push_back(item); });
  step(3);
  // One hold is still alive, so two more frames must run nothing.
  first = nullptr;
  step(2);
  EXPECT_THAT(ran, IsEmpty());
  second = nullptr;
  step();
  EXPECT_THAT(ran, ElementsAre(1));
  step();
  EXPECT_THAT(ran, ElementsAre(1, 2));

  // This hold is still in scope when item 3 runs, which shows that Clear ended it and that a later
  // item is not held up by it.
  const CWorkQueue::Hold outlived = app->workQueue->HoldItems();
  app->workQueue->Clear();
  app->workQueue->PushItem(target, [&ran] { ran.push_back(3); });
  step(2);
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(WorkQueue, LosesNothingThatAnotherThreadPosts) {
  const auto target = engine::makeOwned<Counter>();
  // Declared after the target, the thread is joined before the target's own reference goes, even
  // if the wait below fails.
  const std::jthread poster([&] {
    for (int i = 0; i < 100; ++i) app->workQueue->PushItem(target.get(), &Counter::count);
  });
  EXPECT_TRUE(waitUntil([&] { return target->calls == 100; }));
}

// In the stage's own loop, which would rest until the next beat of its loops, what another thread hands over is taken
// in the frames right after it, in order: a few items at once, and a burst as fast as the frames come.
TEST_F(WorkQueueInTheLoop, TakesWhatAnotherThreadHandsOverInTheFramesRightAfterIt) {
  using Clock = std::chrono::steady_clock;
  ASSERT_TRUE(engine::stage().prepareToDraw());
  const auto target = engine::makeOwned<Counter>();
  std::vector<int> taken;
  std::vector<Clock::time_point> takenAt;
  std::vector<std::jthread> handing;
  // Sized beforehand, so that each thread writes to its own element and nothing is moved
  // meanwhile.
  std::vector<Clock::time_point> handedAt(2);
  // On the loops' beat, so that the next is as far off as it can be.
  const auto handOver = [&](int hand, int first, int count) {
    // The numbers are captured by value because the thread may still run after handOver has
    // returned; the rest lives until the test ends.
    handing.emplace_back([&, hand, first, count] {
      handedAt[hand] = Clock::now();
      for (int i = first; i < first + count; ++i) {
        app->workQueue->PushItem(target.get(), [&, i] {
          taken.push_back(i);
          takenAt.push_back(Clock::now());
        });
      }
    });
  };
  constexpr int Few = 3;
  constexpr int Burst = 40;
  scene()->scheduleOnce("few", 36 * engine::clock::FrameSeconds, [&] { handOver(0, 0, Few); });
  scene()->scheduleOnce("burst", 84 * engine::clock::FrameSeconds, [&] { handOver(1, Few, Burst); });
  scene()->scheduleOnce("end", 3, [] { engine::stage().quit(); });
  engine::stage().run();
  // Destroying the threads joins them, so handedAt can be read below without a race.
  handing.clear();

  std::vector<int> expected(Few + Burst);
  std::iota(expected.begin(), expected.end(), 0);
  ASSERT_EQ(taken, expected);
  EXPECT_LT(takenAt[Few - 1] - handedAt[0], std::chrono::milliseconds(120));
  // At one item a frame the burst needs 40 frames, so the limit is that time plus a fixed margin.
  EXPECT_LT(takenAt.back() - handedAt[1],
            std::chrono::duration<double>(Burst * engine::clock::FrameSeconds) + std::chrono::milliseconds(150));
}

TEST_F(TimeTicks, EndAllTimersOfTheirTargetsTogether) {
  const auto target = engine::makeOwned<Counter>();
  {
    TimeTick ticks;
    ticks.tick(&Counter::count, target.get(), 10);
    ticks.tick(&Counter::count, target.get(), 1);
    // Two timers on one target add a single reference, not two.
    EXPECT_EQ(target->referenceCount(), 2);
    wait(2.5f);
    EXPECT_EQ(target->calls, 2);
    // Scheduled past the TimeTick, yet on the same target: it ends as well when ticks is
    // destroyed, so the calls stay at 2.
    engine::scheduler().schedule(target, "another's", 1, [&](float) { target->count(); });
  }
  wait(5);
  EXPECT_EQ(target->calls, 2);
  EXPECT_EQ(target->referenceCount(), 1);
}

TEST_F(TimeTicks, DoNotKeepTheirOwnObjectAlive) {
  const auto object = engine::makeOwned<SelfTicking>();
  object->tickOnce(&Counter::count, object.get(), 1);
  // A reference to itself would keep the object from ever being freed.
  EXPECT_EQ(object->referenceCount(), 1);
  wait(3);
  object->tick(&Counter::count, object.get(), 1);
  // Ended before its first second is over, the repeating timer adds nothing to the one call of
  // tickOnce.
  object->unTickAll();
  wait(3);
  EXPECT_EQ(object->calls, 1);
}
