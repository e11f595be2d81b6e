#include "Engine/scene/Stage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/core/Http.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Store.h"
#include "Engine/core/Threads.h"
#include "Engine/scene/Application.h"
#include "Tests/support/TemporaryFolder.h"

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

// Requests that the application sends as it launches go to the workers as the first frame ends, and those of later
// frames as theirs do; once the stage has closed, at once. With no thread to be had for a worker, each fails as it is
// handed over.
TEST(Stage, RequestsSentAsTheApplicationLaunchesWaitForTheFirstFrameToEnd) {
  std::vector<std::string> failed;
  const auto note = [&failed](std::string what) {
    return [&failed, what](const HttpResponse& response) {
      if (!response.error.empty()) failed.push_back(what);
    };
  };
  struct : Application {
    bool onLaunch() override {
      http().sendImmediately({.url = "http://127.0.0.1:9/launch"}, note("launch"));
      http().send({.url = "http://127.0.0.1:9/config"}, note("config"));
      return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    std::function<HttpClient::Callback(std::string)> note;
  } application;
  application.note = note;
  threads::refusesStarts() = true;
  ASSERT_TRUE(stage().launch(application));
  stage().step();
  scheduler().runPosted();
  EXPECT_THAT(failed, IsEmpty());
  stage().endFrame();
  scheduler().runPosted();
  EXPECT_THAT(failed, ElementsAre("launch", "config"));

  http().send({.url = "http://127.0.0.1:9/frame"}, note("frame"));
  scheduler().runPosted();
  EXPECT_EQ(failed.size(), 2u);
  stage().endFrame();
  scheduler().runPosted();
  EXPECT_EQ(failed.size(), 3u);

  stage().close();
  http().send({.url = "http://127.0.0.1:9/closed"}, note("closed"));
  scheduler().runPosted();
  EXPECT_THAT(failed, ElementsAre("launch", "config", "frame", "closed"));
  threads::refusesStarts() = false;
}

// What a frame saves is written once the frame ends, without waiting for it: an application killed after the frame
// keeps it, as it would have kept it written at once.
TEST(Stage, AFramesSavesGoToTheWriterAsItEnds) {
  const TemporaryFolder folder;
  ASSERT_TRUE(store().open(folder.path() + "store.db", Store::Writes::Behind));
  ASSERT_TRUE(stage().open({.size = {40, 20}, .offscreen = true}));
  store().set("opened", "1");
  store().flush();
  ASSERT_TRUE(store().waitForWrites());
  Store reader;
  const auto readBack = [&] {
    EXPECT_TRUE(reader.open(folder.path() + "store.db"));
    return reader.get("move");
  };
  scheduler().post([] {
    store().set("move", "1");
    store().flush();
  });
  stage().step();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(readBack(), "");
  stage().endFrame();
  for (int look = 0; look < 500 && readBack().empty(); ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(readBack(), "1");
  reader.close();
  stage().close();
  store().close();
}
