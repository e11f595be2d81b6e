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

// Rectangles far apart stay apart; one inside another adds nothing; one that touches another, or lies so near, takes
// it in where little lies between; an empty one is no damage.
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

  // Touching, but along a short stretch of a long row, as a glow under the end of a row of lamps: all beneath the row
  // would be drawn.
  Damage row;
  row.add(box(0, 12, 200, 20));
  row.add(box(10, 0, 40, 12));
  EXPECT_EQ(row.areas().size(), 2u);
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
  for (int i = 0; i <= static_cast<int>(Damage::FewAreas); ++i) {
    damage.add(box(200.f * static_cast<float>(i), 0, 200.f * static_cast<float>(i) + 10, 10));
  }
  ASSERT_EQ(damage.areas().size(), Damage::FewAreas);
  const float before = damage.area();
  for (const Extent& area : std::vector<Extent>(damage.areas())) {
    damage.add(box(area.left + 1, area.bottom + 1, area.left + 2, area.bottom + 2));
  }
  EXPECT_EQ(damage.areas().size(), Damage::FewAreas);
  EXPECT_FLOAT_EQ(damage.area(), before);
}

// Past a few rectangles, two are joined only where little lies between them: a row of lamps becomes a few strips,
// but lamps far apart, as those along the sides of a board, stay apart up to a limit rather than filling all between.
TEST(DamageTest, PastAFewOnlyThoseWithLittleBetweenThemAreJoined) {
  const auto lamps = [](int count, float apartAcross, float apartUp) {
    Damage damage;
    for (int i = 0; i < count; ++i) {
      const float x = apartAcross * static_cast<float>(i);
      const float y = apartUp * static_cast<float>(i);
      damage.add(box(x, y, x + 10, y + 10));
    }
    return damage;
  };
  EXPECT_EQ(lamps(12, 50, 0).areas().size(), Damage::FewAreas);
  const Damage apart = lamps(12, 100, 100);
  EXPECT_EQ(apart.areas().size(), 12u);
  EXPECT_FLOAT_EQ(apart.area(), 12 * 100);
  EXPECT_EQ(lamps(Damage::MostAreas + 4, 100, 100).areas().size(), Damage::MostAreas);
}
