/*
 * Runs the login dialog, the two consent dialogs and the login prompts from opening to closing. A
 * test taps or types, then compares the recorded events, the stored login and consent flags and
 * whether the dialog still runs. The suites share one fixture under several names, whose open
 * waits half a second for the fade. Dialogs are held by reference where a test asks about them
 * after they may have closed.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Settings.h"
#include "features/account/consent/PolicyDialogs.h"
#include "features/account/login/LoginDialog.h"
#include "features/account/login/LoginFeedBackDialog.h"
#include "models/session/LocalStorageModel.h"

namespace {

// Dialogs fade in before they can be read.
struct LoginDialogTest : ViewFixture {
  template <class T>
  T* open(T* dialog) {
    show(dialog);
    wait(0.5f);
    return dialog;
  }
};

// Every refusal carries the same text, so a difference in the dialog's behaviour comes from the
// code alone.
void refuse(int code) {
  EventWrapper::dispatchEvent("NTF_LOGIN_FAILED", ValueMap{{"code", code}, {"message", "账号或密码错误"}});
}

TEST_F(LoginDialogTest, RepeatedWrongPasswordsOfferHelpAndOtherRefusalsClose) {
  const RefPtr<LoginDialog> dialog = open(LoginDialog::create("lihua88", "secret"));
  EXPECT_TRUE(app->localStorageModel->getShowLogin());
  tap("登 录");
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN")["username"].asString(), "lihua88");
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN")["password"].asString(), "secret");

  // Codes 1043 and 1041 add to the same count: two of them bring no help yet, the third does.
  refuse(1043);
  refuse(1041);
  EXPECT_FALSE(sees("账号密码多次输入错误，您可能需要以下操作"));
  refuse(1043);
  EXPECT_TRUE(shows("联系游戏客服"));
  tap("联系游戏客服");
  EXPECT_EQ(recorder.last("NTF_SHOW_MORE_MENU_RESULT").asInt(), 7);
  tap(Vec2(10, 10));  // Outside the panel: it goes, the dialog stays.
  EXPECT_FALSE(sees("联系游戏客服"));
  EXPECT_TRUE(shows("通行证登录"));

  // This code closes the dialog at once, and closing it also clears the flag that opening it set.
  refuse(1042);
  EXPECT_FALSE(dialog->isRunning());
  EXPECT_FALSE(app->localStorageModel->getShowLogin());
}

TEST_F(LoginDialogTest, ThePasswordShownInClearIsTheOneTyped) {
  open(LoginDialog::create("", ""));
  tap("密码");
  type("abc123");
  // The icon switches between clear and hidden text. The password sent at the end must still be
  // the typed one after both switches.
  tap("login/icon_show.png");
  EXPECT_TRUE(shows("abc123"));
  tap("login/icon_hide.png");
  EXPECT_FALSE(sees("abc123"));
  tap("登 录");
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN")["password"].asString(), "abc123");

  press(engine::Key::Back);  // What is typed is not lost by the back key.
  EXPECT_TRUE(shows("通行证登录"));
  tap("button/btn_x.png");
  EXPECT_TRUE(recorder.saw("SHOW_DIALOG_CLOSE"));
}

using PolicyDialogTest = LoginDialogTest;

TEST_F(PolicyDialogTest, OnlyAnAnswerEndsTheConsent) {
  const RefPtr<Node> first = open(PolicyDialog::create());
  tap("沐禾游戏用户服务协议");
  EXPECT_EQ(recorder.last("NTF_SHOW_WEBVIEW")["url"].asString(), settings::CONTRACT_LINK());
  // The back key and a tap outside are no answer, so the dialog stays and nothing is decided.
  press(engine::Key::Back);
  tap(Vec2(10, 10));
  EXPECT_TRUE(first->isRunning());
  tap("拒 绝");
  EXPECT_FALSE(app->localStorageModel->getCheckPolicy());
  EXPECT_TRUE(recorder.saw("NTF_SELECTLOGIN_PANEL"));
  EXPECT_FALSE(first->isRunning());

  // The refusal above left the flag false, so the true found after the tap is the work of this
  // dialog's button.
  const RefPtr<Node> update = open(PolicyUpdateDialog::create());
  tap("同意并继续");
  EXPECT_TRUE(app->localStorageModel->getCheckPolicy());
  EXPECT_TRUE(recorder.saw("EVT_AUTO_CHECK_POLICY"));
  EXPECT_FALSE(update->isRunning());

  // Its cross refuses the new texts.
  recorder.clear();
  open(PolicyUpdateDialog::create());
  tap("button/btn_x.png");
  EXPECT_FALSE(app->localStorageModel->getCheckPolicy());
  EXPECT_TRUE(recorder.saw("NTF_SELECTLOGIN_PANEL"));
}

using LoginFeedBackDialogTest = LoginDialogTest;

TEST_F(LoginFeedBackDialogTest, EachPromptHasItsButtonsAndWhereTheyLead) {
  struct Case {
    int index;
    const char* title;
    const char* left;  // Null for no such button.
    const char* right;
    const char* leftEvent;
    const char* rightEvent;
  };
  const Case cases[] = {
      {0, "没有登录", "暂时不", "登录", nullptr, "EVT_AUTO_LOGIN"},
      {1, "登录失败", "取消", "再试一次", nullptr, "EVT_AUTO_LOGIN"},
      {2, "温馨提示", nullptr, "重新登录", nullptr, "EVT_AUTO_LOGIN"},
      {3, "提醒", "确认", "返回", "NTF_SELECTLOGIN_PANEL", "NTF_SHOW_SET"},
      {4, "温馨提示", nullptr, "升级", nullptr, "NTF_LOGIN_RELATED_DIALOG"},
  };
  for (const auto& [index, title, left, right, leftEvent, rightEvent] : cases) {
    SCOPED_TRACE(index);
    // Each button closes its dialog, so each one gets a fresh dialog. A missing left button is
    // skipped, while its absence is checked during the turn for the right one.
    for (const char* button : {left, right}) {
      if (!button) continue;
      recorder.clear();
      const RefPtr<Node> dialog = open(LoginFeedBackDialog::create(index));
      EXPECT_TRUE(shows(title));
      // These are all the left labels in the table, so one line covers both cases: a left button
      // must show exactly when the row names one.
      EXPECT_EQ(sees("暂时不") || sees("取消") || sees("确认"), left != nullptr);
      tap(button);
      // Compares pointers, not texts; button is a copy of one of the two, so this tells which side
      // was tapped.
      const char* event = button == left ? leftEvent : rightEvent;
      EXPECT_EQ(recorder.names(), event ? std::vector<std::string>{event} : std::vector<std::string>{});
      EXPECT_FALSE(dialog->isRunning());
    }
  }
}

TEST_F(LoginFeedBackDialogTest, AnUnknownPromptIsAnEmptyBoxThatStillCloses) {
  // The table above ends at index 4, so 5 stands for an index without a prompt.
  const RefPtr<Node> dialog = open(LoginFeedBackDialog::create(5));
  EXPECT_FALSE(sees("确认"));
  press(engine::Key::Back);
  EXPECT_TRUE(recorder.saw("SHOW_DIALOG_CLOSE"));
  EXPECT_FALSE(dialog->isRunning());
}

TEST_F(LoginFeedBackDialogTest, AShorterSecondLineStartsWhereTheFirstDoes) {
  open(LoginFeedBackDialog::create(LoginFeedBackDialog::Disconnected));
  const Rect first = find("您长时间离开游戏已断开连接，建议您退")->worldBounds();
  const Rect second = find("出后再次登录。")->worldBounds();
  // The first line is centred on the window, and the shorter second one takes over its left edge
  // instead of being centred by itself.
  EXPECT_NEAR(first.left(), second.left(), 0.5f);
  EXPECT_GT(first.bottom(), second.top());
  EXPECT_NEAR(first.center().x, win::center().x, 1);
}

}  // namespace
