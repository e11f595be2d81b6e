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

TEST_F(PrepareTip, Screenshot) {
  show(BackgroundLayer::create());
  show(PrepapeTip::create())->setPosition(win::center());
  send("NTF_SHOW_PREPAPE_TIP", 8);
  wait(0.5f);
  shot("prepare_tip");
}

}  // namespace
