// The timed props beside a table's menu: what their buttons say and when they count down.
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "models/user/PropsDataModel.h"
#include "table/online/menu/AmuletDoublePropButton.h"

namespace {

using Props = AmuletDoublePropButton;
constexpr int Timed = 2;

class TimedProps : public TableFixture {
 protected:
  // The list goes to the model whole, so an empty one stands for a player who holds neither prop.
  static void hold(std::vector<tagQVPROPINFO> props) { app->propsDataModel->setIntExpInfo(props); }
  static const char* lacking() { return profile::isBetEnabled() ? "获取" : "无计时"; }
};

// Seconds go unsaid from a minute up, so 3599, which is 59 minutes and 59 seconds, reads 59分. A
// zero part is dropped, so 3600 is 1时, but zero itself still reads 0秒.
TEST_F(TimedProps, TheTimeLeftIsToldInItsLargestUnits) {
  const std::pair<uint32_t, const char*> cases[] = {{3600, "1时"},    {3599, "59分"}, {59, "59秒"}, {3660, "1时1分"},
                                                    {7260, "2时1分"}, {60, "1分"},    {0, "0秒"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Props::timeText(seconds), text) << seconds;
}

TEST_F(TimedProps, NeitherPropHeldOffersBothAndCountsNothing) {
  hold({});
  show(Props::create());
  wait(2.5f);
  EXPECT_TRUE(shows(lacking()));
  EXPECT_TRUE(shows("icon/icon_amulet.png"));
  EXPECT_TRUE(shows("icon/icon_double.png"));
}

TEST_F(TimedProps, ARunningPropCountsDownOnceASecond) {
  // 3690 is 1 hour, 1 minute and 30 seconds, so the tick or two in 1.5 seconds leave it above 3660
  // and the text as it was.
  hold({{.id = Props::Amulet, .num = 1, .type = Timed, .time_left = 3690}});
  show(Props::create());
  EXPECT_TRUE(shows("1时1分"));
  wait(1.5f);
  EXPECT_TRUE(shows("1时1分"));
  // The button already on show takes up the new time. Two ticks fit into 2.2 seconds, and 61 less
  // 2 is 59.
  hold({{.id = Props::Amulet, .num = 1, .type = Timed, .time_left = 61}});
  wait(2.2f);
  EXPECT_TRUE(shows("59秒"));
  EXPECT_TRUE(shows(lacking()));
}

// A paused prop stops the count-down of both buttons until the props change again.
TEST_F(TimedProps, APausedPropStopsTheCountDown) {
  // Only the double card is paused, yet the amulet stands still too: 20 seconds off its 70 would
  // leave 50 and read 50秒.
  hold({{.id = Props::DoubleScoreCard, .num = 1, .type = Timed, .time_left = 500, .status = true},
        {.id = Props::Amulet, .num = 1, .type = Timed, .time_left = 70}});
  show(Props::create());
  wait(0.1f);
  EXPECT_TRUE(shows("暂停中"));
  EXPECT_TRUE(shows("1分"));
  wait(20);
  EXPECT_TRUE(shows("1分"));
}

TEST_F(TimedProps, AButtonThatCannotBeGotIsDisabledAndTheOtherTellsWhereToWinIt) {
  hold({});
  show(Props::create());
  const Node* text = find(lacking());
  ASSERT_NE(text, nullptr);
  const auto* button = dynamic_cast<const MenuItem*>(text->parent());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->isEnabled(), profile::isBetEnabled());
  tap("icon/icon_double.png");
  // With bets off, the tap must ask for no dialog.
  if (profile::isBetEnabled()) {
    EXPECT_EQ(recorder.last("EVT_USE_PROP_DIALOG")["propid"].asInt(), Props::DoubleScoreCard);
  } else {
    EXPECT_FALSE(recorder.saw("EVT_USE_PROP_DIALOG"));
  }
}

}  // namespace
