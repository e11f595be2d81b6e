#include <gtest/gtest.h>

#include "Tests/support/ViewFixture.h"
#include "app/Screens.h"
#include "hall/guide/InstructionLayer.h"

namespace {

class PlayRules : public ViewFixture {};

}  // namespace

TEST_F(PlayRules, APlayTypeWithoutAPageShowsTheGeneralOne) {
  EXPECT_EQ(InstructionLayer::guidePicture(2), "guide/bg_guide_2.png");
  EXPECT_EQ(InstructionLayer::guidePicture(7), "guide/bg_guide_0.png");
  EXPECT_EQ(InstructionLayer::guidePicture(0), "guide/bg_guide_0.png");
}

// A tap inside the panel does nothing; a tap outside, the cross and the back key each close it.
TEST_F(PlayRules, ClosesOutsideItsPanelOnly) {
  const auto open = [this] {
    screens::showPlayRules(1);
    wait(0.5f);
    EXPECT_TRUE(shows("guide/bg_guide_1.png"));
  };
  open();
  tap("guide/bg_guide_1.png");
  wait(0.5f);
  EXPECT_TRUE(sees("玩法说明"));
  tap(engine::Vec2{5, 5});
  step(2);
  EXPECT_FALSE(sees("玩法说明"));

  open();
  tap("button/btn_x.png");
  step(2);
  EXPECT_FALSE(sees("玩法说明"));

  open();
  press(engine::Key::Back);
  step(2);
  EXPECT_FALSE(sees("玩法说明"));
}
