/*
 * Lays a touch collector over a scene that reports a click when a touch ends, and reads the report
 * back from a local server.
 */
#include "Tests/support/LoopbackHttpServer.h"
#include "Tests/support/ViewFixture.h"
#include "config/Settings.h"
#include "util/TouchCollectorLayer.h"
#include "util/platform/PlatformFunction.h"

using UsageReports = ViewFixture;

TEST_F(UsageReports, TellWhereTheTouchFellWithoutTakingIt) {
  LoopbackHttpServer server;
  settings::set("server_host", server.url());
  scene()->listenToTouches({.began = [](auto&) { return true; },
                            .ended = [](auto&) { PlatformFunction::reportClickEvent("对局-托管-点击"); }});
  show(TouchCollectorLayer::create());
  // The reporting call passes only a name, so the position must come from the collector. Its
  // fractions are cut off: 100.7 and 200.2 become 100 and 200.
  tap(engine::Vec2{100.7, 200.2});
  settleHttp();

  const auto reports = server.requests("/event/click");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].parameter("evtname"), "对局-托管-点击");
  EXPECT_EQ(reports[0].parameter("evtpos"), "X=100, Y=200");
}
