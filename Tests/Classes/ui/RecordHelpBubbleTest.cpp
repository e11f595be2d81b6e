/*
 * Checks the help bubbles beside two player figures: the win rate text with the arithmetic behind
 * it, the game count from which the help button appears, and the taps that open and close a
 * bubble. The waits of 0.3 seconds let a bubble's opening or closing finish before its state is
 * read.
 */
#include "Tests/support/ViewFixture.h"
#include "ui/widgets/RecordHelpBubble.h"

namespace {

using RecordHelpBubbleTest = ViewFixture;

TEST_F(RecordHelpBubbleTest, TheWinRateBubbleNamesTheWinsToTheNextPoint) {
  // From 30 of 60, one win gives 31/61 = 50.8, rounded to 51. From 50 of 100, one win gives 51/101
  // = 50.5 before the second decimal is cut but 50.495 in full, which stays at 50; a second gives
  // 52/102 = 50.98, so two are needed. Rates of 100 and 0 get fixed texts instead.
  const std::tuple<int, int, int, const char*> cases[] = {
      {30, 60, 50, "胜1局升至51%"},
      {50, 100, 50, "连续胜2局升至51%"},
      {60, 60, 100, "胜率太高，爆表了"},
      {0, 60, 0, "胜率太低，不好意思说你了"},
  };
  for (const auto& [wins, games, rate, text] : cases) {
    SCOPED_TRACE(text);
    WinRateCount* help = show(WinRateCount::create(wins, games, rate));
    help->doAnimation();
    wait(0.3f);
    EXPECT_TRUE(shows(text));
    help->removeFromParent();
  }
  EXPECT_EQ(WinRateCount::getUpGameWinRate(30, 60, 50), 1);
  EXPECT_EQ(WinRateCount::correctTo2DecimalPlaces(31, 61), 51);
  EXPECT_EQ(WinRateCount::correctTo2DecimalPlaces(1, 8), 13);  // 12.5 goes up.
  EXPECT_EQ(WinRateCount::correctTo2DecimalPlaces(0, 0), 0);
}

TEST_F(RecordHelpBubbleTest, TheHelpButtonShowsAfterTenGames) {
  // Ten games are not yet enough; the button comes with the eleventh, through updateView on the
  // same node.
  WinRateCount* help = show(WinRateCount::create(5, 10, 50));
  EXPECT_FALSE(shows("button/btn_privy_guide.png"));
  help->updateView(5, 11, 45);
  EXPECT_TRUE(shows("button/btn_privy_guide.png"));
}

TEST_F(RecordHelpBubbleTest, ATapOutsideTheBubbleClosesIt) {
  CardAgeCount* help = show(CardAgeCount::create());
  place(help).at(win::center());
  tap("button/btn_privy_guide.png");
  wait(0.3f);
  ASSERT_TRUE(help->isPanelVisible());
  EXPECT_TRUE(shows("当日联网游戏够5局加1天"));
  shot("card-age-help");

  // A tap on the bubble's own text must leave it open.
  tap("当日联网游戏够5局加1天");
  wait(0.3f);
  EXPECT_TRUE(help->isPanelVisible());

  tap(Vec2(5, 5));
  wait(0.3f);
  EXPECT_FALSE(help->isPanelVisible());

  // The same button opens the bubble and closes it again.
  tap("button/btn_privy_guide.png");
  wait(0.3f);
  tap("button/btn_privy_guide.png");
  wait(0.3f);
  EXPECT_FALSE(help->isPanelVisible());
}

}  // namespace
