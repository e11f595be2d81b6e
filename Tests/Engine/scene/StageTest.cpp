#include "Engine/scene/Stage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/core/Scheduler.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Work that waits for the end of a frame runs once, as the frame ends, or first in the next step should nothing end
// it; a call asked for meanwhile waits for the next end.
TEST(Stage, CallsAfterTheFrameRunOnceAtItsEnd) {
  std::vector<std::string> ran;
  scheduler().post([&] {
    EXPECT_TRUE(stage().isStepping());
    stage().afterFrame([&] {
      ran.push_back("first");
      stage().afterFrame([&] { ran.push_back("asked by the first"); });
    });
  });
  stage().step();
  EXPECT_FALSE(stage().isStepping());
  EXPECT_THAT(ran, IsEmpty());
  stage().endFrame();
  EXPECT_THAT(ran, ElementsAre("first"));
  stage().step();
  EXPECT_THAT(ran, ElementsAre("first", "asked by the first"));
  stage().endFrame();
  EXPECT_EQ(ran.size(), 2u);
}
