#include "Engine/scene/Stage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/core/Http.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Application.h"
#include "Tests/support/LoopbackHttpServer.h"

using namespace engine;
using namespace std::chrono_literals;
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

// Requests that the application sends as it launches go out as the first frame ends, and those of later frames as
// theirs do; once the stage has closed, at once.
TEST(Stage, RequestsSentAsTheApplicationLaunchesWaitForTheFirstFrameToEnd) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  struct : Application {
    bool onLaunch() override {
      http().sendImmediately({.url = url + "/launch"}, [](const HttpResponse&) {});
      http().send({.url = url + "/config"}, [](const HttpResponse&) {});
      return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    std::string url;
  } application;
  application.url = server.url();
  ASSERT_TRUE(stage().launch(application));
  stage().step();
  std::this_thread::sleep_for(100ms);
  EXPECT_THAT(server.paths(), IsEmpty());
  stage().endFrame();
  ASSERT_TRUE(server.waitForRequests(2));

  http().send({.url = server.url("/frame")}, [](const HttpResponse&) {});
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server.paths().size(), 2u);
  stage().endFrame();
  ASSERT_TRUE(server.waitForRequests(3));

  stage().close();
  http().send({.url = server.url("/closed")}, [](const HttpResponse&) {});
  ASSERT_TRUE(server.waitForRequests(4));
  finishHttpRequests();
}
