/*
 * Checks the allocator that spreads red bags over the screen and the layer that lets them fall and
 * be grabbed. A bag enters the model first and is then called up by its id through an event. From
 * there it ends by an answer with its own id, by clearing the layer or by running out of time.
 */
#include <set>

#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/welfare/redbag/PosAllocator.h"
#include "features/welfare/redbag/RedBag.h"
#include "features/welfare/redbag/RedBagLayer.h"
#include "models/social/RedBagModel.h"

namespace {

using RedBagTest = ViewFixture;

TEST_F(RedBagTest, TheGridHasItsCellsAndTheInnerCorners) {
  const RefPtr<PosAllocator> grid = PosAllocator::create({{0, 350}, {1280, 394}}, {180, 105});
  // Cells of 180 × 105 fit 7 times across 1280 and 3 times up 394: 21 centres, then 6 × 2 = 12
  // inner corners, 33 in all.
  ASSERT_EQ(grid->places().size(), 33u);
  // Centres are numbered up each column first, and halves are cut off: 350 + 52.5 gives 402. The
  // corners follow from index 21, the first at 350 + 105 = 455.
  EXPECT_EQ(grid->getPos(0), Vec2(90, 402));
  EXPECT_EQ(grid->getPos(2), Vec2(90, 612));
  EXPECT_EQ(grid->getPos(20), Vec2(1170, 612));
  EXPECT_EQ(grid->getPos(21), Vec2(180, 455));
  EXPECT_EQ(grid->getPos(32), Vec2(1080, 560));
  // An index with no place gives the zero vector.
  EXPECT_EQ(grid->getPos(99), Vec2());
  // A cell size of 0 must not be divided by; one place remains, which answers to index 1 and
  // stands at half the width.
  const RefPtr<PosAllocator> none = PosAllocator::create({{0, 0}, {100, 50}}, {0, 0});
  ASSERT_EQ(none->places().size(), 1u);
  EXPECT_EQ(none->getPos(1), Vec2(50, 0));
}

TEST_F(RedBagTest, EveryBagTakesAFreePlaceUntilNoneIsLeft) {
  const RefPtr<PosAllocator> grid = PosAllocator::create({{0, 350}, {1280, 394}}, {180, 105});
  std::set<int> taken;
  for (int bag = 0; bag < 33; ++bag) taken.insert(grid->allocatePos().index);
  // 33 different indices from 33 calls show that no place was shared while another was free.
  EXPECT_EQ(taken.size(), 33u);
  const REDBAGPOS shared = grid->allocatePos();
  EXPECT_EQ(shared.used, 2) << "the 34th shares a place";
  // A place that holds one bag, not the one now shared.
  const int freed = shared.index == 7 ? 8 : 7;
  grid->freeAllocatedPos(freed);
  // One place is empty and the other 32 hold at least one bag, so the choice is forced.
  EXPECT_EQ(grid->allocatePos().index, freed) << "a freed place is the only free one";
  grid->freeAllPoses();
  grid->freeAllocatedPos(7);
  EXPECT_EQ(grid->places().at(7).used, 0) << "never below nothing";
}

TEST_F(RedBagTest, ABagIsGrabbedOnceAndHearsOnlyItsOwnAnswer) {
  app->redBagModel->addNew({"b1", {.nick = "财神爷"}, 1});
  app->redBagModel->addNew({"b2", {.nick = "路人"}, 2});
  RedBagLayer* layer = show(RedBagLayer::getInstance());
  EventWrapper::dispatchEvent("SHOW_RED_BAG", std::string("b2"));
  EXPECT_FALSE(shows("路人的红包")) << "only a bag of type 1 falls";
  EventWrapper::dispatchEvent("SHOW_RED_BAG", std::string("b1"));
  wait(0.5F);
  tap("财神爷的红包");
  tap("财神爷的红包");
  // The second tap came before any answer and must not send another request.
  EXPECT_EQ(recorder.count("EVT_GRAB_RED_BAG"), 1);
  EXPECT_EQ(recorder.last("EVT_GRAB_RED_BAG").asString(), "b1");
  // An answer for another id leaves this bag on the screen.
  EventWrapper::dispatchEvent("NTF_GRAB_RED_BAG", ValueMap{{"id", "other"}, {"code", 0}, {"money", 5}});
  EXPECT_TRUE(shows("财神爷的红包"));
  EventWrapper::dispatchEvent("NTF_GRAB_RED_BAG", ValueMap{{"id", "b1"}, {"code", 0}, {"money", 500}});
  EXPECT_FALSE(shows("财神爷的红包"));
  EXPECT_EQ(recorder.last("REDBAG_GRABBED_MONEY")["money"].asInt(), 500);
  EXPECT_TRUE(shows("txt/txt_grabbed.png"));
  layer->clearAll();
  EXPECT_FALSE(shows("txt/txt_grabbed.png"));
  layer->removeFromParent();
}

TEST_F(RedBagTest, AnUntouchedBagGoesAfterFifteenSeconds) {
  app->redBagModel->addNew({"b3", {.nick = "老板"}, 1});
  RedBagLayer* layer = show(RedBagLayer::getInstance());
  EventWrapper::dispatchEvent("SHOW_RED_BAG", std::string("b3"));
  // 14 and then 15.5 seconds lie on either side of the bag's fifteen.
  wait(14);
  EXPECT_TRUE(shows("老板的红包"));
  wait(1.5F);
  EXPECT_FALSE(shows("老板的红包"));
  EXPECT_TRUE(recorder.saw("REDBAG_DISAPPEAR"));
  // The layer comes from getInstance, so the test takes it off the scene itself when done.
  layer->removeFromParent();
}

}  // namespace
