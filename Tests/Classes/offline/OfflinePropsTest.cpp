/*
 * Checks the page of props in its two forms, the choice before a hand and the player's own list,
 * and the text for their counts. A tap on an icon either changes the selection in the shared model
 * or opens a purchase, depending on whether any are left. The fixture clears the selection before
 * each test that shows the page, so what a test finds selected it has set itself.
 */
#include "Tests/Classes/offline/OfflineFixture.h"
#include "hall/CustomScene.h"
#include "offline/props/OfflinePropLayer.h"
#include "offline/props/OfflinePropSprite.h"

using namespace offlineprop;

namespace {

class OfflineProps : public OfflineFixture {
 protected:
  static std::string icon(int id) { return str_format("icon/offline/%d.png", id); }
};

TEST_F(OfflineProps, TheChoiceBeforeAHandLeavesOutWhatCannotBeChosen) {
  show(OfflinePropLayer::create(OfflinePropLayer::FromHall));
  step(2);
  shot("offline_props_choice");
  EXPECT_TRUE(shows("选择道具"));
  EXPECT_TRUE(shows("请在游戏前选择道具："));  // Four props: one row.
  // The id is added to the message because a failure inside the loop would not tell which icon is
  // absent.
  for (int id : {DoubleExperience, ExperienceGuard, GoodCards, CardCounter}) EXPECT_TRUE(shows(icon(id))) << id;
  EXPECT_FALSE(sees(icon(DeckSwitch)));       // Used during a hand only.
  EXPECT_FALSE(sees(icon(ContinueTribute)));  // No series of tributes to carry on.
}

TEST_F(OfflineProps, MyPropsListsAllSixInTwoRows) {
  show(OfflinePropLayer::createMyProps(OfflinePropLayer::FromHall));
  step(2);
  shot("offline_my_props");
  EXPECT_TRUE(shows("我的道具"));
  EXPECT_FALSE(sees("点击道具即可购买："));
  // The loop needs the ids to run without a gap from DoubleExperience to CardCounter.
  for (int id = DoubleExperience; id <= CardCounter; ++id) EXPECT_TRUE(shows(icon(id))) << id;
  // In this list a tap offers to buy, even for the deck switch, which the choice before a hand
  // leaves out.
  tap(icon(DeckSwitch));
  EXPECT_TRUE(shows("购买道具"));
}

TEST_F(OfflineProps, ATapSelectsAPropAndASecondTapLetsItGo) {
  show(OfflinePropLayer::create(OfflinePropLayer::FromHall));
  step(2);
  tap(icon(GoodCards));
  EXPECT_TRUE(model().isPropSelected(GoodCards));
  EXPECT_TRUE(sees("bg/bg_outline_green.png"));
  // The model and the green outline are checked together after each tap, since the two must agree.
  tap(icon(GoodCards));
  EXPECT_FALSE(model().isPropSelected(GoodCards));
  EXPECT_FALSE(sees("bg/bg_outline_green.png"));
}

TEST_F(OfflineProps, ThePageOpensWithTheSelectionThatTheModelHolds) {
  // Set before the page is created, so the outline can only come from the model; the first tap
  // then lets the prop go instead of selecting it.
  model().setPropSelected(DoubleExperience, true);
  show(OfflinePropLayer::create(OfflinePropLayer::FromHall));
  step(2);
  EXPECT_TRUE(sees("bg/bg_outline_green.png"));
  tap(icon(DoubleExperience));
  EXPECT_FALSE(model().isPropSelected(DoubleExperience));
}

TEST_F(OfflineProps, APropThatIsUsedUpOffersItsPurchaseAndAskedToLogInFirst) {
  startLogic();  // For the hall.
  // Removes the whole stock, whatever its size, to reach a count of zero.
  model().delProp(GoodCards, model().getProp(GoodCards).count);
  show(OfflinePropLayer::create(OfflinePropLayer::FromHall));
  step(2);
  EXPECT_TRUE(shows("点击购买"));
  tap(icon(GoodCards));
  EXPECT_FALSE(model().isPropSelected(GoodCards));
  ASSERT_TRUE(shows("购买道具"));
  shot("offline_prop_buy");
  tap("立即购买");
  // No purchase may be sent before the login; the player is pointed to the main hall instead.
  EXPECT_FALSE(recorder.saw("EVT_OFFLINE_BUY"));
  ASSERT_TRUE(shows("返回大厅登录"));

  tap("返回大厅登录");
  step(3);
  EXPECT_NE(dynamic_cast<CustomScene*>(scene()), nullptr);
  EXPECT_TRUE(recorder.saw("EVT_AUTO_LOGIN"));
}

TEST_F(OfflineProps, StartingFromTheTableBeginsTheNextHand) {
  show(OfflinePropLayer::create(OfflinePropLayer::FromTable));
  step(2);
  // Drops what opening the page recorded, because the next check compares the complete list of
  // events and their order.
  recorder.clear();
  tap("开始游戏");
  EXPECT_EQ(recorder.names(), (std::vector<std::string>{"NTF_OFFLINE_STARTOVER", "START_OVER"}));
  EXPECT_FALSE(sees("选择道具"));
}

TEST(OfflinePropCount, BigCountsAreWrittenInTenThousands) {
  // Up to 9999 the count is written in full. Above that it is divided by 10000: 15000 gives 1.5,
  // and 20000 gives 2 with no decimal.
  const std::pair<int, const char*> cases[] = {{0, "×0"}, {9999, "×9999"}, {15000, "×1.5万"}, {20000, "×2万"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(OfflinePropSprite::countText(count), text) << count;
}

}  // namespace
