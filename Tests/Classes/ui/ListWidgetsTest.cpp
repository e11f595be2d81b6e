/*
 * Puts a list menu and a fold panel on the fixture's screen, drives them with simulated taps and
 * drags, and checks callback counts, visible labels and the folded state. The callbacks write into
 * locals of the test body, so what they record can be compared directly after each gesture.
 */
#include "Tests/support/ViewFixture.h"
#include "ui/widgets/FoldPanel.h"
#include "ui/widgets/ListMenu.h"

namespace {

using ListWidgetsTest = ViewFixture;

TEST_F(ListWidgetsTest, AListMenuCallsBackOnlyWhenEnabledAndReleasedOnIt) {
  EXPECT_EQ(ListMenu::create("成员", "bg/bg_9_opacity_75.png", 26, {200, 60}, 10, nullptr, nullptr), nullptr);
  int taps = 0;
  ListMenu* menu = show(ListMenu::create("成员", "bg/bg_9_opacity_75.png", 26, {200, 60}, 10,
                                         sprite("icon/icon_triangle_down.png"), [&](ListMenu*) { ++taps; }));
  place(menu).at(500, 300);
  // Half of the 200 x 60 size added to the position (500, 300).
  const Vec2 inside(600, 330);
  tap(inside);
  EXPECT_EQ(taps, 1);

  // The press starts on the menu but is released at (100, 100), away from it. That must not count
  // as a tap, and the menu's tint must be back to white.
  drag(inside, {100, 100});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(menu->color(), colors::White);

  menu->setEnabled(false);
  tap(inside);
  EXPECT_EQ(taps, 1);
}

TEST_F(ListWidgetsTest, AFoldPanelListsTheOptionsNotChosen) {
  // Two titles with three callbacks do not pair up, so creation gives null.
  EXPECT_EQ(FoldPanel::create({"全部", "在线"}, {nullptr, nullptr, nullptr}, 0), nullptr);

  std::vector<int> chosen;
  FoldPanel* panel = nullptr;
  // The panel is captured by reference because it is still null when the callbacks are made; the
  // index is copied because the parameter is gone once choose returns.
  const auto choose = [&](int index) {
    return [&, index](MenuItem*) {
      chosen.push_back(index);
      panel->select(index);
    };
  };
  // Start index 5 is past the three options. The panel then counts option 0 as chosen, which is
  // why 全部 is missing from the unfolded list below.
  panel = show(FoldPanel::create({"全部", "在线", "离线"}, {choose(0), choose(1), choose(2)}, 5));
  place(panel).at(640, 500);
  EXPECT_FALSE(sees("在线"));

  tap("icon/icon_triangle_down.png");
  EXPECT_TRUE(panel->isUnfolded());
  EXPECT_FALSE(shows("全部"));
  EXPECT_TRUE(shows("在线"));
  EXPECT_TRUE(shows("离线"));
  shot("fold-panel");

  tap("离线");
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_FALSE(panel->isUnfolded());

  tap("icon/icon_triangle_down.png");
  EXPECT_TRUE(shows("全部"));
  EXPECT_FALSE(shows("离线"));
  tap(Vec2(50, 50));
  EXPECT_FALSE(panel->isUnfolded());
}

}  // namespace
