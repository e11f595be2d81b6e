/*
 * Tests the list of remembered accounts: tapping a row logs in, dragging it left uncovers its
 * delete button, and deleting closes the gap. The fixture stores three accounts before it creates
 * the dialog, and each test then works on rows found by their account text. Distances are given in
 * the row's own units and converted to window points, so the drag thresholds hold at any window
 * scale.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/account/switch/SwitchAccountDialog.h"
#include "models/session/LocalStorageModel.h"

namespace {

struct SwitchAccountTest : ViewFixture {
  // Accounts must be saved before the dialog is created. The last one saved, sun03, stands on top
  // and zhao01 at the bottom.
  SwitchAccountTest() {
    uint64_t userId = 100;
    for (const char* name : {"zhao01", "qian02", "sun03"}) {
      app->localStorageModel->saveRecordAccountInfo(
          {.name = name, .password = "pw" + std::string(name), .nick = name, .userid = ++userId});
    }
    show(SwitchAccountDialog::create());
    wait(0.5f);
  }

  // The row of an account: where it stands, and how many window points a unit of it is.
  const Node* row(const std::string& account) const { return find("账号：" + account)->parent()->parent(); }
  // A row is 640 units wide. If it covers 960 window points, a unit is 1.5 points and a swipe of
  // 80 units drags 120.
  float unit(const std::string& account) const { return row(account)->worldBounds().size.width / 640; }
  Vec2 middleOf(const std::string& account) const { return row(account)->worldBounds().center(); }

  // Drags a row to the left by so many units of its own, and lets it settle.
  void swipe(const std::string& account, float units) {
    const Vec2 from = middleOf(account);
    drag(from, from - Vec2(units * unit(account), 0));
    wait(0.5f);
  }
  // An open row has its content shifted left, so the text's parent stands below x = -99.
  bool isOpen(const std::string& account) const { return find("账号：" + account)->parent()->x() < -99; }
};

TEST_F(SwitchAccountTest, ATapLogsInWithThatAccount) {
  tap("账号：qian02");
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN")["username"].asString(), "qian02");
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN")["password"].asString(), "pwqian02");
}

TEST_F(SwitchAccountTest, ADragOpensTheRowOnlyPastFortyAndNeverAlsoLogsIn) {
  swipe("sun03", 30);
  EXPECT_FALSE(isOpen("sun03"));
  // Drops whatever the 30-unit drag recorded, so that the login check below judges the 45-unit
  // drag alone.
  recorder.clear();
  swipe("sun03", 45);  // Short enough to pass for a tap.
  EXPECT_TRUE(isOpen("sun03"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_LOGIN"));
  // Negative units turn the subtraction in swipe() around and drag to the right.
  swipe("zhao01", -40);  // To the right: nothing moves.
  EXPECT_FALSE(isOpen("zhao01"));
}

TEST_F(SwitchAccountTest, WhileARowIsOpenATouchOnlyShutsIt) {
  swipe("sun03", 80);
  ASSERT_TRUE(isOpen("sun03"));
  recorder.clear();
  // This tap is spent on shutting sun03, even though it lands on another row; the same tap
  // repeated below logs in.
  tap("账号：zhao01");
  wait(0.5f);
  EXPECT_FALSE(isOpen("sun03"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_LOGIN"));
  tap("账号：zhao01");
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN")["username"].asString(), "zhao01");
}

TEST_F(SwitchAccountTest, DeletingARowForgetsItAndClosesTheGap) {
  // The places are noted before the deletion, as the rows move afterwards: zhao01 must rise to the
  // middle one while sun03 keeps the top.
  const float lowest = middleOf("zhao01").y;
  const float middle = middleOf("qian02").y;
  const float top = middleOf("sun03").y;
  swipe("qian02", 80);
  tap("删除");
  wait(1);
  EXPECT_FALSE(sees("账号：qian02"));
  EXPECT_NEAR(middleOf("zhao01").y, middle, 1);
  EXPECT_NEAR(middleOf("sun03").y, top, 1);
  EXPECT_LT(lowest, middle);
  EXPECT_EQ(app->localStorageModel->getRecordAccountInfo().size(), 2);

  // Deleting the remaining two brings up the empty state, where the swipe hint gives way to the
  // notice.
  for (const char* account : {"sun03", "zhao01"}) {
    swipe(account, 80);
    tap("删除");
    wait(1);
  }
  EXPECT_TRUE(shows("该设备没有可切换的账号，请登录其它账号！"));
  EXPECT_FALSE(sees("向左滑动可删除账号！"));
  tap("其他账号登录");
  EXPECT_EQ(recorder.last("NTF_LOGIN_RELATED_DIALOG").asInt(), 1);
}

}  // namespace
