/*
 * Runs the identity checks as plain functions, then drives the registration, guest upgrade and
 * real-name dialogs the way a player would, by the texts and pictures on screen. A test opens a
 * dialog through the fixture, taps and types, and reads the outcome from the recorded events, the
 * visible text, node bounds or whether the dialog still runs. Where a dialog waits for an answer
 * from elsewhere, the test dispatches that notification or opens the next dialog itself. The
 * recorder keeps its events until it is cleared, which matters to tests that loop over several
 * flows.
 */
#include "Tests/support/ViewFixture.h"
#include "config/Settings.h"
#include "features/account/realname/IdentityChecks.h"
#include "features/account/realname/RealNameBaseDialog.h"
#include "features/account/register/PassAccountDialog.h"
#include "ui/overlays/WaitingLayer.h"

namespace {

using identity::Problem;

TEST(IdentityChecksTest, TheFirstProblemOfANameOrANumberIsTold) {
  const struct {
    const char* name;
    Problem problem;
  } names[] = {
      {"", Problem::NameEmpty},         {"王 明", Problem::NameSpecial},
      {"王", Problem::NameShort},       {"王王王王王王王王王王王", Problem::NameLong},
      {"王A", Problem::NameNotChinese}, {"欧阳小明", Problem::None},
  };
  for (const auto& [name, problem] : names) EXPECT_EQ(identity::nameProblem(name), problem) << name;

  // The last digit is a check digit: the standard weights give the first seventeen digits of
  // 110101199003076632 a sum of 230, 230 mod 11 is 10, and remainder 10 calls for a final 2. The
  // same number ending in 3 is therefore IdWrong although its length and characters are fine. The
  // row with a space still has 18 characters, so it gets past the length and must be told as
  // IdSpecial. A lower-case x is accepted as check digit.
  const struct {
    const char* id;
    Problem problem;
  } ids[] = {
      {"", Problem::IdEmpty},
      {"11010119900307663", Problem::IdLength},
      {"11010119900307 632", Problem::IdSpecial},
      {"110101199003076633", Problem::IdWrong},
      {"110101199013076632", Problem::IdWrong},
      {"110101199003076632", Problem::None},
      {"11010120150307123x", Problem::None},
  };
  for (const auto& [id, problem] : ids) EXPECT_EQ(identity::idProblem(id), problem) << id;

  // The flag decides whether NameShort ends in an exclamation mark; NameEmpty keeps its mark even
  // when the flag is false.
  EXPECT_EQ(identity::messageOf(Problem::NameShort, true), "姓名不能少于2个汉字！");
  EXPECT_EQ(identity::messageOf(Problem::NameShort, false), "姓名不能少于2个汉字");
  EXPECT_EQ(identity::messageOf(Problem::NameEmpty, false), "真实姓名不能为空！");
}

struct RegisterDialogsTest : ViewFixture {
  template <class T>
  T* open(T* dialog) {
    show(dialog);
    wait(0.5f);
    return dialog;
  }
  // Fields are found by their placeholder texts, so call this on a freshly opened form. Typing
  // goes to the field tapped just before, which is why taps and input alternate.
  void fill(const char* mobile, const char* password, const char* code) {
    tap("请输入手机号");
    type(mobile);
    tap("6-16位字符，区分大小写");
    type(password);
    tap("请输入验证码");
    type(code);
  }
};

TEST_F(RegisterDialogsTest, NextAsksForTheTickAndThenSendsTheForm) {
  // The RefPtr keeps the dialog alive after it leaves the scene, so that isRunning() can still be
  // asked at the end.
  const RefPtr<RegisterDialog> dialog = open(RegisterDialog::create());
  fill("13812345678", "secret1", "123456");
  tap("下一步");
  // The second tap without the tick must not stack another prompt.
  tap("下一步");
  EXPECT_FALSE(recorder.saw("EVT_REGISTER_VERIFY"));
  EXPECT_EQ(find("请勾选") ? 1 : 0, 1);
  // First and last occurrence coincide when the text appears once. They would also coincide if it
  // were absent, which the check above rules out.
  EXPECT_EQ(dump().find("请勾选"), dump().rfind("请勾选")) << "one bubble, not two";

  tap("icon/icon_indulge_btn.png");
  tap("下一步");
  const Value form = recorder.last("EVT_REGISTER_VERIFY");
  EXPECT_EQ(form["telnum"].asString(), "13812345678");
  EXPECT_EQ(form["password"].asString(), "secret1");
  EXPECT_EQ(form["code"].asString(), "123456");
  // The test stands in for whatever answers EVT_REGISTER_VERIFY; on this notification the form
  // must leave the screen.
  EventWrapper::dispatchEvent("NTF_ACCOUNT_RELANAME_DIALOG", ValueMap{{"telnum", "13812345678"}, {"type", 1}});
  EXPECT_FALSE(dialog->isRunning());
}

// The prompt to tick the box stands inside the form, clear of its rows, and the countdown stays on its button.
TEST_F(RegisterDialogsTest, ThePromptAndTheCountdownStayInsideTheirFrames) {
  // Edges may touch. The y axis points up, so the top is the larger value.
  const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
           inner.top() <= outer.top();
  };
  for (const bool upgrade : {false, true}) {
    SCOPED_TRACE(upgrade);
    // The branches yield different pointer types; wrapping one in a RefPtr of the base class gives
    // the conditional a common type.
    const RefPtr<PassAccountDialog> dialog =
        upgrade ? RefPtr<PassAccountDialog>(open(UpgradeDialog::create())) : open(RegisterDialog::create());
    fill("13812345678", "secret1", "123456");
    tap("获取验证码");
    // Nothing answers the code request here, so the waiting layer is taken down by hand before the
    // form is tapped again.
    WaitingLayer::sharedInstance()->hide();
    tap("下一步");
    // Just over one second, so that the countdown has reached the 59s looked up below.
    wait(1.1f);
    const engine::Node* hint = find("请勾选");
    ASSERT_TRUE(hint);
    // The text node is found first; its parent is the bubble, whose frame is what must fit.
    const engine::Rect bubble = hint->parent()->worldBounds();
    EXPECT_TRUE(inside(bubble, find("bg/dg_bg.png")->worldBounds()));
    EXPECT_FALSE(bubble.intersects(find("*验证码：")->worldBounds()));
    EXPECT_FALSE(bubble.intersects(find("icon/icon_indulge_btn.png")->worldBounds()));
    EXPECT_TRUE(inside(find("重新获取(59s)")->worldBounds(), find("button/btn_blue.png")->worldBounds()));
    // The old form has to be gone before the next round, or the lookups by text could hit its
    // nodes.
    dialog->removeFromParent();
    wait(0.1f);
  }
}

// Both forms ask the same agreement in the same words and places, and each title opens its own page.
TEST_F(RegisterDialogsTest, BothFormsShowOneAgreementLine) {
  const char* const pieces[] = {"我已阅读并同意", "沐禾游戏用户服务协议", "和", "沐禾游戏隐私保护指引"};
  std::vector<engine::Rect> boxes[2];
  for (const bool upgrade : {false, true}) {
    SCOPED_TRACE(upgrade);
    const RefPtr<PassAccountDialog> dialog =
        upgrade ? RefPtr<PassAccountDialog>(open(UpgradeDialog::create())) : open(RegisterDialog::create());
    const engine::Rect frame = find("bg/dg_bg.png")->worldBounds();
    for (const char* piece : pieces) {
      const engine::Node* node = find(piece);
      ASSERT_TRUE(node) << piece;
      const engine::Rect box = node->worldBounds();
      EXPECT_LE(box.right(), frame.right()) << piece;
      // The bool serves as index: 0 collects the registration form's boxes, 1 those of the
      // upgrade, both in the order of pieces.
      boxes[upgrade].push_back(box);
    }
    tap("沐禾游戏用户服务协议");
    EXPECT_EQ(recorder.last("NTF_SHOW_WEBVIEW")["url"].asString(), settings::CONTRACT_LINK());
    tap("沐禾游戏隐私保护指引");
    EXPECT_EQ(recorder.last("NTF_SHOW_WEBVIEW")["url"].asString(), settings::PRIVACY_POLICY_LINK());
    dialog->removeFromParent();
    wait(0.1f);
  }
  for (size_t i = 0; i < boxes[0].size() && i < boxes[1].size(); ++i) {
    EXPECT_TRUE(boxes[0][i] == boxes[1][i]) << pieces[i];
  }
}

// The code field stays empty because asking for a code needs just the mobile number.
// NTF_VERIFYCODE_COUNTDOWN_END comes right after the request, yet 1.1 seconds later the button
// must still count down from where it was instead of offering a new request.
TEST_F(RegisterDialogsTest, ARefusedCodeRequestLeavesTheWaitRunning) {
  open(RegisterDialog::create());
  fill("13812345678", "secret1", "");
  tap("获取验证码");
  EXPECT_EQ(recorder.last("EVT_REGISTER_VERIFYCODR").asString(), "13812345678");
  EventWrapper::dispatchEvent("NTF_VERIFYCODE_COUNTDOWN_END");
  wait(1.1f);
  EXPECT_TRUE(shows("重新获取(59s)"));
}

TEST_F(RegisterDialogsTest, ClosingTheUpgradeLeavesTheGuestLoggedIn) {
  const RefPtr<UpgradeDialog> dialog = open(UpgradeDialog::create());
  EXPECT_TRUE(shows("升级账号"));
  EXPECT_FALSE(sees("返回登录"));
  tap("button/btn_x.png");
  // ElementsAre compares the whole recording, so an extra event or a swapped order fails too.
  EXPECT_THAT(recorder.names(), testing::ElementsAre("SHOW_DIALOG_CLOSE", "EVT_CHECK_GUEST_LOGIN"));
  EXPECT_FALSE(dialog->isRunning());
}

// Giving up the identity step gives up the account; a guest stays the guest that he was.
TEST_F(RegisterDialogsTest, TheIdentityStepCommitsOrIsGivenUpAfterAQuestion) {
  for (const int flow : {AccountRealNameDialog::Registration, AccountRealNameDialog::GuestUpgrade}) {
    SCOPED_TRACE(flow);
    // Without this, events of the first flow would satisfy or spoil the checks of the second.
    recorder.clear();
    const RefPtr<AccountRealNameDialog> dialog = open(AccountRealNameDialog::create("13812345678", "pass", flow));
    tap("提交信息");
    EXPECT_TRUE(shows("真实姓名不能为空！"));
    // The input boxes are reached by position, 250 points right of the name label's centre. The
    // second tap keeps that x and takes its y from the identity number's label.
    const auto boxes = [&] { return find("真实姓名：")->worldBounds().center(); };
    tap(Vec2(boxes().x + 250, boxes().y));
    type("王小明");
    tap(Vec2(boxes().x + 250, find("身份证号：")->worldBounds().center().y));
    type("110101199003076632");
    tap("提交信息");
    const Value form = recorder.last(flow == 1 ? "EVT_REGISTER_COMMIT" : "EVT_GUESTUPGRADE_COMMIT");
    EXPECT_EQ(form["authcode"].asString(), "pass");
    EXPECT_EQ(form["username"].asString(), "王小明");
    EXPECT_EQ(form["userid"].asString(), "110101199003076632");

    tap("button/btn_x.png");
    // The cross merely asks for the question dialog; the test opens it itself, and confirming
    // there closes the identity dialog as well.
    EXPECT_TRUE(recorder.saw("NTF_ACCOUNT_RELACLOSE_DIALOG"));
    open(AccountRealCloseDialog::create());
    tap("确认关闭");
    EXPECT_FALSE(dialog->isRunning());
    // Compares two bools, so the event must be present for the upgrade and absent for the
    // registration.
    EXPECT_EQ(recorder.saw("EVT_CHECK_GUEST_LOGIN"), flow == AccountRealNameDialog::GuestUpgrade);
  }
}

}  // namespace
