#include <gmock/gmock.h>

#include <vector>

#include "Engine/core/Ref.h"

namespace engine {
namespace {

// Leaves a successor in the pool when it dies, as a node does that lets go of children others still hold.
struct Link : Ref {
  Link(std::vector<int>& died, int left) : died(died), left(left) {}
  ~Link() override {
    died.push_back(left);
    if (left > 0) make<Link>(died, left - 1);
  }

  std::vector<int>& died;
  int left;
};

TEST(AutoreleasePool, ADrainReleasesWhatDestructorsPutIntoItFrameAfterFrame) {
  std::vector<int> died;
  for (int frame = 0; frame < 3; ++frame) {
    make<Link>(died, 2);
    make<Link>(died, 0);
    drainAutoreleasePool();
    EXPECT_THAT(died, testing::ElementsAre(2, 0, 1, 0)) << "frame " << frame;
    died.clear();
  }
}

TEST(AutoreleasePool, AnObjectKeptForTheFrameOutlivesItsLastOwnerUntilTheDrain) {
  std::vector<int> died;
  RefPtr<Link> owner = makeOwned<Link>(died, 0);
  owner->keepForFrame();
  owner.reset();
  EXPECT_TRUE(died.empty());
  drainAutoreleasePool();
  EXPECT_THAT(died, testing::ElementsAre(0));
}

}  // namespace
}  // namespace engine
