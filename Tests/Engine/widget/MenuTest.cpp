/*
 * Touches menu items, toggles and sliders at fixed points of the stage and checks which callbacks
 * run and what is shown. The button tests run twice, with the item in a menu and in a plain group,
 * and share a chain of holder, parent and item, so that a test can hide, clip or remove an
 * ancestor. The slider test lays a scroll view beneath to see who gets the drag.
 */
#include "Engine/widget/Menu.h"

#include "Engine/scene/Input.h"
#include "Engine/scene/Placing.h"
#include "Engine/widget/ScrollView.h"
#include "Engine/widget/Slider.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

// The same rules hold for an item in a menu (true) and for one on its own.
class Button : public StageFixture, public testing::WithParamInterface<bool> {
 protected:
  Node* look() { return group({100, 50}); }

  const Vec2 inside{200, 200};
  const Vec2 outside{400, 200};
  int taps = 0;
  // These three are built in the order of declaration, each added to the one before; the item also
  // needs the point inside, declared above.
  RefPtr<Node> holder = show(group({1280, 720}));
  RefPtr<Node> parent = add(holder, GetParam() ? menuAtOrigin() : group());
  RefPtr<MenuItem> item = add(parent, menuItem(look(), look(), look(), [this] { ++taps; })).at(inside);
};

TEST_P(Button, FollowsTheFingerAndFiresOnlyWhereItIsReleased) {
  input().touchDown(inside);
  EXPECT_TRUE(item->pressedLook()->isVisible());
  EXPECT_FALSE(item->normalLook()->isVisible());
  input().touchMove(outside);
  EXPECT_TRUE(item->normalLook()->isVisible());
  input().touchUp(outside);
  EXPECT_EQ(taps, 0);

  input().touchDown(inside);
  input().touchMove(outside);
  input().touchMove(inside);
  input().touchUp(inside);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(item->isSelected());
}

TEST_P(Button, LetsTouchesThroughWhileDisabledHiddenOrClipped) {
  int beneath = 0;
  // Counts the taps that the item lets through. The first goes to the item; disabled, hidden, and
  // clipped to a holder of 100 by 100 that leaves out (200, 200), it passes on the other three.
  add(scene(), touchArea({500, 500}, [&] { ++beneath; })).at(inside).z(-1);
  tap(inside);
  item->setEnabled(false);
  EXPECT_TRUE(item->disabledLook()->isVisible());
  tap(inside);
  item->setEnabled(true);
  holder->setVisible(false);
  tap(inside);
  place(holder).visible(true).size(100, 100)->setClipsChildren(true);
  tap(inside);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(beneath, 3);
}

TEST_P(Button, MayRemoveItsAncestorAndReplaceItsCallback) {
  // The callback drops itself first and reads its captured text last, so a count of 100 shows that
  // the captures outlive both the replacement and the removal.
  item->setCallback([this, text = std::string(100, 'x')](MenuItem* sender) {
    sender->setCallback(nullptr);
    holder->removeFromParent();
    taps = static_cast<int>(text.size());
  });
  tap(inside);
  EXPECT_EQ(taps, 100);
}

TEST_P(Button, ToggleChangesBeforeItsCallbackAndNotFromCode) {
  std::vector<int> seen;
  ToggleItem* toggle =
      add(parent, toggleItem({menuItem(look(), nullptr), menuItem(look(), nullptr)}, nullptr)).at(outside);
  toggle->setCallback([&] { seen.push_back(toggle->index()); });
  tap(outside);
  tap(outside);
  // Moves the index from 0 to 1 unheard, so the next tap reports 0 again.
  toggle->setIndex(1);
  tap(outside);
  EXPECT_EQ(seen, (std::vector{1, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Menus, Button, testing::Bool());

using Sliders = StageFixture;

TEST_F(Sliders, FollowTheFingerWithinTheRangeAndKeepTheDrag) {
  auto* beneath = show(make<ScrollView>(Size(1280, 720), ScrollView::Direction::Both));
  Slider* slider = add(scene(), make<Slider>(group({200, 10}), group({200, 10}), group({40, 40}))).at(300, 300);
  float heard = -1;
  slider->setCallback([&](float value) { heard = value; });
  slider->setValue(0.5f);
  EXPECT_EQ(heard, -1);

  // The track runs from x 200 to 400, so 250 gives 50 / 200 = 0.25, however far the finger strays
  // in y; 900 is held at 1.
  drag({300, 315}, {250, 400});
  EXPECT_FLOAT_EQ(heard, 0.25f);
  drag({250, 300}, {900, 300});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(beneath->offset(), Vec2());
}

}  // namespace
