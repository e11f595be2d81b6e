#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/core/Scheduler.h"
#include "Engine/render/GlyphAtlas.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Inspection.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "config/Degrees.h"
#include "config/OnlineParams.h"
#include "models/table/GameModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/RoomType.h"
#include "table/BackgroundLayer.h"
#include "table/Game.h"
#include "table/seats/RoleBar.h"
#include "table/settlement/ResultAllLayer.h"
#include "table/settlement/ResultDigestLayer.h"
#include "table/settlement/ResultLayer.h"
#include "table/settlement/ResultShareLayer.h"

namespace {

constexpr uint64_t Me = 7001;
constexpr uint64_t FirstUser = 7100;
constexpr int MySeat = 1;

struct Row {
  int seat;
  int rank;
  const char* nick;
  int total;
  int enough = 0;
  std::vector<int> props = {};
  bool bust = false;
};

// My team's three lines first, as the referees send them.
const std::vector<Row> SixRows = {{1, 0, "赵春生", 1200}, {3, 2, "林晓", 800},  {5, 3, "周明远", 400},
                                  {0, 1, "孙雨桐", -900}, {2, 4, "郑海", -700}, {4, 5, "李想", -800}};

// Each text of a row stands on one line, under the heading of its column (a heading picture); of several sights of a
// text, the one nearest to the heading's middle and to the row's line so far counts.
testing::AssertionResult linesUp(const std::vector<std::string>& headings, const std::vector<std::string>& row) {
  std::optional<float> line;
  for (size_t column = 0; column < row.size(); ++column) {
    const std::string& heading = headings.at(column);
    const std::string& text = row[column];
    const auto tops = engine::inspection::find(heading);
    const auto texts = engine::inspection::find(text);
    if (tops.empty() || texts.empty()) return testing::AssertionFailure() << heading << " or " << text << " is missing";
    const engine::Rect top = tops[0].box;
    const auto nearest = std::ranges::min_element(texts, {}, [&top, &line](const auto& sight) {
      return std::abs(sight.box.center().x - top.center().x) + (line ? std::abs(sight.box.center().y - *line) : 0);
    });
    const engine::Rect box = nearest->box;
    if (std::abs(box.center().x - top.center().x) > 2) {
      return testing::AssertionFailure() << text << " at " << box.center().x << " is not under " << heading << " at "
                                         << top.center().x;
    }
    if (box.top() > top.bottom()) return testing::AssertionFailure() << text << " is not below " << heading;
    if (line && std::abs(*line - box.center().y) > 2) {
      return testing::AssertionFailure() << text << " at " << box.center().y << " is off its row at " << *line;
    }
    line = box.center().y;
  }
  return testing::AssertionSuccess();
}

class Settlement : public TableFixture {
 protected:
  explicit Settlement(engine::Size size = {1280, 720}) : TableFixture(size) {
    app->userModel->setMyUserId(Me);
    for (int seat = 0; seat < SeatCount; ++seat) {
      app->userModel->addTableUser(seat == MySeat ? Me : FirstUser + seat, seat, 0);
    }
  }

  static ResultVO* makeResult(std::vector<Row> rows = SixRows, int kind = TeamResult::Won,
                              ResultVO::Type type = ResultVO::Type::Final) {
    ResultVO::Ranks ranks;
    for (const Row& row : rows) {
      ResultRankVO::Line line{.seat = row.seat,
                              .rank = row.rank,
                              .nickname = row.nick,
                              .scoreGroup = row.total / 4,
                              .scoreTotal = row.total,
                              .scorePoint = row.total / 2,
                              .scoreBurn = row.total / 8,
                              .scoreStifled = row.total / 8,
                              .enough = row.enough,
                              .changeScore = row.total / 10,
                              .props = row.props};
      auto* rank = ResultRankVO::create(std::move(line));
      rank->setBust(row.bust);
      ranks.push_back(rank);
    }
    return ResultVO::create(std::move(ranks), true, kind, TeamResult::Lost, type);
  }

  ResultLayer* open(ResultVO* result) {
    ResultLayer* layer = show(ResultLayer::create(result));
    wait(2.1f);
    return layer;
  }

  void playOnline(PKROOM room = {.roomtype = 2, .base_point = 50}) {
    app->gameModel->setOnlineGame(true);
    app->roomModel->setCurrentRoom(room);
  }
};

TEST_F(Settlement, ShowsEachRankWithItsScoresAfterTwoSeconds) {
  ResultLayer* layer = show(ResultLayer::create(makeResult()));
  wait(1.5f);
  EXPECT_FALSE(layer->isVisible());
  wait(0.6f);
  EXPECT_TRUE(shows("txt/txt_rlt_win.png"));
  for (const char* shown : {"赵春生", "林晓", "周明远", "孙雨桐", "郑海", "李想", "1200", "600", "-900", "-450",
                            "txt/txt_rlt_rank1.png", "txt/txt_rlt_rank6.png", "txt/txt_rlt_score.png"}) {
    EXPECT_TRUE(shows(shown)) << shown;
  }
}

// A new player whose first hands took his score below zero sees no progress below zero on his degree's bar.
TEST_F(Settlement, TheDegreesBarShowsNoScoreBelowZero) {
  playOnline();
  app->userModel->updateGameInfo({.id = Me, .score = -3});
  open(makeResult());
  EXPECT_TRUE(shows(str_format("%s（1级）0 / %d", config::getDegreeName(1).c_str(), config::getDegreeScore(2))));
  app->gameModel->setOnlineGame(false);
}

// What an online settlement shows is among the pictures that a table decodes when it opens, so that the frame that
// first shows the settlement, over a hand's last effects, decodes none.
TEST_F(Settlement, AnOnlineSettlementIsDecodedWhenTheTableOpens) {
  playOnline();
  // The table around it has drawn before.
  show(engine::colorBlock(colors::Black, {10, 10}));
  engine::stage().draw();
  const std::vector<RefPtr<engine::Texture>> kept =
      engine::textures().preload(Game::picturesOfAHand(), Game::picturesShownSmall());
  step(engine::Texture::ReadAheadFrames);
  // Those beyond the room, as the frames hand the others to OpenGL.
  for (int frame = 0; frame < 600 && engine::Texture::bytesOnTheirWay() > 0; ++frame) step();
  EXPECT_EQ(engine::Texture::bytesOnTheirWay(), 0u);
  for (const int kind : {TeamResult::Won, TeamResult::LostToTop3}) {
    ResultLayer* layer = open(makeResult(SixRows, kind));
    engine::stage().draw();
    EXPECT_EQ(engine::renderer().stats().decoded, 0) << kind;
    layer->removeFromParent();
  }
}

// While it waits to show, the settlement rasterises its texts' glyphs in the frames that draw nothing, a few characters
// in each, so that the frame that shows it over the whole window rasterises none and no other frame more than a few:
// also when the hand's last effect keeps the frames drawn through most of the wait, as here, where the first panel's
// texts are all new.
TEST_F(Settlement, ItsTextsAreRasterisedWhileItWaitsToShow) {
  // Four characters, each in its outline and in its fill.
  constexpr int MostGlyphsAFrame = 8;
  constexpr float EffectSeconds = 1.5f;
  playOnline();
  show(engine::colorBlock(colors::Black, {10, 10}));
  engine::stage().draw();
  for (const int kind : {TeamResult::Won, TeamResult::Lost}) {
    Node* effect = show(engine::colorBlock(colors::White, {10, 10}));
    effect->runAction(act::moveBy(EffectSeconds, {200, 0}));
    ResultLayer* layer = show(ResultLayer::create(makeResult(SixRows, kind)));
    int frames = 0;
    int rasterised = engine::glyphAtlas().rasterised();
    int mostInAFrame = 0;
    while (!layer->isVisible() && frames++ < 200) {
      framesDrawnIn(1);
      const int before = std::exchange(rasterised, engine::glyphAtlas().rasterised());
      mostInAFrame = std::max(mostInAFrame, rasterised - before);
    }
    ASSERT_TRUE(layer->isVisible());
    EXPECT_LE(mostInAFrame, MostGlyphsAFrame) << kind;
    EXPECT_GT(engine::renderer().stats().drawCalls, 0) << kind;
    EXPECT_EQ(engine::renderer().stats().glyphs, 0) << kind;
    EXPECT_TRUE(shows("赵春生"));
    layer->removeFromParent();
    effect->removeFromParent();
  }
}

// While it prepares so, it asks for each next frame, so that the stage's own loop steps them a wake each rather than a
// beat's worth in one wake, which would rasterise all their characters at once; once done, it lets the stage rest.
TEST_F(Settlement, WhileItPreparesItAsksForEachNextFrame) {
  playOnline();
  show(ResultLayer::create(makeResult()));
  int preparing = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const int rasterised = engine::glyphAtlas().rasterised();
    framesDrawnIn(1);
    if (engine::glyphAtlas().rasterised() == rasterised) continue;
    ++preparing;
    EXPECT_TRUE(engine::scheduler().isNextFrameAskedFor()) << "frame " << frame;
  }
  EXPECT_GE(preparing, 4);
  framesDrawnIn(1);
  EXPECT_FALSE(engine::scheduler().isNextFrameAskedFor());
}

TEST_F(Settlement, TheTitleFollowsTheResult) {
  const std::pair<int, const char*> cases[] = {{TeamResult::Lost, "txt/txt_rlt_lose.png"},
                                               {TeamResult::LostToTop3, "txt/txt_rlt_top3_gray.png"},
                                               {TeamResult::WonTop3, "txt/txt_rlt_top3.png"},
                                               {TeamResult::Draw, "txt/txt_rlt_deuce.png"},
                                               {TeamResult::Won, "txt/txt_rlt_win.png"}};
  for (const auto& [kind, title] : cases) {
    ResultLayer* layer = open(makeResult(SixRows, kind));
    EXPECT_TRUE(shows(title)) << kind;
    layer->removeFromParent();
  }
}

TEST_F(Settlement, MarksPropsCappedWinsAndBrokePlayers) {
  std::vector<Row> rows = SixRows;
  rows[0].props = {1001, 1004};
  rows[0].enough = 1;
  rows[3].bust = true;
  playOnline();
  open(makeResult(rows));
  EXPECT_TRUE(shows("txt/txt_go_broke.png"));
  EXPECT_TRUE(shows("txt/txt_game_money.png"));
  tap("txt/txt_limit.png");
  EXPECT_TRUE(shows("1.胜利玩家本局所赢的豆不能超过身上携带的豆数量；"));
  tap(engine::Vec2{20, 20});
  EXPECT_FALSE(sees("1.胜利玩家本局所赢的豆不能超过身上携带的豆数量；"));
}

TEST_F(Settlement, AScoreOnlyTableHidesCapsAndBrokeMarks) {
  std::vector<Row> rows = SixRows;
  rows[0].enough = 2;
  rows[1].bust = true;
  playOnline({.roomtype = kPrivyRoomType});
  app->privyModel->setPlayConfig({.privytype = 2});
  open(makeResult(rows));
  EXPECT_FALSE(sees("txt/txt_limit.png"));
  EXPECT_FALSE(sees("txt/txt_go_broke.png"));
  EXPECT_TRUE(shows("txt/txt_mark_score.png"));
  EXPECT_TRUE(shows("txt/txt_rlt_privy.png"));
  EXPECT_FALSE(recorder.saw("EVT_CHECK_WINLESS"));
}

TEST_F(Settlement, AGroupOnlyRoomSlashesThePointBurnAndStifleColumns) {
  playOnline({.roomtype = 2, .playtype = 3});
  open(makeResult());
  EXPECT_TRUE(shows("/"));
  EXPECT_TRUE(shows("300"));  // The group score of the first line.
  EXPECT_FALSE(sees("600"));
}

TEST_F(Settlement, HiddenNicknamesGiveSeatNames) {
  playOnline();
  app->gameModel->setAntiCheat(GameModel::RatingOnly, 0);
  open(makeResult());
  for (const char* name : {"我", "下家", "下联", "对家", "上联", "上家"}) EXPECT_TRUE(shows(name)) << name;
  EXPECT_FALSE(sees("赵春生"));
}

TEST_F(Settlement, TeamScoringShowsTheTwoSidesTotals) {
  playOnline({.roomtype = kPrivyRoomType});
  app->privyModel->setScoreMode(1);
  open(makeResult());
  EXPECT_TRUE(shows("result/bg_score_mode_blue.png"));
  EXPECT_TRUE(shows("result/bg_score_mode_red.png"));
  // The points and burns of the three add up; the group score is the team's own. The total is their sum.
  EXPECT_TRUE(shows("1200"));
  EXPECT_TRUE(shows("1900"));
  EXPECT_TRUE(shows("-1998"));
  EXPECT_FALSE(sees("800"));
}

TEST_F(Settlement, ConfirmClosesItAndAsksForTheNextHandsBannerOnce) {
  ResultVO* result = makeResult();
  result->setCountDown(5);
  ResultLayer* layer = open(result);
  EXPECT_TRUE(layer->isTributing());
  tap("确 定");
  EXPECT_FALSE(layer->isVisible());
  layer->setVisible(true);
  tap("确 定");
  EXPECT_EQ(recorder.count("SHOW_RESULT_MENU"), 2);
  EXPECT_EQ(recorder.count("SHOW_GAME_START"), 1);
  EXPECT_EQ(recorder.last("SHOW_GAME_START")["second"].asString(), "（离开会按逃跑处理扣大量豆）");
  EXPECT_FALSE(recorder.saw("NTF_PRIVYCARD_RESULT_CLOSE"));
}

TEST_F(Settlement, APrivateTableOpensItsTotalsAndClosesItsRoomAfterTheLastHand) {
  playOnline({.roomtype = kPrivyRoomType});
  app->privyModel->setPlayConfig({.privytype = 2});
  ResultVO* result = makeResult(SixRows, TeamResult::Lost);
  result->setCountDown(9);
  ResultLayer* layer = open(result);
  tap("button/btn_result_all.png");
  EXPECT_FALSE(layer->isVisible());
  EXPECT_TRUE(recorder.last("NTF_UPDATE_RESULT_ALL")["lastgame"].asBool());
  EXPECT_EQ(recorder.last("NTF_UPDATE_RESULT_ALL")["counttime"].asInt(), 7);
  EXPECT_EQ(recorder.last("SHOW_GAME_START")["second"].asString(), "（离开会遭联邦画圈圈哦）");
  EXPECT_FALSE(recorder.saw("SHOW_RESULT_MENU"));

  layer->setVisible(true);
  tap("确 定");
  EXPECT_TRUE(recorder.saw("SHOW_RESULT_MENU"));
  EXPECT_TRUE(recorder.saw("NTF_PRIVYCARD_RESULT_CLOSE"));
  EXPECT_EQ(recorder.count("SHOW_GAME_START"), 1);
}

TEST_F(Settlement, TheButtonsFollowTheResultAndWhoIsLooking) {
  open(makeResult(SixRows, TeamResult::Lost));
  EXPECT_TRUE(shows("确 定"));
  EXPECT_FALSE(sees("炫耀一下"));

  app->viewerModel->setMyViewStatus(1);
  ResultLayer* watched = open(makeResult());
  EXPECT_TRUE(shows("继续观战"));
  tap("加入游戏");
  EXPECT_TRUE(recorder.saw("NTF_WATCH_GAME_BACK"));
  EXPECT_TRUE(watched->isVisible());
  tap("继续观战");
  EXPECT_FALSE(watched->isVisible());
  EXPECT_TRUE(recorder.saw("SHOW_RESULT_MENU"));
}

TEST_F(Settlement, AnInterimResultHasNoButtonsButItsCloseButton) {
  ResultLayer* layer = open(makeResult(SixRows, TeamResult::Won, ResultVO::Type::Interim));
  EXPECT_FALSE(sees("确 定"));
  tap("button/btn_x.png");
  EXPECT_FALSE(layer->isVisible());
  EXPECT_TRUE(recorder.saw("SHOW_RESULT_MENU"));
}

TEST_F(Settlement, TheSeriesCountDownRunsOutAndHides) {
  ResultVO* result = makeResult();
  result->setCountDown(5);
  open(result);
  EXPECT_TRUE(sees("连打还未结束，请不要离开\n离开会按逃跑处理扣大量豆"));
  EXPECT_TRUE(sees("3"));
  wait(1);
  EXPECT_TRUE(sees("2"));
  wait(2);
  EXPECT_FALSE(sees("连打还未结束，请不要离开\n离开会按逃跑处理扣大量豆"));
}

TEST_F(Settlement, TheTipSaysWhyASeriesEnded) {
  playOnline();
  const std::tuple<std::vector<ResultVO::Reason>, int, const char*> cases[] = {
      {{ResultVO::Reason::Completed}, 4, "连打局已结束，您可以安全换桌或继续开始"},
      {{ResultVO::Reason::Escaped, ResultVO::Reason::Broke}, 3, "有玩家逃跑、破产，重新开始连打3局"},
  };
  for (const auto& [reasons, rounds, text] : cases) {
    ResultVO* result = makeResult();
    result->setReason(reasons);
    result->setRoundTotal(rounds);
    ResultLayer* layer = show(ResultLayer::create(result));
    wait(2.5f);
    EXPECT_TRUE(shows(text));
    layer->removeFromParent();
  }
}

TEST_F(Settlement, OnlyACappedWinThatOffersATopUpAsksForIt) {
  playOnline();
  for (int kind : {1, 2, 3}) {
    std::vector<Row> rows = SixRows;
    rows[0].enough = kind;
    recorder.clear();
    show(ResultLayer::create(makeResult(rows)))->removeFromParent();
    EXPECT_EQ(recorder.saw("EVT_CHECK_WINLESS"), kind != 1) << kind;
  }
  EXPECT_EQ(app->gameModel->getWinLessType(), 3);
}

TEST_F(Settlement, TheSharePosterClosesOnATouchOrWhenTheShareEnds) {
  show(ResultShareLayer::create(makeResult(), {}));
  EXPECT_TRUE(shows("bg/bg_result_share_win.jpg"));
  tap(engine::Vec2{640, 360});
  EXPECT_FALSE(sees("bg/bg_result_share_win.jpg"));
  show(ResultShareLayer::createDuel(1'500'000));
  EXPECT_TRUE(shows("txt/txt_num_ten_thousand.png"));
  EXPECT_TRUE(shows("150"));
  send("NTF_CLOSE_RLT_SHARE");
  EXPECT_FALSE(sees("bg/bg_result_share_win.jpg"));
}

// The poster's portrait of the player is cut round in its ring.
TEST_F(Settlement, ThePostersPortraitIsRound) {
  show(ResultShareLayer::create(makeResult(), {}));
  step();
  EXPECT_TRUE(facesAreRound());
}

class SettlementInWindow : public Settlement, public testing::WithParamInterface<engine::Size> {
 protected:
  SettlementInWindow() : Settlement(GetParam()) {}
};

// A guest's name is wider than its column on a 4 : 3 window, where the table has no extra width.
TEST_P(SettlementInWindow, LongNamesKeepClearOfTheirRankPictures) {
  std::vector<Row> rows = SixRows;
  rows[0].nick = "游客100001";
  for (const bool teams : {false, true}) {
    playOnline({.roomtype = teams ? kPrivyRoomType : 2});
    app->privyModel->setScoreMode(teams ? 1 : 0);
    ResultLayer* layer = open(makeResult(rows));
    const engine::Node* name = find("游客100001");
    const engine::Node* rank = find("txt/txt_rlt_rank1.png");
    ASSERT_TRUE(name && rank);
    EXPECT_GT(name->worldBounds().left(), rank->worldBounds().right()) << teams;
    layer->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SettlementInWindow,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1280, 720}, engine::Size{2340, 1080}));

class SettlementShots : public Settlement, public testing::WithParamInterface<engine::Size> {
 protected:
  SettlementShots() : Settlement(GetParam()) {}
};

// The sheet's figures stand in their rows under their columns' headings, with the totals and the button below them;
// between the hands of a series the count-down stands in the button's place; and the posters carry the player's
// figures.
TEST_P(SettlementShots, TheSheetAndThePostersKeepTheirFiguresInPlace) {
  const std::string size = str_format("%dx%d", int(GetParam().width), int(GetParam().height));
  const auto firstAndLastRows = [](const std::string& money) {
    const std::vector<std::string> headings = {"txt/txt_rlt_nike.png",  "txt/txt_rlt_point.png",
                                               "txt/txt_rlt_burn.png",  "txt/txt_rlt_stifled.png",
                                               "txt/txt_rlt_group.png", money};
    EXPECT_TRUE(linesUp(headings, {"赵春生", "600", "150", "150", "300", "1200"}));
    EXPECT_TRUE(linesUp(headings, {"李想", "-400", "-100", "-100", "-200", "-800"}));
  };
  playOnline();
  std::vector<Row> rows = SixRows;
  rows[0].props = {1004};
  rows[1].enough = 2;
  show(BackgroundLayer::create());
  ResultVO* result = makeResult(rows);
  result->setRoomCost(300);
  ResultLayer* layer = open(result);
  shot("settlement_" + size);
  EXPECT_TRUE(
      readable({"bg/bg_rlt_dg.png", "txt/txt_rlt_win.png", "底分：50", "+1200", "+120", "房间费 -300", "确 定"}));
  firstAndLastRows("txt/txt_game_money.png");
  EXPECT_GT(find("李想")->worldBounds().bottom(), find("+1200")->worldBounds().top());
  EXPECT_GT(find("+1200")->worldBounds().bottom(), find("确 定")->worldBounds().top());
  layer->removeFromParent();
  // Inside a series the hands between have no buttons, only the count-down to the next.
  result = makeResult(rows, TeamResult::WonTop3, ResultVO::Type::Interim);
  result->setCountDown(8);
  layer = open(result);
  shot("settlement_series_" + size);
  EXPECT_TRUE(readable({"连打还未结束，请不要离开\n离开会按逃跑处理扣大量豆", "6"}));
  EXPECT_FALSE(sees("确 定"));
  firstAndLastRows("txt/txt_game_money.png");
  layer->removeFromParent();
  app->gameModel->setOnlineGame(false);
  layer = open(makeResult(SixRows, TeamResult::Lost));
  shot("settlement_offline_lost_" + size);
  EXPECT_TRUE(readable({"bg/bg_rlt_dg.png", "确 定"}));
  firstAndLastRows("txt/txt_rlt_score.png");  // Offline the column counts points, not beans.
  layer->removeFromParent();
  ResultShareLayer* poster = show(ResultShareLayer::create(makeResult(rows, TeamResult::WonTop3), {}));
  step();
  shot("share_top3_" + size);
  EXPECT_TRUE(readable({"7001", "+1200", "+120", "txt/txt_rlt_top3.png"}));  // The title whole, in the band.
  EXPECT_LE(find("txt/txt_rlt_top3.png")->worldBounds().top(), find("bg/bg_rlt_share_line_top3.png")->worldBounds().top());
  poster->removeFromParent();
  show(ResultShareLayer::createDuel(1'500'000));
  step();
  shot("share_duel_" + size);
  EXPECT_TRUE(readable({"生死局", "150", "txt/txt_num_ten_thousand.png", "7001"}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettlementShots,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

// Offline the panel stands on the seat's strip along the window's foot: no card of the hand that is left shows
// between the two, and the panel with its title keeps inside the window.
TEST_P(SettlementShots, TheOfflinePanelCoversTheHandDownToTheSeatsStrip) {
  show(RoleBar::create())->setVisible(true);
  open(makeResult());
  const engine::Node* panel = find("bg/bg_rlt_dg.png");
  const engine::Node* strip = find("bg/bg_9b9ea3.png");
  ASSERT_TRUE(panel && strip);
  EXPECT_NEAR(panel->worldBounds().bottom(), strip->worldBounds().top(), 1);
  EXPECT_LE(find("txt/txt_rlt_win.png")->worldBounds().top(), GetParam().height);
}

}  // namespace

namespace {

class Summaries : public Settlement {
 protected:
  using Settlement::Settlement;

  // By screen seat: my team at 0, 2 and 4 against 1, 3 and 5. I sit at real seat 1.
  static void roundResult(int players = SeatCount, int myPoints = 30, int theirPoints = 10) {
    std::map<int, RESULTALLITEM> items;
    for (int local = 0; local < players; ++local) {
      const int seat = seatAfter(local, MySeat);
      const uint64_t user = seat == MySeat ? Me : FirstUser + seat;
      const int points = local % 2 ? theirPoints : myPoints;
      items[local] = {user, str_format("玩家%d", seat), points, 2, 1, 5, seat, seat == MySeat ? 15000 : -5000};
    }
    app->gameModel->setCurRoundResult(items);
  }
};

TEST_F(Summaries, TheSheetNeedsSixPlayersAndCountsDownWhileTheSeriesRuns) {
  roundResult(5);
  EXPECT_EQ(ResultAllLayer::create(), nullptr);
  roundResult();
  ResultAllLayer* sheet = show(ResultAllLayer::create());
  EXPECT_FALSE(sheet->isVisible());
  sheet->updateView(10, false);
  EXPECT_TRUE(shows("连打还未结束，请不要离开\n离开会遭联邦画圈圈哦"));
  EXPECT_TRUE(shows("10"));
  wait(10.05f);
  EXPECT_FALSE(sees("连打还未结束，请不要离开\n离开会遭联邦画圈圈哦"));
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_FALSE(sees("分享一下")) << "the series is not over";
  tap("button/btn_x.png");
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_TRUE(recorder.saw("SHOW_RESULT_MENU"));
}

TEST_F(Summaries, ADuelRoomSlashesThePointBurnAndStifleTotals) {
  app->roomModel->setCurrentRoom({.roomtype = kPrivyRoomType, .playtype = 3});
  app->privyModel->setScoreMode(1);
  roundResult();
  show(ResultAllLayer::create())->updateView(0, true);
  EXPECT_TRUE(shows("/"));
  EXPECT_TRUE(shows("5"));    // The team's group score.
  EXPECT_TRUE(shows("104"));  // 90 points, 6 burns, 3 stifles and the group.
  EXPECT_FALSE(sees("90"));
}

TEST_F(Summaries, TheDigestTellsMyTeamsResultAndMoney) {
  roundResult(SeatCount, 30, 10);
  show(ResultDigestLayer::create());
  wait(2.1f);
  EXPECT_TRUE(shows("txt/txt_rlt_win.png"));
  EXPECT_TRUE(shows("+15000"));
  tap("结算单");
  EXPECT_EQ(recorder.last("NTF_UPDATE_RESULT_ALL")["lastgame"].asBool(), true);
}

// The digest's boast and the last sheet's share both take a picture and offer the platforms; the digest's poster goes
// once it is in the picture.
TEST_F(Summaries, AWonDuelAndTheLastSheetAreShared) {
  app->onlineParams->setReview(false);
  roundResult(SeatCount, 30, 10);
  show(ResultDigestLayer::create());
  wait(2.1f);
  tap("炫耀战绩");
  wait(1.2f);
  EXPECT_TRUE(shows("icon/share/qq.png"));
  EXPECT_FALSE(sees("bg/bg_result_share_win.jpg"));
  tap(Vec2(5, 5));
  wait(0.5f);
  ASSERT_FALSE(sees("icon/share/qq.png"));

  show(ResultAllLayer::create())->updateView(0, true);
  tap("分享一下");
  wait(1.2f);
  EXPECT_TRUE(shows("icon/share/qq.png"));
}

TEST_F(Summaries, EqualScoresDrawAndASpectatorSeesTheFirstPlayersMoneyWithoutButtons) {
  roundResult(SeatCount, 20, 20);
  app->userModel->setMyUserId(9999);
  app->viewerModel->setMyViewStatus(1);
  show(ResultDigestLayer::create());
  wait(2.1f);
  EXPECT_TRUE(shows("txt/txt_rlt_deuce.png"));
  EXPECT_TRUE(shows("+15000"));
  EXPECT_FALSE(sees("再来一局"));
}

TEST_F(Summaries, ADigestWithoutTeamsShowsNoMoney) {
  show(ResultDigestLayer::create());
  wait(2.1f);
  EXPECT_TRUE(shows("+0"));
}

class SummaryShots : public Summaries, public testing::WithParamInterface<engine::Size> {
 protected:
  SummaryShots() : Summaries(GetParam()) {}
};

// The series' sheet keeps each player's figures in his row under their headings, my team's first, with the
// count-down below; the digest tells the result, the money and the two ways on.
TEST_P(SummaryShots, TheSeriesSheetAndTheDigestKeepTheirFiguresInPlace) {
  const std::string size = str_format("%dx%d", int(GetParam().width), int(GetParam().height));
  app->gameModel->setOnlineGame(true);
  app->roomModel->setCurrentRoom({.roomtype = kPrivyRoomType});
  show(BackgroundLayer::create());
  roundResult(SeatCount, 10, 30);
  ResultAllLayer* sheet = show(ResultAllLayer::create());
  sheet->updateView(6, false);
  shot("result_all_" + size);
  EXPECT_TRUE(readable({"bg/bg_rlt_all_dg.png", "连打还未结束，请不要离开\n离开会遭联邦画圈圈哦", "6"}));
  const std::vector<std::string> headings = {"txt/txt_rlt_point.png", "txt/txt_rlt_group.png",
                                             "txt/txt_mark_score.png"};
  EXPECT_TRUE(linesUp(headings, {"10", "5", "18"}));
  EXPECT_TRUE(linesUp(headings, {"30", "5", "38"}));
  EXPECT_GT(find("玩家1")->worldBounds().bottom(), find("玩家0")->worldBounds().top());
  EXPECT_GT(find("玩家0")->worldBounds().bottom(), find("6")->worldBounds().top());
  sheet->removeFromParent();
  show(ResultDigestLayer::create());
  wait(2.5f);
  shot("result_digest_" + size);
  EXPECT_TRUE(readable({"txt/txt_rlt_lose.png", "+15000", "英雄不是一次胜出所能决定的。", "再来一局", "结算单"}));
  EXPECT_GT(find("+15000")->worldBounds().bottom(), find("再来一局")->worldBounds().top());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SummaryShots,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
