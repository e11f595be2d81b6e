/*
 * Runs the friend panel on a table fixture with made-up players and checks its rows, its taps and
 * its layout at several window sizes. The same generated list feeds both the user model and the
 * panel, so ids and nicknames agree on the two sides. Tests open the panel through one helper that
 * fills it, shows it and lets time pass; they then look up nodes by nickname or picture name.
 */
#include <algorithm>
#include <cmath>

#include "Engine/scene/Inspection.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "records/Unset.h"
#include "table/BackgroundLayer.h"
#include "table/team/FriendPanel.h"

namespace {

std::vector<QVDISPLAYEDINFO> players(int count) {
  std::vector<QVDISPLAYEDINFO> list;
  for (int i = 0; i < count; ++i) {
    QVDISPLAYEDINFO info;
    // Ids run from 9100 and nicknames from 1, so index 1 gives id 9101 and the nickname ending in
    // 2. Tests find heads by these nicknames.
    info.id = 9100 + i;
    info.nick = str_format("队友%d", i + 1);
    list.push_back(info);
  }
  return list;
}

class Team : public TableFixture {
 protected:
  explicit Team(engine::Size size = {1280, 720}) : TableFixture(size) {
    // The heads show the people whom the table knows, at online tables.
    app->gameModel->setOnlineGame(true);
    // Thirteen is one more than the twelve heads that three rows of four hold, so a list of up to
    // that length names known users.
    for (const QVDISPLAYEDINFO& info : players(13)) {
      app->userModel->addTableUser(info.id, Unset, 0);
      app->userModel->updateUserInfo({.id = info.id, .nick = info.nick});
    }
  }

  FriendPanel* open(int count) {
    FriendPanel* panel = show(FriendPanel::create());
    panel->setPosition({900, 600});
    panel->updataFriendInfo(players(count));
    panel->setBgVisible();
    wait(0.2f);
    return panel;
  }
};

TEST_F(Team, RowsFollowThePlayersAndPageAfterTwelve) {
  // The result is a number of rows, not a height in units: the count divided by four, rounded up
  // and capped at three. Five players need two rows, while thirteen still give three.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {12, 3}, {13, 3}};
  for (const auto& [count, rows] : cases) EXPECT_EQ(FriendPanel::getBgHeight(count), rows) << count;
  FriendPanel* panel = open(5);
  EXPECT_EQ(panel->body()->size(), engine::Size(550, 290));
  EXPECT_TRUE(shows("队友5"));
}

TEST_F(Team, AnEmptyListDrawsNoCard) {
  FriendPanel* panel = open(0);
  EXPECT_TRUE(panel->body()->children().empty());
}

TEST_F(Team, ATapOutsideClosesItAndATapOnAHeadOpensThePlayer) {
  FriendPanel* panel = open(3);
  EXPECT_TRUE(panel->getViewVisible());
  tap("队友2");
  EXPECT_TRUE(recorder.saw("SHOW_ONLOOKER_USERINFO"));
  tap(engine::Vec2{100, 100});
  wait(0.2f);
  EXPECT_FALSE(panel->getViewVisible());
}

class TeamShots : public Team, public testing::WithParamInterface<engine::Size> {
 protected:
  // The test framework sets the parameter before it constructs the test, so the window size can be
  // read here.
  TeamShots() : Team(GetParam()) {}
};

// Six heads stand in rows of four on the panel, inside the window, each with its name under it.
TEST_P(TeamShots, SixHeadsInRowsOfFourWithTheirNames) {
  show(BackgroundLayer::create());
  FriendPanel* panel = open(6);
  place(panel).scale(win::scaleFit).at(win::width() * 0.7f, win::height() * 0.8f);
  wait(0.1f);
  shot(str_format("team_panel_%dx%d", int(GetParam().width), int(GetParam().height)));
  EXPECT_TRUE(readable({"bg/bg_white.png"}));
  const engine::Rect card = find("bg/bg_white.png")->worldBounds();
  const auto heads = engine::inspection::find("bg/bg_role_circle.png");
  ASSERT_EQ(heads.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const engine::Node* name = find(str_format("队友%d", i + 1));
    ASSERT_NE(name, nullptr) << i;
    const engine::Rect box = name->worldBounds();
    EXPECT_TRUE(inside(box, card)) << i;
    // Name 5 has index 5, hence column 1 and row 1; it is compared with name 4 for its height and
    // name 1 for its horizontal place.
    const int column = i % 4, row = i / 4;
    const engine::Node* first = find(str_format("队友%d", row * 4 + 1));
    const engine::Node* top = find(str_format("队友%d", column + 1));
    EXPECT_NEAR(box.center().y, first->worldBounds().center().y, 1) << "in its row: " << i;
    EXPECT_NEAR(box.center().x, top->worldBounds().center().x, 1) << "in its column: " << i;
    // Heads share one picture and carry no number, so each is matched by position: the same
    // horizontal centre, and a lower edge between 1 unit below and 20 scaled units above the top
    // of the name.
    const auto head = std::ranges::find_if(heads, [&box](const auto& sight) {
      return std::abs(sight.box.center().x - box.center().x) < 1 && sight.box.bottom() >= box.top() - 1 &&
             sight.box.bottom() < box.top() + 20 * win::scaleFit;
    });
    EXPECT_NE(head, heads.end()) << "a head just above " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TeamShots,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
