#include "Engine/scene/Stage.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/core/Scheduler.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Work asked for in a step waits for the end of the frame, in the order asked, or runs first in the next step should
// nothing end it; asked for outside a step, it runs at once.
TEST(Stage, CallsAfterTheFrameRunOnceAtItsEnd) {
  std::vector<std::string> ran;
  const auto note = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };
  scheduler().post([&] {
    EXPECT_TRUE(stage().isStepping());
    stage().afterFrame(note("first"));
    stage().afterFrame(note("second"));
  });
  stage().step();
  EXPECT_FALSE(stage().isStepping());
  EXPECT_THAT(ran, IsEmpty());
  stage().endFrame();
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  stage().endFrame();
  EXPECT_EQ(ran.size(), 2u);

  stage().afterFrame(note("outside"));
  EXPECT_THAT(ran, ElementsAre("first", "second", "outside"));

  scheduler().post([&] { stage().afterFrame(note("unended")); });
  stage().step();
  scheduler().post(note("next frame"));
  stage().step();
  EXPECT_THAT(ran, ElementsAre("first", "second", "outside", "unended", "next frame"));
  stage().endFrame();
}

TEST(Stage, WhatAFrameLeftForItsEndIsDoneAsTheStageCloses) {
  bool done = false;
  scheduler().post([&] { stage().afterFrame([&] { done = true; }); });
  stage().step();
  stage().close();
  EXPECT_TRUE(done);
}
