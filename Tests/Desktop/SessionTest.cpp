#include "Desktop/Session.h"

#include <gmock/gmock.h>

#include <malloc.h>

#include <cstdlib>
#include <utility>
#include <vector>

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

std::vector<std::pair<int, int>> heapTunings;

// Blocks of a megabyte and more come from the heap like the rest until the first frame has been shown, and from then on
// each is mapped on its own.
TEST(Session, LargeBlocksAreMappedApartOnceTheFirstFrameIsShown) {
  const TemporaryFolder folder;
  setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
  heapTunings.clear();
  desktop::setHeapTuning([](int option, int value) {
    heapTunings.emplace_back(option, value);
    return 1;
  });
  desktop::Session session({.dataFolder = folder.path() + "data", .noServer = true, .headless = true});
  ASSERT_TRUE(session.start());
  using testing::Pair;
  EXPECT_THAT(heapTunings, testing::UnorderedElementsAre(Pair(M_MMAP_THRESHOLD, 32 << 20), Pair(M_ARENA_MAX, 4)));
  engine::stage().step();
  engine::stage().drawChanges();
  EXPECT_EQ(heapTunings.size(), 2u);
  engine::stage().endFrame();
  EXPECT_THAT(heapTunings.back(), Pair(M_MMAP_THRESHOLD, 1 << 20));
  desktop::setHeapTuning(&mallopt);
  settings::reset();
}

}  // namespace
