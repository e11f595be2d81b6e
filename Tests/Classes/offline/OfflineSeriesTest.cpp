#include "Tests/Classes/offline/OfflineFixture.h"

namespace {

// A series of five hands, played by tapping; the journeys play one in each variant.
using OfflineSeries = OfflineFixture;

TEST_F(OfflineSeries, FiveHandsMakeASeriesAndThenTheTableMayBeLeft) {
  open(OfflinePlayType::FourDecks);
  for (int hand = 1; hand <= 5; ++hand) {
    ASSERT_TRUE(playHand()) << "hand " << hand << "\n" << dump();
    EXPECT_EQ(model().isFinished(), hand == 5) << hand;
    wait(4);
    tap("确 定");
    if (hand == 5) break;
    tap(Start);
    tap("开始游戏");
  }
  EXPECT_EQ(model().getScore().game_total, 5);

  press(engine::Key::Back);
  ASSERT_TRUE(shows("确认退出游戏？"));
  press(engine::Key::Back);
  EXPECT_FALSE(sees("确认退出游戏？"));
  press(engine::Key::Back);
  tap("确认");
  step(2);
  EXPECT_TRUE(shows("button/btn_kdf4.png"));
}

}  // namespace
