#include "Engine/core/Threads.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Tests/support/OwnIds.h"

using namespace std::chrono_literals;

// The ids of threads come again once the system has given out all the others, which a busy machine does within
// minutes: in a namespace of its own, this test makes it happen at once. A detached thread ends; the system gives its
// id to a thread started later, which alone holds a block. The leak check must find the block on that thread's stack.
TEST(Threads, ADetachedThreadThatEndedHidesNoLaterThreadFromTheLeakCheck) {
  if (!leakCheckIsBuiltIn()) GTEST_SKIP() << "the leak check is not built in";
  if (runsInOwnIds()) {
    std::atomic<pid_t> ended = 0;
    engine::threads::startDetached([&ended] { ended = gettid(); });
    while (ended == 0 || !threadIsGone(ended)) std::this_thread::sleep_for(1ms);
    expectTheLeakCheckToSeeALaterThreadWithTheIdOf(ended);
    return;
  }
  const CopyOfTest copy = runThisTestInOwnIds();
  if (copy == CopyOfTest::NoNamespace) GTEST_SKIP() << "no namespace of process ids can be made here";
  EXPECT_EQ(copy, CopyOfTest::Passed);
}

// So does the thread of a task whose outcome was waited for, as a joined thread is, and one that was joined itself.
TEST(Threads, AWaitedThreadThatEndedHidesNoLaterThreadFromTheLeakCheck) {
  if (!leakCheckIsBuiltIn()) GTEST_SKIP() << "the leak check is not built in";
  if (runsInOwnIds()) {
    std::atomic<pid_t> ended = 0;
    EXPECT_TRUE(engine::threads::async([&ended] { return (ended = gettid()) != 0; }).get());
    while (!threadIsGone(ended)) std::this_thread::sleep_for(1ms);
    expectTheLeakCheckToSeeALaterThreadWithTheIdOf(ended);
    ended = 0;
    engine::threads::startJoined([&ended] { ended = gettid(); });
    while (!threadIsGone(ended)) std::this_thread::sleep_for(1ms);
    expectTheLeakCheckToSeeALaterThreadWithTheIdOf(ended);
    return;
  }
  const CopyOfTest copy = runThisTestInOwnIds();
  if (copy == CopyOfTest::NoNamespace) GTEST_SKIP() << "no namespace of process ids can be made here";
  EXPECT_EQ(copy, CopyOfTest::Passed);
}
