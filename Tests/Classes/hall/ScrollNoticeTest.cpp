/*
 * Puts the horn strip on the stage, sends it horns as NTF_NEW_HORN events and checks which text it
 * shows, with SINGLELINE_DISPLAYED sent by hand to move it on.
 */
#include <gtest/gtest.h>

#include "Tests/support/EventRecorder.h"
#include "Tests/support/ViewFixture.h"
#include "records/Horn.h"
#include "ui/widgets/ScrollNotice.h"

namespace {

class HornStrip : public ViewFixture {
 protected:
  static void announce(const std::string& text, int type = QVHORNINFO::kSystem) {
    // The horn is a local passed by address, so the pointer holds only until this function
    // returns.
    const QVHORNINFO horn{.type = type, .content = text};
    EventWrapper::dispatchEvent("NTF_NEW_HORN", &horn);
  }
};

}  // namespace

// Waiting horns come newest first; one without words is passed over rather than stalling the strip.
TEST_F(HornStrip, ShowsTheNewestWaitingHornNextAndSkipsAnEmptyOne) {
  show(ScrollNotice::create());
  step();
  announce("第一条喇叭");
  step();
  EXPECT_TRUE(shows("第一条喇叭"));
  announce("第二条喇叭");
  announce("第三条喇叭");
  // The empty horn is the newest, so the next two steps must give the third and then the second.
  announce("", QVHORNINFO::kRedBagGrabbed);
  EventWrapper::dispatchEvent("SINGLELINE_DISPLAYED", 0);
  wait(0.5f);
  EXPECT_TRUE(shows("第三条喇叭"));
  EventWrapper::dispatchEvent("SINGLELINE_DISPLAYED", 0);
  wait(0.5f);
  EXPECT_TRUE(shows("第二条喇叭"));
}

TEST_F(HornStrip, ATapOpensTheHorns) {
  EventRecorder recorder;
  show(ScrollNotice::create());
  step();
  tap(engine::Vec2{640, 720 - 143});
  EXPECT_EQ(recorder.count("NTF_OPEN_HORN"), 1);
}
