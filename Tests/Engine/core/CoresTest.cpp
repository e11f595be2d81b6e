/*
 * Checks which processors a thread would be kept on, first as a pure calculation from given lists,
 * then on real threads through their affinity masks. Whatever narrows a mask runs in a thread of
 * its own that is joined, so the test runner's thread keeps its full set.
 */
#include <gmock/gmock.h>
#include <sched.h>

#include <thread>

#include "Engine/core/Cores.h"

namespace engine::cores {
namespace {

std::vector<int> processorsOfThisThread() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return {};
  std::vector<int> processors;
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
    if (CPU_ISSET(processor, &set)) processors.push_back(processor);
  }
  return processors;
}

// A new thread inherits its starter's mask, so this shows what the calling thread passes on. The
// join makes the result ready to read.
std::vector<int> processorsOfAThreadStartedNow() {
  std::vector<int> processors;
  std::thread([&] { processors = processorsOfThisThread(); }).join();
  return processors;
}

// The result is the sibling list cut down to the allowed processors: "4-5" without 4 allowed
// leaves {5}. A list that leaves out the processor itself, such as "6-7" for 3, counts as
// unreadable. An empty result means that the thread is not kept.
TEST(Cores, AThreadIsKeptOnItsCoresHardwareThreadsThatTheProcessMayUse) {
  const std::vector<int> eight = {0, 1, 2, 3, 4, 5, 6, 7};
  const struct {
    int processor;
    const char* siblings;
    std::vector<int> allowed;
    std::vector<int> kept;
  } cases[] = {
      {3, "3\n", eight, {3}},
      {2, "2,10\n", {0, 1, 2, 3, 10, 11}, {2, 10}},
      {5, "4-5\n", eight, {4, 5}},
      {5, "4-5", {0, 1, 2, 3, 5, 6}, {5}},
      // A list that cannot be read keeps it on its own processor.
      {3, "", eight, {3}},
      {3, "4-2", eight, {3}},
      {3, "2,x", eight, {3}},
      {3, "6-7", eight, {3}},
      // With few processors to use, or none that it runs on, it is not kept.
      {1, "1", {0, 1, 2}, {}},
      {9, "9", eight, {}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(coreOf(each.processor, each.siblings, each.allowed), each.kept) << each.siblings;
  }
}

TEST(Cores, WhatAKeptThreadStartsRunsAnywhereOnlyInsideAnAnywhere) {
  const std::vector<int> everywhere = processorsOfThisThread();
  if (static_cast<int>(everywhere.size()) < LeastProcessors) GTEST_SKIP() << "too few processors to keep a thread";
  std::thread([&] {
    // Not kept, it changes nothing.
    {
      const Anywhere anywhere;
      EXPECT_EQ(processorsOfThisThread(), everywhere);
    }
    // A failed ASSERT returns only from this lambda, and the check after the join still runs.
    ASSERT_TRUE(keepThisThreadOnItsCore());
    const std::vector<int> core = processorsOfThisThread();
    EXPECT_LT(core.size(), everywhere.size());
    EXPECT_THAT(core, testing::Contains(sched_getcpu()));
    EXPECT_EQ(processorsOfAThreadStartedNow(), core) << "a thread inherits where its starter is kept";
    {
      const Anywhere anywhere;
      EXPECT_EQ(processorsOfAThreadStartedNow(), everywhere);
      {
        // The end of a nested Anywhere must not bring the narrow mask back while the outer one
        // lives.
        const Anywhere inner;
      }
      EXPECT_EQ(processorsOfAThreadStartedNow(), everywhere) << "until the outermost ends";
    }
    EXPECT_EQ(processorsOfThisThread(), core);
    // The function form widens the mask for the call alone and hands back its result.
    EXPECT_EQ(anywhere([] { return processorsOfAThreadStartedNow(); }), everywhere);
    EXPECT_EQ(processorsOfThisThread(), core);
  }).join();
  EXPECT_EQ(processorsOfThisThread(), everywhere) << "another thread's keeping leaves this one alone";
}

}  // namespace
}  // namespace engine::cores
