#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

#include "Engine/render/Comparison.h"

using namespace engine;
using namespace engine::drawing;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// The bytes that this thread asks for while they are counted.
thread_local bool countsAllocations = false;
thread_local size_t allocated = 0;

}  // namespace

void* operator new(size_t size) {
  if (countsAllocations) allocated += size;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

const Size World{1000, 1000};

// A picture over a place, told from others by its serial, as the renderer collects it.
struct Drawn {
  Extent place;
  uint64_t serial = 1;
};

Frame frameOf(const std::vector<Drawn>& drawn) {
  Frame frame;
  frame.ways.push_back({.clip = {{}, World}});
  const uint64_t wayHash = hashOf(frame.ways[0]);
  for (const Drawn& each : drawn) {
    Item& item = frame.whole.emplace_back();
    item.serial = each.serial;
    item.extent = item.reach = each.place;
    const Extent& e = each.place;
    item.quad = {{{{e.left, e.bottom}, {0, 0}, colors::White},
                  {{e.right, e.bottom}, {1, 0}, colors::White},
                  {{e.right, e.top}, {1, 1}, colors::White},
                  {{e.left, e.top}, {0, 1}, colors::White}}};
    frame.hashes.push_back(mixed(hashOf(item), wayHash));
  }
  for (const Item& item : frame.whole) frame.addWholePiece(item);
  return frame;
}

Extent box(float left, float bottom, float right, float top) { return {left, bottom, right, top}; }

// A hand of cards side by side, over a backdrop.
std::vector<Drawn> table() {
  std::vector<Drawn> drawn{{box(0, 0, 1000, 1000), 100}};
  for (int i = 0; i < 10; ++i) {
    const float left = 100 + 60.f * static_cast<float>(i);
    drawn.push_back({box(left, 100, left + 50, 170), static_cast<uint64_t>(i + 1)});
  }
  return drawn;
}

}  // namespace

// The same frame again draws nothing; with nothing kept, or a frame not hashed, all of it.
TEST(ComparisonTest, TheSameFrameDrawsNothingAndNoFrameKeptDrawsAll) {
  Comparison comparison;
  const Frame before = frameOf(table());
  EXPECT_EQ(comparison.compare(frameOf(table()), &before, World), std::nullopt);
  const std::optional<Redraw> first = comparison.compare(frameOf(table()), nullptr, World);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->whole);
  Frame unhashed = frameOf(table());
  unhashed.hashes.clear();
  EXPECT_TRUE(comparison.compare(unhashed, &before, World)->whole);
}

// A card that changed, or moved, is drawn again where it was and where it is, and nothing else is.
TEST(ComparisonTest, WhatChangedIsDrawnAgainWhereItWasAndWhereItIs) {
  Comparison comparison;
  const Frame before = frameOf(table());
  std::vector<Drawn> changed = table();
  changed[3].serial = 77;
  std::optional<Redraw> redraw = comparison.compare(frameOf(changed), &before, World);
  ASSERT_TRUE(redraw);
  EXPECT_FALSE(redraw->whole);
  EXPECT_THAT(redraw->damage.areas(), ElementsAre(changed[3].place));
  EXPECT_TRUE(redraw->over.areas().empty());

  std::vector<Drawn> moved = table();
  moved[5].place = box(400, 600, 450, 670);
  redraw = comparison.compare(frameOf(moved), &before, World);
  ASSERT_TRUE(redraw);
  EXPECT_THAT(redraw->damage.areas(), UnorderedElementsAre(table()[5].place, moved[5].place));
}

// A card taken out of the middle of the hand, or put into it, costs its own place alone: the cards after it are
// matched past it rather than all seen as changed.
TEST(ComparisonTest, ACardTakenOutOrPutInCostsItsOwnPlaceAlone) {
  Comparison comparison;
  const Frame before = frameOf(table());
  std::vector<Drawn> fewer = table();
  fewer.erase(fewer.begin() + 4);
  std::optional<Redraw> redraw = comparison.compare(frameOf(fewer), &before, World);
  ASSERT_TRUE(redraw);
  EXPECT_THAT(redraw->damage.areas(), ElementsAre(table()[4].place));

  // One put in under the next card is drawn over the kept picture, and that card again where it lies over it alone,
  // as a shade over the whole window is over a glow that comes and goes under it.
  std::vector<Drawn> more = table();
  more.insert(more.begin() + 4, {box(270, 120, 300, 150), 55});
  redraw = comparison.compare(frameOf(more), &before, World);
  ASSERT_TRUE(redraw);
  EXPECT_THAT(redraw->over.areas(), ElementsAre(box(270, 120, 300, 150)));
  EXPECT_THAT(redraw->damage.areas(), ElementsAre(table()[4].place.intersection(box(270, 120, 300, 150))));
}

// What is only added on top, as a dialog over the table, is drawn over the kept picture, and marked so.
TEST(ComparisonTest, WhatIsOnlyAddedOnTopIsDrawnOverTheKeptPicture) {
  Comparison comparison;
  const Frame before = frameOf(table());
  std::vector<Drawn> dialog = table();
  dialog.push_back({box(0, 0, 1000, 1000), 200});  // Its shade.
  dialog.push_back({box(300, 300, 700, 600), 201});
  const Frame now = frameOf(dialog);
  const std::optional<Redraw> redraw = comparison.compare(now, &before, World);
  ASSERT_TRUE(redraw);
  EXPECT_FALSE(redraw->whole);
  EXPECT_TRUE(redraw->damage.areas().empty());
  EXPECT_THAT(redraw->over.areas(), ElementsAre(box(0, 0, 1000, 1000)));
  std::vector<char> marked(now.pieceCount(), 0);
  marked[11] = marked[12] = 1;
  EXPECT_EQ(comparison.onTop(), marked);
}

// Once most of the window differs, all of it is drawn again.
TEST(ComparisonTest, MostOfTheWindowChangedDrawsItAll) {
  Comparison comparison;
  const Frame before = frameOf(table());
  std::vector<Drawn> changed = table();
  changed[0].serial = 99;
  const std::optional<Redraw> redraw = comparison.compare(frameOf(changed), &before, World);
  ASSERT_TRUE(redraw);
  EXPECT_TRUE(redraw->whole);
}

// The room that the comparison needs is written once, so that the frame in which a table comes forward in place of a
// screen, the two having no quad in common, does not wait for the system to hand over its lists' memory page by page.
TEST(ComparisonTest, WithItsRoomMadeFramesWithNothingInCommonAreComparedInTheRoomThere) {
  constexpr int Quads = 500;
  std::vector<Drawn> screen;
  std::vector<Drawn> table;
  for (int i = 0; i < Quads; ++i) {
    const float left = static_cast<float>(i % 25) * 40;
    const float bottom = static_cast<float>(i / 25) * 40;
    screen.push_back({box(left, bottom, left + 30, bottom + 30), static_cast<uint64_t>(1000 + i)});
    table.push_back({box(left + 5, bottom + 5, left + 35, bottom + 35), static_cast<uint64_t>(5000 + i)});
  }
  const Frame before = frameOf(screen);
  const Frame now = frameOf(table);
  Comparison comparison;
  comparison.makeRoom(2048);
  countsAllocations = true;
  allocated = 0;
  const std::optional<Redraw> redraw = comparison.compare(now, &before, World);
  countsAllocations = false;
  ASSERT_TRUE(redraw);
  // The rectangles to draw again are all that is new.
  EXPECT_LT(allocated, 2048u);
}
