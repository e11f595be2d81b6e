#include <thread>

#include "Tests/support/AppFixture.h"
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

struct SelfTicking : TimeTick, Counter {};

using WorkQueue = AppFixture;
using TimeTicks = AppFixture;

}  // namespace

TEST_F(WorkQueue, RunsOneItemAFrameInPostingOrder) {
  std::vector<int> ran;
  auto* target = engine::make<Counter>();
  app->workQueue->PushItem(target, [&] {
    ran.push_back(1);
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
  EXPECT_EQ(target->referenceCount(), 3);
  step();
  app->workQueue->Clear();
  step();
  EXPECT_EQ(target->calls, 5);
  EXPECT_EQ(target->referenceCount(), 1);
}

TEST_F(WorkQueue, LosesNothingThatAnotherThreadPosts) {
  const auto target = engine::makeOwned<Counter>();
  const std::jthread poster([&] {
    for (int i = 0; i < 100; ++i) app->workQueue->PushItem(target.get(), &Counter::count);
  });
  EXPECT_TRUE(waitUntil([&] { return target->calls == 100; }));
}

TEST_F(TimeTicks, EndAllTimersOfTheirTargetsTogether) {
  const auto target = engine::makeOwned<Counter>();
  {
    TimeTick ticks;
    ticks.tick(&Counter::count, target.get(), 10);
    ticks.tick(&Counter::count, target.get(), 1);
    EXPECT_EQ(target->referenceCount(), 2);
    wait(2.5f);
    EXPECT_EQ(target->calls, 2);
    engine::scheduler().schedule(target, "another's", 1, [&](float) { target->count(); });
  }
  wait(5);
  EXPECT_EQ(target->calls, 2);
  EXPECT_EQ(target->referenceCount(), 1);
}

TEST_F(TimeTicks, DoNotKeepTheirOwnObjectAlive) {
  const auto object = engine::makeOwned<SelfTicking>();
  object->tickOnce(&Counter::count, object.get(), 1);
  EXPECT_EQ(object->referenceCount(), 1);
  wait(3);
  object->tick(&Counter::count, object.get(), 1);
  object->unTickAll();
  wait(3);
  EXPECT_EQ(object->calls, 1);
}
