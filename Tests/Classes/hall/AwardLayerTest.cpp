#include <gtest/gtest.h>

#include "Tests/support/ViewFixture.h"
#include "hall/AwardLayer.h"

namespace {

using AwardBanner = ViewFixture;

void award(const std::string& text) { EventWrapper::dispatchEvent("EVT_SHOW_AWARD_ACTION", text); }

}  // namespace

TEST_F(AwardBanner, ShowsEachTextInTurn) {
  show(AwardLayer::create());
  step();
  award("第一条奖励");
  award("第二条奖励");
  wait(1);
  EXPECT_TRUE(shows("第一条奖励"));
  wait(3);
  EXPECT_TRUE(shows("第二条奖励"));
  wait(4);
  EXPECT_FALSE(shows("第二条奖励"));
}

// The hall is replaced when a login finishes, and answers that come meanwhile are thanked for by the new one.
TEST_F(AwardBanner, PassesWhatItHadNotFinishedShowingToTheNextBanner) {
  AwardLayer* leaving = AwardLayer::create();
  show(leaving);
  step();
  award("您的充值已经到账，感谢购买。");
  award("恭喜获得首充额外奖励。");
  leaving->removeFromParent();
  step();
  EXPECT_FALSE(shows("您的充值已经到账，感谢购买。"));

  show(AwardLayer::create());
  wait(1);
  EXPECT_TRUE(shows("您的充值已经到账，感谢购买。"));
  wait(3);
  EXPECT_TRUE(shows("恭喜获得首充额外奖励。"));
  wait(4);
  EXPECT_FALSE(shows("恭喜获得首充额外奖励。"));
}
