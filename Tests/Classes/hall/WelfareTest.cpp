#include <gtest/gtest.h>

#include "hall/welfare/MoreWelfare.h"
#include "hall/welfare/SecretButton.h"

TEST(Welfare, HeavierButtonsComeFirstAndEqualOnesKeepTheirOrder) {
  using W = MoreWelfare;
  const std::vector<W::Button> sorted = W::sortedByWeight({{W::Question, 100},
                                                           {W::Exchange, 100},
                                                           {W::SecretTask, 50},
                                                           {W::SecretTask + 1, 150},
                                                           {W::Experience, 2147483647}});
  std::vector<int> types;
  for (const W::Button& button : sorted) types.push_back(button.type);
  EXPECT_EQ(types, (std::vector<int>{W::Experience, W::SecretTask + 1, W::Question, W::Exchange, W::SecretTask}));
}

// Five to a row; the box is as wide as its buttons until a second row is needed.
TEST(Welfare, TheHallPanelGrowsByRowsOfFive) {
  EXPECT_EQ(MoreWelfare::hallBoxSize(2), (engine::Size{240, 130}));
  EXPECT_EQ(MoreWelfare::hallBoxSize(5), (engine::Size{600, 130}));
  EXPECT_EQ(MoreWelfare::hallBoxSize(6), (engine::Size{600, 260}));
  EXPECT_EQ(MoreWelfare::hallSlot(0), (engine::Vec2{60, 20}));
  EXPECT_EQ(MoreWelfare::hallSlot(5), (engine::Vec2{60, 145}));
}

TEST(Welfare, ASecretTaskCountsStartedDaysAndHoursWhole) {
  EXPECT_EQ(SecretButton::countdownText(86400 + 3600 + 1), "2天");
  EXPECT_EQ(SecretButton::countdownText(86400), "1天");
  EXPECT_EQ(SecretButton::countdownText(3600 + 1), "2小时");
  EXPECT_EQ(SecretButton::countdownText(59), "00:59");
  EXPECT_EQ(SecretButton::countdownText(3599), "59:59");
}
