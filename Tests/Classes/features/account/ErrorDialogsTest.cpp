/*
 * Checks which texts and buttons the two account error dialogs offer for a given error, link and
 * account level, and which event a button sends. Each case sets the account level before the
 * dialog is made, then reads the screen and the recorder. Closing is tested as well, including the
 * attempts that must leave a dialog open.
 */
#include "Tests/support/ViewFixture.h"
#include "config/Settings.h"
#include "features/account/errors/CommonErrorDialog.h"
#include "features/account/errors/FrozenErrorDialog.h"

namespace {

using ErrorDialogsTest = ViewFixture;

TEST_F(ErrorDialogsTest, EachCommonErrorHasItsButtons) {
  struct Case {
    int code;
    const char* link;
    const char* accountLevel;
    std::vector<std::string> buttons;
    const char* press;
    const char* event;  // Null for none.
  };
  // Account level 1 takes away the switch to another account, and an empty link takes away the
  // details. For code -100 with neither, a single confirm button is left.
  const Case cases[] = {
      {-3, "", "0", {"确定"}, "确定", nullptr},
      {-101, "", "0", {"切换账号", "重新登录"}, "重新登录", "EVT_AUTO_LOGIN"},
      {-101, "", "1", {"重新登录"}, "重新登录", "EVT_AUTO_LOGIN"},
      {-10, "", "0", {"我知道了", "检查网络"}, "我知道了", nullptr},
      {-100, "https://example.com/frozen", "0", {"切换账号", "查看详情"}, "切换账号", "NTF_SELECTLOGIN_PANEL"},
      {-100, "", "1", {"确定"}, "确定", nullptr},
  };
  const std::vector<std::string> all{"确定", "切换账号", "重新登录", "我知道了", "检查网络", "查看详情"};
  for (const auto& [code, link, level, buttons, press, event] : cases) {
    SCOPED_TRACE(testing::Message() << code << " " << link << " account level " << level);
    settings::set("account_level", level);
    CommonErrorDialog::showFor(code, "出错了", link);
    EXPECT_TRUE(shows("出错了"));
    // Goes through every known label, so a button too many fails just as a missing one does.
    for (const std::string& button : all) EXPECT_EQ(sees(button), std::ranges::count(buttons, button) == 1) << button;
    // A lone button must stand in the middle of the window, within one unit.
    if (buttons.size() == 1) EXPECT_NEAR(find(buttons[0])->worldBounds().center().x, win::center().x, 1);
    recorder.clear();
    tap(press);
    EXPECT_EQ(recorder.names(), event ? std::vector<std::string>{event} : std::vector<std::string>{});
    EXPECT_FALSE(sees("出错了"));
  }
}

TEST_F(ErrorDialogsTest, TheCommonErrorDialogIsNeverShownTwice) {
  CommonErrorDialog::showFor(-101, "第一条", "");
  // The second call replaces the first dialog with its text and buttons; it is neither dropped nor
  // stacked on top.
  CommonErrorDialog::showFor(-3, "第二条", "");
  EXPECT_FALSE(sees("第一条"));
  EXPECT_FALSE(sees("重新登录"));
  EXPECT_TRUE(shows("第二条"));
  press(engine::Key::Back);
  EXPECT_FALSE(sees("第二条"));
}

TEST_F(ErrorDialogsTest, TheFrozenAccountDialogShowsOnlyTheReasonsGiven) {
  settings::set("account_level", "0");
  // The four empty strings leave out the reason, the result and the details button. The reference
  // keeps the node valid for the checks after it closes.
  const RefPtr<Node> bare = show(FrozenErrorDialog::create({"您的账号已被冻结。", "100001", "", "", "", ""}));
  wait(0.5f);
  EXPECT_TRUE(shows("沐禾号　：100001"));
  EXPECT_FALSE(sees("冻结原因："));
  EXPECT_FALSE(sees("处理结果："));
  EXPECT_FALSE(sees("查看详情"));
  EXPECT_NEAR(find("切换账号")->worldBounds().center().x, win::center().x, 1);
  // Neither the back key nor a tap beside the panel may close this dialog; a button has to be
  // chosen.
  press(engine::Key::Back);
  tap(Vec2(10, 10));
  EXPECT_TRUE(bare->isRunning());
  tap("切换账号");
  EXPECT_TRUE(recorder.saw("NTF_SELECTLOGIN_PANEL"));
  EXPECT_FALSE(bare->isRunning());

  show(FrozenErrorDialog::create(
      {"您的账号已被冻结。", "100001", "使用外挂", "永久冻结", "https://example.com/frozen", ""}));
  wait(0.5f);
  EXPECT_TRUE(shows("冻结原因："));
  EXPECT_TRUE(shows("永久冻结"));
  // The reason's row stands above the result's, and the two may overlap by less than one unit.
  EXPECT_GT(find("冻结原因：")->worldBounds().bottom(), find("处理结果：")->worldBounds().top() - 1);
  tap("查看详情");
  EXPECT_FALSE(sees("永久冻结"));
}

}  // namespace
