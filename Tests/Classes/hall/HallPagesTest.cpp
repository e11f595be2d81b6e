#include <gtest/gtest.h>

#include <climits>

#include "DDZ/DDZFacade.h"
#include "DDZ/table/DDZOnline.h"
#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/core/Scheduler.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/TextNode.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/support/ConnectionFixture.h"
#include "Tests/support/EventRecorder.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "hall/CustomScene.h"
#include "hall/Home.h"
#include "hall/activity/HallActivityView.h"
#include "hall/playtypes/HallPlayTypeView.h"
#include "models/rewards/ActivityModel.h"
#include "models/table/CompeteModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/RoomModel.h"
#include "records/HallStart.h"

namespace {

constexpr int OpenWithFours = 1;

class HallPages : public ViewFixture {
 protected:
  HallPages() : ViewFixture({1024, 768}) {
    startConnection();
    // The splash loads them in the game.
    for (const std::string stem : {"anim/gj_dhzx", "anim/gj_gdfl"}) {
      engine::armatures().load({stem + ".png", stem + ".plist", stem + ".json"});
    }
  }

  static void onlineWithRooms(int count) {
    std::vector<PKROOM> rooms;
    for (int i = 1; i <= count; ++i) {
      rooms.push_back({.roomid = 100 + i,
                       .roomtype = OpenWithFours,
                       .playtype = OpenWithFours,
                       .roomname = "场" + std::to_string(i),
                       .base_point = 100 * i,
                       .money_min = 1000,
                       .money_max = -1});
    }
    app->roomModel->setListRoomInfo(rooms);
    app->remoteModel->setOnline(true);
  }

  void openHall(int mode) {
    engine::stage().replaceScene(Home::createScene(mode, HallTip::None, false));
    wait(1);
  }

  EventRecorder recorder;
};

}  // namespace

TEST_F(HallPages, APlayTypeOpensOnItsRoomList) {
  onlineWithRooms(2);
  openHall(OpenWithFours);
  EXPECT_TRUE(shows("在线人数"));
  EXPECT_TRUE(shows("场2"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ENTER"));
  // The base score stands on the row's middle line, under its heading.
  ASSERT_TRUE(sees("200"));
  EXPECT_NEAR(find("200")->worldBounds().center().y, find("场2")->worldBounds().center().y, 1);
  EXPECT_NEAR(find("200")->worldBounds().center().x, find("底分")->worldBounds().center().x, 1);
}

// Without a list to show, the player stays on the home page, also while the only room is entered.
TEST_F(HallPages, APlayTypeWithoutAListShowsTheHomePage) {
  for (const int rooms : {0, 1}) {
    recorder.clear();
    onlineWithRooms(rooms);
    openHall(OpenWithFours);
    EXPECT_TRUE(shows("button/btn_quick.png")) << rooms;
    EXPECT_FALSE(sees("在线人数")) << rooms;
    EXPECT_EQ(recorder.count("EVT_COMMON_ENTER"), rooms) << rooms;
  }
  EXPECT_EQ(recorder.last("EVT_COMMON_ENTER").asInt(), 101);
}

TEST_F(HallPages, ATapOnARowEntersItsRoomAndADragOnlyScrolls) {
  onlineWithRooms(4);
  openHall(OpenWithFours);
  const engine::Node* row = find("场3");
  ASSERT_TRUE(row);
  const engine::Vec2 at = row->worldBounds().center();
  drag(at, at + engine::Vec2{0, 60});
  wait(1);
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ENTER"));

  tap("场3");
  EXPECT_EQ(recorder.count("EVT_COMMON_ENTER"), 1);
  EXPECT_EQ(recorder.last("EVT_COMMON_ENTER").asInt(), 103);
}

TEST_F(HallPages, TheBackKeyLeavesTheRoomListOnceThenAsksToQuit) {
  onlineWithRooms(2);
  openHall(OpenWithFours);
  press(engine::Key::Back);
  EXPECT_EQ(recorder.count("NTF_SHOW_THEME"), 1);
  wait(1.5f);
  EXPECT_FALSE(sees("在线人数"));
  EXPECT_TRUE(shows("button/btn_quick.png"));
  EXPECT_FALSE(sees("退出"));

  press(engine::Key::Back);
  wait(0.5f);
  EXPECT_EQ(recorder.count("NTF_SHOW_THEME"), 1);
  EXPECT_TRUE(shows("退出"));
}

// A play type of exactly one room is entered from its tile; any other count opens its list.
TEST_F(HallPages, ATileEntersAnOnlyRoomAndOtherwiseOpensTheList) {
  onlineWithRooms(1);
  openHall(HallPage::Main);
  tap("txt/txt_hall_kdfs.png");
  EXPECT_EQ(recorder.last("EVT_COMMON_ENTER").asInt(), 101);
  EXPECT_FALSE(recorder.saw("NTF_SHOW_LEVEL"));

  onlineWithRooms(3);
  openHall(HallPage::Main);
  tap("txt/txt_hall_kdfs.png");
  EXPECT_EQ(recorder.last("NTF_SHOW_LEVEL").asInt(), OpenWithFours);
  wait(1.5f);
  EXPECT_TRUE(shows("场3"));
}

// Counts of players online add up to at most the largest count, room by room and play type by play type.
TEST_F(HallPages, PlayersOnlineAddUpToTheLargestCountAtMost) {
  const std::vector<PKROOM> rooms{{.roomid = 1, .roomtype = 4, .pcnt = INT_MAX},
                                  {.roomid = 2, .roomtype = 4, .pcnt = 5},
                                  {.roomid = 3, .roomtype = 5, .pcnt = INT_MAX}};
  EXPECT_EQ(RoomModel::getTotalOnlineCount(rooms), INT_MAX);
  app->roomModel->setListRoomInfo(rooms);
  EXPECT_EQ(HallPlayTypeView::getCurOnlineNum(QVCOMMONTHEME::More), INT_MAX);
}

// The backdrop of the tables that the hall opens is held in OpenGL for their first frame; a competition's table
// waiting behind the hall, which its own screens cover until it goes, takes that room, and the hall reads the backdrop
// ahead again once that table goes, with no frame decoding it.
TEST_F(HallPages, ACompetitionsTableTakesTheRoomOfTheTablesBackdropUntilItGoes) {
  constexpr const char* TablesBackdrop = "bg/bg_gradient.png";
  constexpr int CompetitionJoined = 2;
  constexpr int CompetitionLeft = 3;
  const auto backdropInOpenGL = [&] { return !engine::textures().load(TablesBackdrop)->sizeInOpenGL().isEmpty(); };
  openHall(HallPage::Main);
  framesDrawnIn(engine::Texture::ReadAheadFrames + 1);
  ASSERT_TRUE(backdropInOpenGL());

  DDZFacade::initialize();
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", CompetitionJoined);
  const auto tableWaits = [this] {
    bool found = false;
    scene()->walk([&found](Node& node) { found = found || dynamic_cast<DDZOnline*>(&node); });
    return found;
  };
  step(3);
  ASSERT_TRUE(tableWaits());
  wait(6);
  EXPECT_FALSE(backdropInOpenGL());

  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", CompetitionLeft);
  ASSERT_FALSE(tableWaits());
  int decoded = 0;
  for (int frame = 0; frame <= engine::Texture::ReadAheadFrames; ++frame) {
    if (framesDrawnIn(1) == 1) decoded += engine::renderer().stats().decoded;
  }
  EXPECT_TRUE(backdropInOpenGL());
  EXPECT_EQ(decoded, 0);
  wait(6);
  EXPECT_TRUE(backdropInOpenGL());
  DDZFacade::finalize();
}

// While the application is read, the competition's table is made off the scene in a frame that draws nothing, after
// the frames in which something else readies itself ahead, and the answer puts that very table behind the hall. With
// a table waiting, a second application makes none; one answered before the table was made has it made by the answer,
// and none is made after.
TEST_F(HallPages, TheCompetitionsTableIsMadeWhileItsApplicationIsRead) {
  constexpr int CompetitionJoined = 2;
  constexpr int CompetitionLeft = 3;
  openHall(HallPage::Main);
  auto* hall = dynamic_cast<CustomScene*>(scene());
  ASSERT_NE(hall, nullptr);
  const auto tables = [this] {
    std::vector<const DDZOnline*> found;
    scene()->walk([&found](Node& node) {
      if (const auto* table = dynamic_cast<const DDZOnline*>(&node)) found.push_back(table);
    });
    return found;
  };
  const auto apply = [] {
    QVCMPEINFO info;
    info.competeid = 9;
    EventWrapper::dispatchEvent("NTF_COMPETE_APPLY", &info);
  };
  DDZFacade::initialize();

  // The page comes in, and readies something of its own ahead, a share in each of three frames.
  Node* page = show(engine::colorBlock(engine::colors::White, {100, 100}));
  page->schedule("ahead", 0, [sharesLeft = 3](float) mutable {
    if (sharesLeft > 0 && --sharesLeft > 0) engine::scheduler().askForNextFrame();
  });
  apply();
  ASSERT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(hall->tableAhead(), nullptr);
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_EQ(framesDrawnIn(1), 0);
    EXPECT_EQ(hall->tableAhead(), nullptr) << "frame " << frame;
  }
  ASSERT_EQ(framesDrawnIn(1), 0);
  const engine::RefPtr<Layer> ahead = hall->tableAhead();
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(ahead->parent(), nullptr);
  EXPECT_TRUE(tables().empty());
  page->unschedule("ahead");
  page->removeFromParent();
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", CompetitionJoined);
  EXPECT_EQ(hall->tableEntering(), ahead.get());
  EXPECT_EQ(hall->tableAhead(), nullptr);
  EXPECT_TRUE(tables().empty());
  // The page's going is drawn; the table enters in the next frame, which draws nothing.
  ASSERT_EQ(framesDrawnIn(1), 1);
  EXPECT_TRUE(tables().empty());
  ASSERT_EQ(framesDrawnIn(1), 0);
  EXPECT_THAT(tables(), testing::ElementsAre(ahead.get()));

  apply();
  framesDrawnIn(3);
  EXPECT_EQ(hall->tableAhead(), nullptr);
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", CompetitionLeft);
  ASSERT_TRUE(tables().empty());

  apply();
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", CompetitionJoined);
  ASSERT_NE(hall->tableEntering(), nullptr);
  EXPECT_NE(hall->tableEntering(), ahead.get());
  framesDrawnIn(3);
  const std::vector<const DDZOnline*> madeByTheAnswer = tables();
  ASSERT_EQ(madeByTheAnswer.size(), 1u);
  EXPECT_NE(madeByTheAnswer.front(), ahead.get());
  framesDrawnIn(3);
  EXPECT_EQ(hall->tableAhead(), nullptr);
  EXPECT_EQ(tables(), madeByTheAnswer);
  EventWrapper::dispatchEvent("NTF_COMPETE_FINISH", CompetitionLeft);
  DDZFacade::finalize();
}

// The hall logged in to a game server, for a competition that it rejoins: the board info is the answer that brings the
// table, and the base score the game's first message to it.
class HallRejoins : public ConnectionFixture {
 protected:
  HallRejoins() {
    for (const std::string stem : {"anim/gj_dhzx", "anim/gj_gdfl"}) {
      engine::armatures().load({stem + ".png", stem + ".plist", stem + ".json"});
    }
    engine::stage().replaceScene(Home::createScene(HallPage::Main, HallTip::None, false));
    wait(1);
    logIn();
    app->onlineModel->createCompeteChannel();
  }

  CustomScene* hall() const { return dynamic_cast<CustomScene*>(scene()); }

  DDZOnline* table() const {
    DDZOnline* found = nullptr;
    scene()->walk([&found](Node& node) {
      if (auto* table = dynamic_cast<DDZOnline*>(&node)) found = table;
    });
    return found;
  }

  // Whether the table's line of the base score shows it, behind the hall as it is.
  bool tableShowsBaseScore(int base) const {
    bool shown = false;
    if (DDZOnline* standing = table()) {
      const std::string line = "底分" + std::to_string(base);
      standing->walk([&](Node& node) {
        const auto* text = dynamic_cast<const engine::TextNode*>(&node);
        shown = shown || (text && text->isVisible() && text->text().ends_with(line));
      });
    }
    return shown;
  }

  // Both messages reach the client's worker; it hands them over one a frame from the next frame on.
  void rejoinWithBaseScore(int base) {
    server.send<NTFCompeteBoardInfo>("cid: 9 status: 1 playtype: 1 totalnum: 3");
    server.send<NTFBaseOutScore>(("base: " + std::to_string(base) + " out: 10").c_str());
    server.awaitClient();
  }

  ~HallRejoins() override {
    app->onlineModel->reset();
    app->onlineModel->destroyCompeteChannel();
    DDZFacade::finalize();
  }
};

// The board info's frame enters no table: the competition's page comes in, and the table enters in the third frame
// after, each of them drawn, while the game's first message waits for it and then reaches it.
TEST_F(HallRejoins, TheGameWaitsForTheTableToEnter) {
  rejoinWithBaseScore(77);
  step();
  ASSERT_NE(hall()->tableEntering(), nullptr);
  EXPECT_EQ(table(), nullptr);
  for (const int frame : {1, 2, 3}) {
    EXPECT_EQ(framesDrawnIn(1), 1);
    ASSERT_EQ(table() != nullptr, frame == 3) << "frame " << frame << " after the answer";
  }
  EXPECT_EQ(hall()->tableEntering(), nullptr);
  EXPECT_FALSE(tableShowsBaseScore(77));
  step();
  EXPECT_TRUE(tableShowsBaseScore(77));
}

// A hall that goes while its table waits takes the game's messages with it no more.
TEST_F(HallRejoins, TheHallGoingWhileItsTableWaitsLetsTheGameOn) {
  rejoinWithBaseScore(77);
  step();
  ASSERT_NE(hall()->tableEntering(), nullptr);
  engine::stage().replaceScene(engine::make<Scene>());
  step(2);
  EXPECT_EQ(app->competeModel->getBaseScore(), 77);
}

// The carousel's slide, which goes on beside a board or a dialog opened over the hall, redraws its page every other
// frame, and its pages end where they belong.
class Carousel : public ViewFixture {};

TEST_F(Carousel, SlidesInEveryOtherFrame) {
  app->activityModel->setHallActivityInfo({{.title = "一"}, {.title = "二"}});
  HallActivityView* carousel = show(HallActivityView::create());
  wait(4.9f);
  const int drawn = framesDrawnIn(36);
  EXPECT_GE(drawn, 9);
  EXPECT_LE(drawn, 10);
  std::vector<engine::Vec2> places;
  carousel->walk([&](Node& node) {
    if (node.tag() == 0 || node.tag() == 1) places.push_back(node.position());
  });
  EXPECT_THAT(places, testing::ElementsAre(engine::Vec2(-260, 0), engine::Vec2(0, 0)));
}
