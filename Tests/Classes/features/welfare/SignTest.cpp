#include <gmock/gmock.h>

#include <climits>

#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/welfare/sign/SignDialog.h"
#include "models/rewards/SignModel.h"
#include "models/user/MemberModel.h"

namespace {

std::string joined(const std::vector<SIGNLABELDEF>& pieces) {
  std::string text;
  for (const SIGNLABELDEF& piece : pieces) text += piece.text;
  return text;
}

TEST(SignCalendar, ASixthWeekSharesTheFirstLine) {
  // A month of 31 days that begins on a Saturday.
  EXPECT_EQ(SignDialog::cellOf(6, 1), std::make_pair(6, 1));
  EXPECT_EQ(SignDialog::cellOf(6, 2), std::make_pair(0, 2));
  EXPECT_EQ(SignDialog::cellOf(6, 30), std::make_pair(0, 1));
  EXPECT_EQ(SignDialog::cellOf(6, 31), std::make_pair(1, 1));
}

TEST(SignCalendar, TheNextBoxIsMarkedWhereSigningOnEveryDayWouldReachIt) {
  using Mark = std::optional<std::pair<int, int>>;
  const struct {
    int last, streak, days, given;
    Mark mark;
  } cases[] = {
      {12, 3, 30, 0, Mark{{1, 14}}},
      {12, 12, 31, 2, Mark{{3, 15}}},
      {25, 20, 31, 3, std::nullopt},  // The streak began on the 6th: no month box.
      {20, 20, 31, 3, Mark{{4, 31}}},
      {12, 0, 31, 0, std::nullopt},
      {28, 2, 30, 0, std::nullopt},  // Box 1 would fall after the month; the month box needs a streak from the 1st.
      {5, 5, 31, 4, std::nullopt},
      // Days that a spoilt answer may bring.
      {INT_MIN, 1, 30, 0, Mark{{4, 30}}},
      {INT_MIN, 14, 30, 0, Mark{{4, 30}}},
      {INT_MAX, 1, 30, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignDialog::nextBox(c.last, c.streak, c.days, c.given), c.mark) << c.last << " " << c.streak;
  }
}

TEST(SignCalendar, TheProgressFillsToEachBoxMark) {
  const struct {
    int days;
    float length;
    int marks;
  } cases[] = {{4, 87, 0}, {5, 106, 1}, {9, 261, 1}, {10, 280, 2}, {15, 454, 3}, {31, 699, 4}};
  for (const auto& c : cases) {
    const auto [length, marks] = SignDialog::progressOf(c.days, 31);
    EXPECT_FLOAT_EQ(length, c.length) << c.days;
    EXPECT_EQ(marks, c.marks) << c.days;
  }
}

TEST(SignCalendar, TheReSignBoardSaysWhatMayBeReSigned) {
  EXPECT_EQ(joined(SignDialog::resignLine(2, 1).first), "漏签2天/可补签1天");
  EXPECT_TRUE(SignDialog::resignLine(2, 1).second);
  EXPECT_EQ(joined(SignDialog::resignLine(2, 2).first), "目前有2天漏签");
  EXPECT_FALSE(SignDialog::resignLine(0, 3).second) << "nothing missed";
  EXPECT_FALSE(SignDialog::resignLine(2, 0).second) << "no allowance left";
}

TEST(SignCalendar, DaysBeforeTheAccountAreNotMissed) {
  EXPECT_EQ(SignDialog::missedDays(10, 1, {1, 2, 3, 4, 5, 6, 9, 10}), 2);
  EXPECT_EQ(SignDialog::missedDays(10, 1, {1, 2, 3, 4, 5, 6, 9}), 2) << "today is not missed before it is signed";
  EXPECT_EQ(SignDialog::missedDays(30, 30, {30}), 0) << "an account made today";
  EXPECT_EQ(SignDialog::missedDays(30, 28, {30}), 2);
  EXPECT_EQ(SignDialog::missedDays(5, 0, {}), 4) << "a first day out of range counts from the 1st";
  EXPECT_EQ(SignDialog::missedDays(5, 99, {}), 0);
}

using SignBoardTest = ViewFixture;

// What a member would get each day, the day's prize and the best level's bonus, stops at the largest count.
TEST_F(SignBoardTest, TheMembersDailyBestStopsAtTheLargestCount) {
  QVMEMBERCONFIGINFO config;
  config.giftbags[1] = {};
  config.privileges[1] = {{.privilegeid = 3, .money = 4000}};
  app->memberModel->setMemberConfigInfo(config);
  QVSIGNINFO info;
  info.moneylist = {{.step = 0, .money = INT64_MAX}};
  app->signModel->setSignDataInfo(info);
  show(SignDialog::create());
  wait(1);
  EXPECT_TRUE(shows("9223372036854775807"));
}

// The member-day tag stands between the month's title and the weekdays' strip, clear of the run of days signed,
// whose figure takes one digit or two, at every shape of window.
struct SignTagTest : ViewFixture, testing::WithParamInterface<engine::Size> {
  SignTagTest() : ViewFixture(GetParam()) {}
};

TEST_P(SignTagTest, TheMemberDayTagStandsClearOfTheRunAndTheStrip) {
  for (const int days : {1, 28}) {
    QVSIGNINFO info;
    info.signdays = days;
    info.time = "2024-06-28 10:00:00";
    app->signModel->setSignDataInfo(info);
    engine::Node* dialog = show(SignDialog::create());
    wait(1);
    engine::Node* tag = find("member/icon_member_day.png");
    engine::Node* run = find("连续签到");
    engine::Node* strip = find("sign/s_rect2.png");
    ASSERT_TRUE(tag && run && strip);
    const engine::Rect box = tag->worldBounds();
    const float unit = box.size.width / tag->size().width;
    EXPECT_LE(box.right() + 4 * unit, run->parent()->worldBounds().left()) << days << " days";
    EXPECT_GE(box.bottom(), strip->worldBounds().top()) << days << " days";
    dialog->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SignTagTest,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
