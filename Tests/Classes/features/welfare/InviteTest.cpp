/*
 * Checks how the invite pages turn counts into pictures and bars, then plays through collecting,
 * sharing and entering a code. The pages read the invite model, so a test sets it before showing
 * them, and after a change dispatches the finishing event that makes the page read it again.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/welfare/invite/InviteLayer.h"
#include "models/rewards/InviteModel.h"

namespace {

using InviteTest = ViewFixture;

TEST_F(InviteTest, ARedPacketCountAboveNothingIsShownAndAnyOtherReadsCollected) {
  EXPECT_EQ(InviteLayer::redPacketLook(3),
            std::make_pair(std::string("txt/txt_can_receive_redbag.png"), std::string("3")));
  EXPECT_EQ(InviteLayer::redPacketLook(0).first, "txt/txt_received_redbag.png");
  // A negative count looks exactly like 0: the collected picture and no number.
  EXPECT_EQ(InviteLayer::redPacketLook(-2), InviteLayer::redPacketLook(0));
  EXPECT_TRUE(InviteLayer::redPacketLook(-2).second.empty());
}

TEST_F(InviteTest, AFriendsBarFollowsHisWins) {
  // The arguments are wins, wins needed, full length and least length. 3 of 5 gives 3/5 × 175 =
  // 105; 1 of 5 would be 35 and is raised to 40; 9 of 5 stops at 175. No wins means no bar at all,
  // and a need of 0 is answered without dividing.
  EXPECT_FLOAT_EQ(InviteItem::barLength(3, 5, 175, 40), 105);
  EXPECT_FLOAT_EQ(InviteItem::barLength(1, 5, 175, 40), 40) << "never shorter than the bar picture";
  EXPECT_FLOAT_EQ(InviteItem::barLength(9, 5, 175, 40), 175);
  EXPECT_FLOAT_EQ(InviteItem::barLength(0, 5, 175, 40), 0);
  EXPECT_FLOAT_EQ(InviteItem::barLength(2, 0, 175, 40), 175);
  EXPECT_FLOAT_EQ(InviteItem::barLength(0, 0, 175, 40), 0);
}

TEST_F(InviteTest, CollectingTurnsTheButtonAndNoPacketLeadsToTheShareCard) {
  app->inviteModel->setInviteStatus(1);
  app->inviteModel->setInviteList({{.userid = 100002, .games = 3, .totalgames = 5, .nick = "好友"}});
  app->inviteModel->setRedPackets(3);
  app->inviteModel->setVerifyStatus(2);
  // Held by a reference because the last tap takes the panel off the scene and its parent is read
  // after that.
  const RefPtr<InviteLayer> panel = show(build<InviteLayer>());
  wait(0.5F);
  EXPECT_TRUE(shows("3/5"));
  EXPECT_FALSE(shows("button/btn_input_code.png")) << "a code was entered already";
  tap("txt/txt_can_receive_redbag.png");
  EXPECT_TRUE(recorder.saw("EVT_INVITE_REWARD"));
  // The model changes first: the event makes the panel draw the count it finds there.
  app->inviteModel->setRedPackets(0);
  EventWrapper::dispatchEvent("EVT_INVITE_REWARD_FINISH");
  EXPECT_TRUE(shows("txt/txt_received_redbag.png"));
  // The same button no longer collects; it now asks for the invitation totals and the panel closes
  // itself.
  tap("txt/txt_received_redbag.png");
  EXPECT_TRUE(recorder.saw("EVT_INVITED_CUMULATE"));
  EXPECT_EQ(panel->parent(), nullptr);
}

// The share card's portrait lies inside its ring, with no square corners beyond it.
TEST_F(InviteTest, TheShareCardsPortraitIsRound) {
  show(build<InviteShareLayer>());
  step();
  EXPECT_TRUE(facesAreRound());
}

// With this verify status the claim goes out under its own event, and the one that carries a code
// must stay unsent.
TEST_F(InviteTest, ALoyalPlayerClaimsWithoutACode) {
  app->inviteModel->setInviteStatus(0);
  app->inviteModel->setVerifyStatus(4);
  show(InviteInputLayer::create());
  wait(0.5F);
  EXPECT_TRUE(shows("你是忠实玩家，\n不用输入红包口令，直接获得奖励！"));
  tap("领取奖励");
  EXPECT_TRUE(recorder.saw("EVT_BE_INVITED_REWARD"));
  EXPECT_FALSE(recorder.saw("EVT_BE_INVITED_REWARD_CODE"));
}

// An empty code is refused by a tip, which a code sent then takes away: its answer brings its own notice.
TEST_F(InviteTest, ACodeSentClearsTheTipThatRefusedAnEmptyOne) {
  app->inviteModel->setVerifyStatus(0);
  show(InviteInputLayer::create());
  wait(0.5F);
  EXPECT_TRUE(shows("填写好友的红包口令，领取你的红包奖励"));
  tap("领取奖励");
  EXPECT_TRUE(shows("红包口令不能为空哦"));
  EXPECT_FALSE(recorder.saw("EVT_BE_INVITED_REWARD_CODE"));
  // Tapping the hint puts the field in focus, so that the typed text goes into it.
  tap("请输入对方分享给你的红包口令");
  type("100002");
  tap("领取奖励");
  EXPECT_TRUE(recorder.saw("EVT_BE_INVITED_REWARD_CODE"));
  EXPECT_FALSE(shows("红包口令不能为空哦"));
}

}  // namespace
