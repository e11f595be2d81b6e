#include <gmock/gmock.h>

#include "Engine/render/CoverCut.h"
#include "Engine/render/Upright.h"

using namespace engine;
using namespace engine::drawing;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

Extent box(float left, float bottom, float right, float top) { return {left, bottom, right, top}; }

template <class Pieces>
float shownArea(const Pieces& pieces) {
  float total = 0;
  for (const Extent& piece : pieces) total += piece.area();
  return total;
}

template <class Pieces>
bool anyOverlaps(const Pieces& pieces, const Extent& cover) {
  return std::ranges::any_of(pieces, [&](const Extent& piece) { return piece.overlaps(cover); });
}

}  // namespace

// What is left of a rectangle with a hole in it: the strips around the hole, which with it make the whole; nothing of
// one hidden whole.
TEST(CoverCutTest, TheRemainderOfARectangleIsWhatLiesAroundTheHole) {
  const Remainder around(box(0, 0, 100, 100), box(20, 30, 60, 70));
  EXPECT_THAT(around.all(),
              ElementsAre(box(0, 0, 20, 100), box(60, 0, 100, 100), box(20, 0, 60, 30), box(20, 70, 60, 100)));
  EXPECT_FLOAT_EQ(shownArea(around.all()), 100 * 100 - 40 * 40);
  EXPECT_THAT(Remainder(box(0, 0, 10, 10), box(-5, -5, 20, 20)).all(), ElementsAre());
  EXPECT_THAT(Remainder(box(0, 0, 10, 10), box(5, -5, 20, 20)).all(), ElementsAre(box(0, 0, 5, 10)));
}

// A cover is cut away where it saves enough: all of a rectangle it hides whole, the half it hides of another; a sliver
// along an edge, or a cover that misses, leaves the rectangle whole.
TEST(CoverCutTest, CutsAwayWhatCoversHideWhereThatSavesEnough) {
  CutPieces pieces;
  CutPieces scratch;
  const Extent card = box(0, 0, 100, 100);
  const std::vector<Extent> hiding{box(-10, -10, 110, 110)};
  EXPECT_TRUE(cutAway(card, hiding, pieces, scratch));
  EXPECT_TRUE(pieces.empty());

  const std::vector<Extent> half{box(50, -10, 200, 200)};
  EXPECT_TRUE(cutAway(card, half, pieces, scratch));
  EXPECT_THAT(std::span<const Extent>(pieces), ElementsAre(box(0, 0, 50, 100)));

  const std::vector<Extent> sliver{box(95, 0, 200, 100)};
  EXPECT_FALSE(cutAway(card, sliver, pieces, scratch));
  const std::vector<Extent> beside{box(200, 0, 300, 100)};
  EXPECT_FALSE(cutAway(card, beside, pieces, scratch));
}

// Of a card under the next ones of a hand, what shows is what no card over it hides, joined into as few pieces as
// make it, whatever the order of the covers.
TEST(CoverCutTest, ACardUnderOthersKeepsOnlyWhatShows) {
  const Extent card = box(0, 0, 100, 140);
  // The next card over it, and a panel over the bottom of both.
  const std::vector<Extent> covers{box(30, 0, 130, 140), box(-50, -20, 300, 40)};
  CutPieces pieces;
  CutPieces scratch;
  ASSERT_TRUE(cutAway(card, covers, pieces, scratch));
  EXPECT_THAT(std::span<const Extent>(pieces), ElementsAre(box(0, 40, 30, 140)));
  for (const Extent& cover : covers) EXPECT_FALSE(anyOverlaps(pieces, cover));

  AllPieces all;
  AllPieces left;
  std::vector<Extent> cut;
  for (const Extent& cover : covers) cut.push_back(cover.intersection(card));
  ASSERT_TRUE(cutAwayAll(card, cut, 0, all, left));
  EXPECT_THAT(std::span<const Extent>(all), ElementsAre(box(0, 40, 30, 140)));
  // One cover that is the rectangle itself hides it whole.
  ASSERT_TRUE(cutAwayAll(card, std::vector<Extent>{box(0, 0, 10, 10), card}, 0, all, left));
  EXPECT_TRUE(all.empty());
  // Covers that hide less than a fifth leave it as it is.
  EXPECT_FALSE(cutAwayAll(card, std::vector<Extent>{box(90, 0, 100, 140)}, 1e6f, all, left));
}

// The edge of a pile, where each card over it ends a little further along, falls into strips that are joined back
// into one piece.
TEST(CoverCutTest, StripsCutAcrossAgainAndAgainAreJoined) {
  const Extent card = box(0, 0, 100, 100);
  std::vector<Extent> over;
  for (int i = 0; i < 4; ++i)
    over.push_back(
        box(0, 20.f * static_cast<float>(i), 60.f + 10.f * static_cast<float>(i), 20.f * static_cast<float>(i) + 20));
  over.push_back(box(0, 80, 100, 100));
  AllPieces all;
  AllPieces left;
  ASSERT_TRUE(cutAwayAll(card, over, 0, all, left));
  EXPECT_FLOAT_EQ(shownArea(all), 40 * 20 + 30 * 20 + 20 * 20 + 10 * 20);
  for (const Extent& cover : over) EXPECT_FALSE(anyOverlaps(all, cover));
  EXPECT_LE(all.size(), 4u);
}

// The covers met last are kept sixteen at most, and those that meet a rectangle come cut to it, the newest first,
// then the widest met, once the newer ones have taken its slot, then the extra one.
TEST(CoverCutTest, CoverSlotsGiveTheNewestCoversFirstAndKeepTheWidestOfTheOldest) {
  CoverSlots slots;
  slots.add(box(0, 0, 30, 1));
  for (int i = 1; i < 20; ++i) slots.add(box(static_cast<float>(i), 0, static_cast<float>(i) + 1, 1));
  std::array<Extent, CoverSlots::Room> met;
  const size_t count = slots.meeting(box(0, 0, 30, 1), box(25, 0, 40, 1), met);
  ASSERT_EQ(count, CoverSlots::Count + 2);
  EXPECT_EQ(met[0], box(19, 0, 20, 1));
  EXPECT_EQ(met[CoverSlots::Count - 1], box(4, 0, 5, 1));
  EXPECT_EQ(met[CoverSlots::Count], box(0, 0, 30, 1));
  EXPECT_EQ(met[CoverSlots::Count + 1], box(25, 0, 30, 1));
  EXPECT_EQ(slots.meeting(box(40, 0, 50, 1), std::nullopt, met), 0u);

  CoverSlots few;
  few.add(box(0, 0, 10, 10));
  few.add(box(50, 50, 60, 60));
  few.add(box(5, 5, 20, 20));
  EXPECT_EQ(few.meeting(box(0, 0, 8, 8), box(6, 0, 30, 1), met), 3u);
  EXPECT_THAT(std::span(met.data(), 3), ElementsAre(box(5, 5, 8, 8), box(0, 0, 8, 8), box(6, 0, 8, 1)));
}

// A piece of an upright quad shows the part of its texture that lies there, mirrored as the quad is.
TEST(CoverCutTest, APieceOfAnUprightQuadShowsThatPartOfItsTexture) {
  const Color tint = colors::White;
  // Mirrored across: its first corner is on the right.
  const BatchQueue::Quad mirrored{
      {{{100, 0}, {0, 0}, tint}, {{0, 0}, {1, 0}, tint}, {{0, 50}, {1, 1}, tint}, {{100, 50}, {0, 1}, tint}}};
  ASSERT_TRUE(Upright::holds(mirrored));
  const Upright upright = Upright::known(mirrored);
  EXPECT_EQ(upright.place, box(0, 0, 100, 50));
  const BatchQueue::Quad left = upright.part(box(0, 0, 25, 50));
  EXPECT_EQ(Extent::of(left), box(0, 0, 25, 50));
  // The left quarter shows the right quarter of the texture, with the corners in the quad's order.
  EXPECT_EQ(left[0].place, Vec2(25, 0));
  EXPECT_EQ(left[0].source, Vec2(0.75f, 0));
  EXPECT_EQ(left[2].source, Vec2(1, 1));
  EXPECT_TRUE(Upright::isLinear(left));

  BatchQueue::Quad turned = mirrored;
  turned[1].place = {0, 10};
  EXPECT_FALSE(Upright::holds(turned));
  BatchQueue::Quad twoTints = mirrored;
  twoTints[3].tint = colors::Black;
  EXPECT_FALSE(Upright::holds(twoTints));
}
