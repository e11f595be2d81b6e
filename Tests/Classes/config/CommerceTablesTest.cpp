/*
 * Checks two lookup tables at their edges: which pack answers a shortfall, and what a prop id that
 * the table lacks yields.
 */
#include "Tests/support/AppFixture.h"
#include "config/Goods.h"
#include "config/Props.h"

using CommerceTables = AppFixture;

TEST_F(CommerceTables, AShortfallPicksThePackForItsRange) {
  // Upper bounds are inclusive: 60'000 still gives pack 0, and 60'001 is the first to give 1.
  const std::pair<uint64_t, int> cases[] = {{0, 0},       {60'000, 0},     {60'001, 1},
                                            {520'001, 5}, {5'500'000, 12}, {UINT64_MAX, 13}};
  for (const auto& [shortfall, pack] : cases) EXPECT_EQ(config::getGoodsNameByExtraMoney(shortfall), pack) << shortfall;
}

TEST_F(CommerceTables, APropOfALaterVersionHasAStandIn) {
  EXPECT_EQ(config::getPropName(9999), "神秘道具");
  EXPECT_EQ(config::getPropIconFile(9999), "icon/prop/1000.png");
  EXPECT_EQ(config::getPropDefault(9999).title, "");
  EXPECT_EQ(config::getPropDefault(prop::Amulet).type, prop::Timed);
  EXPECT_EQ(config::getPropDefault(prop::Horn).type, prop::Counted);
}
