#include <gmock/gmock.h>

#include <random>

#include "Engine/render/Damage.h"

using namespace engine;
using namespace engine::drawing;
using Extent = Damage::Extent;
using testing::UnorderedElementsAre;

namespace {

Extent box(float left, float bottom, float right, float top) { return {left, bottom, right, top}; }

float summed(const std::vector<Extent>& areas) {
  float total = 0;
  for (const Extent& area : areas) total += area.area();
  return total;
}

}  // namespace

// Rectangles far apart stay apart; one inside another adds nothing; one that touches another, or lies so near that
// little lies between, takes it in; an empty one is no damage.
TEST(DamageTest, JoinsWhatTouchesOrLiesNearAndKeepsWhatLiesApart) {
  Damage damage;
  damage.add(box(0, 0, 10, 10));
  damage.add(box(500, 500, 510, 510));
  damage.add(box(2, 2, 8, 8));
  damage.add(box(5, 5, 5, 9));
  EXPECT_THAT(damage.areas(), UnorderedElementsAre(box(0, 0, 10, 10), box(500, 500, 510, 510)));

  damage.add(box(11, 0, 20, 10));       // Within the margin.
  damage.add(box(520, 500, 530, 510));  // Near, with 100 between.
  EXPECT_THAT(damage.areas(), UnorderedElementsAre(box(0, 0, 20, 10), box(500, 500, 530, 510)));
  EXPECT_FLOAT_EQ(damage.area(), 200 + 300);

  // Near, but so large that what lies between would cost more than another pass.
  damage.add(box(0, 25, 100, 60));
  EXPECT_EQ(damage.areas().size(), 3u);
}

// However many rectangles come, and in whatever order, a few cover every one of them, and the area is their sum.
TEST(DamageTest, AFewRectanglesCoverAllThatWasAdded) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(0, 1000);
  std::uniform_real_distribution<float> side(1, 60);
  for (int round = 0; round < 50; ++round) {
    Damage damage;
    std::vector<Extent> added;
    for (int i = 0; i < 40; ++i) {
      const float left = place(random);
      const float bottom = place(random);
      added.push_back(box(left, bottom, left + side(random), bottom + side(random)));
      damage.add(added.back());
      ASSERT_LE(damage.areas().size(), Damage::MostAreas);
      ASSERT_FLOAT_EQ(damage.area(), summed(damage.areas()));
    }
    for (const Extent& extent : added) {
      EXPECT_TRUE(std::ranges::any_of(damage.areas(), [&](const Extent& area) { return area.contains(extent); }))
          << round;
    }
  }
}

// Once the closest pair has been joined, a rectangle that lies inside the joined one is taken in by it, not added.
TEST(DamageTest, ARectangleInsideAJoinedPairAddsNothing) {
  Damage damage;
  for (int i = 0; i <= static_cast<int>(Damage::MostAreas); ++i) {
    damage.add(box(200.f * static_cast<float>(i), 0, 200.f * static_cast<float>(i) + 10, 10));
  }
  ASSERT_EQ(damage.areas().size(), Damage::MostAreas);
  const float before = damage.area();
  for (const Extent& area : std::vector<Extent>(damage.areas())) {
    damage.add(box(area.left + 1, area.bottom + 1, area.left + 2, area.bottom + 2));
  }
  EXPECT_EQ(damage.areas().size(), Damage::MostAreas);
  EXPECT_FLOAT_EQ(damage.area(), before);
}
