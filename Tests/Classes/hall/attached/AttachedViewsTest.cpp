/*
 * Puts the hall's attached-game views on screen and checks what a player sees and which events
 * leave them. A test shows a view, steps frames until it has settled, then looks for texts, taps
 * them or dispatches download events, and reads the outcome from the view or from the recorder.
 * Views that take nothing but an id, or no data at all, read the models of the application, so
 * those are filled before the view is created. The last suite runs a real script game in windows
 * of several shapes.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/scene/Layer.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "hall/MoreGameLayer.h"
#include "hall/QRCodePanel.h"
#include "hall/attached/AttachedCompeteList.h"
#include "hall/attached/AttachedGameList.h"
#include "hall/attached/AttachedGameUpdateDialog.h"
#include "hall/attached/LuaHelper.h"
#include "models/games/AttachedGameModel.h"
#include "models/games/MoreGameModel.h"

namespace {

using engine::ValueMap;

std::vector<QVATTACHEDGAMEINFO> games(int count) {
  std::vector<QVATTACHEDGAMEINFO> list;
  for (int i = 0; i < count; ++i)
    list.push_back({.id = 101 + i, .name = "游戏" + std::to_string(i), .packageurl = "https://p/" + std::to_string(i)});
  return list;
}

class AttachedViewsTest : public ViewFixture {};

// A width of 0 marks the case whose expected width depends on the window instead of on the number
// of games.
TEST_F(AttachedViewsTest, TheHallListIsAsWideAsItsGamesAndPointsAtALoneOne) {
  struct Case {
    int count;
    float width;
    bool tip;
  };
  for (const Case test : {Case{1, 288, true}, Case{2, 646, false}, Case{3, 880, false}, Case{5, 0, false}}) {
    SCOPED_TRACE(test.count);
    AttachedGameList* list = show(AttachedGameList::create(games(test.count)));
    step(30);
    // With five games the panel takes the window's width less a margin of 210 scaled by scaleX;
    // the division by scaleFit brings that into the panel's own units.
    if (test.width > 0)
      EXPECT_EQ(list->panelSize().width, test.width);
    else
      EXPECT_EQ(list->panelSize().width, (win::width() - win::scaleX * 210) / win::scaleFit);
    EXPECT_EQ(sees("点我开始"), test.tip);
    shot("attached_list_" + std::to_string(test.count));
    // The list is taken away before the next case, so that the tip of the lone game cannot be
    // found while the list of two is checked.
    list->removeFromParent();
    step();
  }
}

TEST_F(AttachedViewsTest, AnIconShowsItsDownloadAndStartsTheGameWhenItIsInstalled) {
  AttachedGameList* list = show(AttachedGameList::create(games(2)));
  step(30);
  // Two reports for game 102 show that the later percentage replaces the earlier one. Game 7 is
  // not among the listed 101 and 102, so its report must leave the icons alone.
  EventWrapper::dispatchEvent("NTF_DOWNLOAD_PROGRESS", ValueMap{{"gameid", 102}, {"percent", 40}});
  EventWrapper::dispatchEvent("NTF_DOWNLOAD_PROGRESS", ValueMap{{"gameid", 102}, {"percent", 99}});
  EventWrapper::dispatchEvent("NTF_DOWNLOAD_PROGRESS", ValueMap{{"gameid", 7}, {"percent", 10}});
  step();
  EXPECT_TRUE(sees("99%"));
  EXPECT_FALSE(sees("40%"));
  shot("attached_ring");
  // A code other than 0 is a failed download: the percentage goes away and no game starts. Code 0,
  // sent next for game 101, asks for the start of that very game.
  EventWrapper::dispatchEvent("NTF_DOWNLOAD_RESULT", ValueMap{{"gameid", 102}, {"code", -1}});
  step();
  EXPECT_FALSE(sees("99%"));
  EXPECT_FALSE(recorder.saw("EVT_DOWNLOAD_QUICKGAME"));
  EventWrapper::dispatchEvent("NTF_DOWNLOAD_RESULT", ValueMap{{"gameid", 101}, {"code", 0}});
  EXPECT_EQ(recorder.last("EVT_DOWNLOAD_QUICKGAME").asInt(), 101);
  list->removeFromParent();
}

// A tap beside the list closes it, and so does the way back that the page shows in its top-left corner.
TEST_F(AttachedViewsTest, ATapBesideTheListOrItsWayBackClosesIt) {
  // The list holds one game because the tip appears for a lone game; its absence afterwards is
  // what proves that the list has closed.
  show(AttachedGameList::create(games(1)));
  step(30);
  tap(engine::Vec2{20, 20});
  wait(1);
  EXPECT_FALSE(sees("点我开始"));

  show(AttachedGameList::create(games(1)));
  step(30);
  const engine::Node* back = find("返回");
  ASSERT_TRUE(back);
  // The origin is the bottom-left corner, so the left quarter and a bottom edge above three
  // quarters of the height mean the top-left corner.
  EXPECT_LT(back->worldBounds().left(), win::width() / 4);
  EXPECT_GT(back->worldBounds().bottom(), win::height() * 3 / 4);
  tap("返回");
  wait(1);
  EXPECT_FALSE(sees("点我开始"));
  // Closing must not count as choosing, so neither of the two ways may have launched a game.
  EXPECT_EQ(recorder.count("EVT_ATTACHED_GAME_LAUNCH"), 0);
}

TEST_F(AttachedViewsTest, TheCompetitionRowLeavesEqualGaps) {
  AttachedCompeteList* list = show(AttachedCompeteList::create(games(3)));
  step();
  // Three items of 290 have a gap before, between and after them, which makes four. In a window
  // 1280 wide, with scaleFit 1 and adaptX 0, the area is 1230, the items take 870 and a gap is 90.
  const float area = win::width() - win::scaleFit * 50 - 2 * win::adaptX;
  EXPECT_FLOAT_EQ(list->gap() * 4 + 3 * 290 * win::scaleFit, area);
  shot("attached_compete");
}

TEST_F(AttachedViewsTest, TheUpdateDialogFetchesTheListedPackageOrPlaysWhatIsInstalled) {
  // The dialog is created from the id alone and finds the package address in this configuration,
  // which therefore has to be set first.
  app->attachedGameModel->setAttachedGameConfig(games(1), ATTACHEDGAMETYPE::Hall);
  show(AttachedGameUpdateDialog::create(101));
  step(30);
  shot("attached_update");
  tap("更新");
  EXPECT_EQ(recorder.last("EVT_ATTACHED_GAME_DOWNLOAD")["url"].asString(), "https://p/0");
  show(AttachedGameUpdateDialog::create(101));
  step(30);
  tap("暂时不");
  // Declining reports code 0, the same result as a finished download, so whoever waits for it goes
  // on to play the installed game.
  EXPECT_EQ(recorder.last("NTF_DOWNLOAD_RESULT")["code"].asInt(), 0);
  EXPECT_FALSE(sees("更新"));
}

TEST_F(AttachedViewsTest, TheMoreGamesPanelRecommendsOneAndListsTheRest) {
  // The first game is the recommended one and shows its description. The entry with the id NoGame
  // is a placeholder, yet its name is still listed.
  app->moreGameModel->setGameInfo({{.id = 1, .name = "欢乐麻将", .desc = "四人血战"},
                                   {.id = 2, .name = "斗地主"},
                                   {.id = MoreGameLayer::NoGame, .name = "敬请期待"}});
  show(MoreGameLayer::create());
  step(30);
  EXPECT_TRUE(sees("更多游戏推荐"));
  EXPECT_TRUE(sees("四人血战"));
  EXPECT_TRUE(sees("敬请期待"));
  shot("more_games");
  press(engine::Key::Back);
  EXPECT_FALSE(sees("更多游戏推荐"));
}

TEST_F(AttachedViewsTest, TheInvitationShowsWhatTheSwitchesAllow) {
  show(QRCodePanel::create());
  step(30);
  EXPECT_TRUE(sees("邀请小伙伴一同来玩够级"));
  EXPECT_FALSE(sees("复制公众号>>"));
  shot("qr_panel");
}

// 猜大小 as the local server packs it, at every shape of window: the rail of its table lies inside the window, its
// bets stand inside the rail, clear of its border, and the way back and the scores above it.
struct CaidaxiaoShapes : ViewFixture, testing::WithParamInterface<engine::Size> {
  // The window's size goes to the base fixture at construction, so the views are laid out for that
  // shape from the start.
  CaidaxiaoShapes() : ViewFixture(GetParam()) {}
};

TEST_P(CaidaxiaoShapes, TheBetsStandInsideTheRailAndTheRestAboveIt) {
  luahelper::LuaHelper& helper = *luahelper::LuaHelper::getInstance();
  helper.initialize();
  helper.setGameContainer(show(engine::make<engine::Layer>()));
  // Beside the application's package, rather than below it, its pictures are shown as a download's are.
  const std::string package =
      std::filesystem::weakly_canonical(engine::files::packageFolder() + "../smallgames/caidaxiao").string() + "/";
  // main.lua is run by its bare name and the pictures are named relative to res, so both folders
  // must be in the search path before the script starts.
  app->attachedGameModel->setSearchPath({package + "src/", package + "res/"});
  app->attachedGameModel->setGameRunning(true);
  ASSERT_EQ(helper.executeScriptFile("main.lua"), 0);
  step(2);
  const engine::Node* railNode = find("cdx/bg_rail.png");
  ASSERT_TRUE(railNode);
  const engine::Rect rail = railNode->worldBounds();
  EXPECT_TRUE(inside(rail, {0, 0, GetParam().width, GetParam().height}));
  // Inside the rail's straight part, off its rounded ends and its border.
  const float round = rail.size.height / 2;
  // For a rail of 1000 by 400, round is 200, which leaves 600 of the width, and 16 is cut off at
  // the bottom and at the top, which leaves 368 of the height.
  const engine::Rect within{rail.left() + round, rail.bottom() + 0.04f * rail.size.height,
                            rail.size.width - 2 * round, 0.92f * rail.size.height};
  for (const char* bet : {"cdx/btn_big.png", "cdx/btn_small.png"}) {
    const engine::Node* button = find(bet);
    ASSERT_TRUE(button) << bet;
    EXPECT_TRUE(inside(button->worldBounds(), within)) << bet;
  }
  for (const char* above : {"cdx/btn_back.png", "cdx/bg_score.png"}) {
    const engine::Node* node = find(above);
    ASSERT_TRUE(node) << above;
    EXPECT_GT(node->worldBounds().bottom(), rail.top()) << above;
  }
  // The helper is a single shared instance, so the running state, the search path and the
  // container are given back by hand before the next shape is tried.
  app->attachedGameModel->setGameRunning(false);
  app->attachedGameModel->resumeSearchPath();
  helper.destroyGameContainer();
}

// The shapes are 4:3, 16:9 and 19.5:9, from nearly square to very wide.
INSTANTIATE_TEST_SUITE_P(Shapes, CaidaxiaoShapes,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
