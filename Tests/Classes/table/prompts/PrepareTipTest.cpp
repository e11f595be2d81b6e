#include "Tests/support/TableFixture.h"
#include "table/BackgroundLayer.h"
#include "table/prompts/PrepapeTip.h"

namespace {

class PrepareTip : public TableFixture {};

TEST_F(PrepareTip, CountsDownAndStartsAfreshAfterAHide) {
  PrepapeTip* tip = show(PrepapeTip::create());
  tip->setPosition(win::center());
  send("NTF_SHOW_PREPAPE_TIP", 12);
  EXPECT_TRUE(sees("anim_djs"));
  EXPECT_EQ(tip->getCurLeftTime(), 12);
  wait(3.05f);
  EXPECT_EQ(tip->getCurLeftTime(), 9);
  // A second notice while it counts changes nothing.
  send("NTF_SHOW_PREPAPE_TIP", 5);
  EXPECT_EQ(tip->getCurLeftTime(), 9);
  send("SHOW_START");
  EXPECT_FALSE(sees("anim_djs"));
  EXPECT_EQ(tip->getLeftTime(), 0);
  send("NTF_SHOW_PREPAPE_TIP", 5);
  EXPECT_EQ(tip->getCurLeftTime(), 5);
  send("NTF_SHOW_PREPAPE_TIP", 0);
  EXPECT_FALSE(sees("anim_djs"));
}

// The dial stands across the middle of the window with the seconds left in it, under the words that tell what it
// counts.
TEST_F(PrepareTip, TheDialCountsUnderItsWordsInTheMiddle) {
  show(BackgroundLayer::create());
  show(PrepapeTip::create())->setPosition(win::center());
  send("NTF_SHOW_PREPAPE_TIP", 8);
  wait(0.5f);
  shot("prepare_tip");
  EXPECT_TRUE(readable({"txt/txt_prepapetip.png", "anim/anim_djs/dial.png", "8"}));
  const engine::Rect dial = find("anim/anim_djs/dial.png")->worldBounds();
  EXPECT_NEAR(dial.center().x, win::center().x, 1);
  EXPECT_TRUE(inside(find("8")->worldBounds(), dial));
  EXPECT_GT(find("txt/txt_prepapetip.png")->worldBounds().center().y, dial.top()) << "the words stand above the dial";
  wait(1);
  EXPECT_TRUE(shows("7"));
}

}  // namespace
