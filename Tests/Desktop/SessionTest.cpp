#include "Desktop/Session.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "Engine/scene/Stage.h"
#include "Tests/support/TemporaryFolder.h"
#include "config/Settings.h"

namespace {

// The local server's address is the application's as it launches, and the server itself starts once the first frame
// has been drawn, rather than beside the window as it opens.
TEST(Session, TheLocalServerStartsOnceTheFirstFrameIsDrawn) {
  const TemporaryFolder folder;
  setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
  desktop::Session session({.dataFolder = folder.path() + "data", .headless = true});
  ASSERT_TRUE(session.start());
  ASSERT_FALSE(session.localServer().address().empty());
  EXPECT_EQ(settings::SERVER_HOST(), session.localServer().address());
  EXPECT_FALSE(session.localServer().wasSpawned());
  engine::stage().step();
  engine::stage().drawChanges();
  EXPECT_FALSE(session.localServer().wasSpawned());
  engine::stage().endFrame();
  EXPECT_TRUE(session.localServer().wasSpawned());
  settings::reset();
}

}  // namespace
