/*
 * Drives the offline hall through the screen: taps and the back key go in, and the results are
 * read from the scene, the model and the recorded events. The model is one object shared by the
 * whole program, so the scene tests rely on the fixture's constructor to reload it before each of
 * them. A hand left halfway stays in that model, which is how the hall can offer to continue it or
 * give it up. The last two tests need no scene and check only the texts made from figures.
 */
#include "Tests/Classes/offline/OfflineFixture.h"
#include "app/Application.h"
#include "game/GameConfig.h"
#include "hall/CustomScene.h"
#include "models/table/GameModel.h"
#include "offline/hall/OfflineInfoBar.h"
#include "offline/hall/OfflineScoreLayer.h"

namespace {

class OfflineHall : public OfflineFixture {
 protected:
  // Leaves a game unfinished: deals it, and goes back to the hall in the middle of it.
  void leaveAHand(int playType) {
    open(playType);
    // Back is pressed only once the player is asked to play, so the hand is already under way when
    // it is left.
    ASSERT_TRUE(waitForTurn());
    press(engine::Key::Back);
    step(2);
  }
};

TEST_F(OfflineHall, AVariantGoesThroughThePropsToItsTable) {
  openHall();
  EXPECT_FALSE(sees("button/btn_continue.png"));
  shot("offline_hall");
  tap("button/btn_dwesy.png");
  EXPECT_EQ(model().getPlayType(), OfflinePlayType::DoubleKill);
  tap("开始游戏");
  step(2);
  EXPECT_TRUE(shows("theme/txt_theme_2.png"));
  EXPECT_TRUE(recorder.saw("SHOW_START"));
}

TEST_F(OfflineHall, AnUnfinishedGameIsContinuedWhereItWasLeft) {
  leaveAHand(OfflinePlayType::SixDecks);
  ASSERT_TRUE(shows("您有上次没打完的牌局，请继续游戏。"));
  EXPECT_FALSE(sees("button/btn_kdf4.png"));
  // Taken before the game is resumed, to compare with the deck after it: a new deal would show up
  // as different cards.
  const Cards held = model().getDeck(0);
  tap("button/btn_continue.png");
  step(2);
  EXPECT_TRUE(shows("theme/txt_theme_6.png"));
  wait(15);
  EXPECT_EQ(model().getDeck(0), held);
  EXPECT_EQ(hand<Card>().size(), held.size());
  EXPECT_TRUE(waitForTurn());
}

TEST_F(OfflineHall, GivingUpCostsThirtyExperienceUnlessShared) {
  leaveAHand(OfflinePlayType::FourDecks);
  tap("button/btn_drop.png");
  ASSERT_TRUE(shows("扣经验"));
  wait(0.5f);
  shot("offline_drop");

  // The answer false stands for a share that did not happen: the question stays open and the game
  // stays unfinished, so nothing is given up yet.
  send("EVT_OFFLINE_DROP_FREE", false);
  step(2);
  EXPECT_TRUE(sees("扣经验"));
  EXPECT_FALSE(model().isFinished());

  tap("扣经验");
  step(2);
  EXPECT_FALSE(sees("扣经验"));
  EXPECT_TRUE(shows("button/btn_kdf4.png"));
  // The new store starts at 0, so exactly -30 also proves that the cost was taken once.
  EXPECT_EQ(model().getScore().score, -30);
  // The score goes below zero; the figure shown of it does not.
  EXPECT_TRUE(shows("经验：0"));
  EXPECT_TRUE(shows(OfflineInfoBar::titleText(-30)));
}

TEST_F(OfflineHall, TheHeadOpensTheStatisticsAndATapOutsideClosesThem) {
  openHall();
  tap(game::GameConfig::posLocalInGame);
  ASSERT_TRUE(shows("我的战绩"));
  // With no games played every share would be 0 divided by 0, and the text must still read 0%.
  EXPECT_TRUE(shows("胜率: 0%（0胜／0负／0平）"));
  EXPECT_TRUE(shows("宣点成功率: 0%"));
  shot("offline_statistics");
  // Below the folded explanation.
  tap(Vec2(win::width() / 2, 10));
  EXPECT_FALSE(sees("我的战绩"));
}

TEST_F(OfflineHall, TheBackKeyReturnsToTheMainHall) {
  startLogic();
  openHall();
  EXPECT_TRUE(app->gameModel->getOffline());
  press(engine::Key::Back);
  step(2);
  EXPECT_FALSE(sees("button/btn_kdf4.png"));
  EXPECT_FALSE(app->gameModel->getOffline());
  EXPECT_NE(dynamic_cast<CustomScene*>(scene()), nullptr);
}

TEST(OfflineStatistics, RatesAreSharesOfTheGamesPlayed) {
  QVOFFLINESCORE score{.win = 3,
                       .lose = 1,
                       .draw = 0,
                       .rank_first = 1,
                       .rank_last = 2,
                       .point_open = 4,
                       .point_beat = 0,
                       .declare_succ = 3,
                       .game_total = 4,
                       .declare_total = 0};
  // The first five rates divide by the 4 games: 3/4 is 75%, 1/4 is 25%, 2/4 is 50%, 4/4 is 100%
  // and 0/4 is 0%. The last divides by declare_total, which is 0 here, so it reads 0% in spite of
  // 3 successes.
  EXPECT_THAT(OfflineScoreLayer::statisticTexts(score),
              testing::ElementsAre("胜率: 75%（3胜／1负／0平）", "头科率: 25%", "大落率: 50%", "开点率: 100%",
                                   "打点率: 0%", "宣点成功率: 0%"));
  // With a total of 4 the same 3 successes give 75%.
  score.declare_total = 4;
  EXPECT_EQ(OfflineScoreLayer::statisticTexts(score).back(), "宣点成功率: 75%");
}

TEST(OfflineLevel, NamesTheLevelOfTheExperience) {
  EXPECT_EQ(OfflineInfoBar::titleText(-30), OfflineInfoBar::titleText(0));
  EXPECT_NE(OfflineInfoBar::titleText(0).find("（1级）"), std::string::npos);
}

}  // namespace
