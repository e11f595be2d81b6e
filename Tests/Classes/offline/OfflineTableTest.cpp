#include "Tests/Classes/offline/OfflineFixture.h"

namespace {

using OfflineTable = OfflineFixture;

TEST_F(OfflineTable, ShowsTheVariantAndDealsAHand) {
  open(OfflinePlayType::FourDecks);
  wait(15);
  EXPECT_TRUE(shows("theme/txt_theme_1.png"));
  EXPECT_EQ(hand<Card>().size(), 33u);
  shot("offline_table");
}

TEST_F(OfflineTable, PlaysAHandToItsResultAndStartsTheNext) {
  open(OfflinePlayType::FourDecks);
  ASSERT_TRUE(playHand()) << dump();
  wait(3);
  shot("offline_result");
  ASSERT_TRUE(shows(Start));
  tap(Start);
  tap("开始游戏");
  wait(8);
  EXPECT_EQ(recorder.count("SHOW_START"), 2);
  EXPECT_FALSE(sees(Start));
}

}  // namespace
