/*
 * Puts the hall on the stage, dispatches account-safety notices to it and checks the dialogs they
 * bring up half a second later. Where a test fills in a dialog and submits it, the answer is read
 * from the recorder, as the last value of an event or as the records collected under its name.
 */
#include "Tests/support/ControllerFixture.h"
#include "hall/Home.h"
#include "records/Verification.h"

namespace {

// The hall on the screen, opening the dialogs of account safety.
struct AccountEventsTest : ControllerFixture {
  AccountEventsTest() {
    engine::stage().replaceScene(Home::createScene(HallPage::Main, HallTip::None, false));
    step(2);
  }
};

TEST_F(AccountEventsTest, TheIdentityCheckShowsTheBoundNumberMaskedAndOnlyWithOne) {
  dispatch("NTF_ACCOUNT_VERIFYMOBILE");
  wait(0.5f);
  EXPECT_FALSE(sees("验证手机号成功后可进行下一步操作"));

  // Of the eleven digits the first three and the last four stay readable, so 13812345678 is
  // expected as 138****5678.
  dispatch("NTF_ACCOUNT_VERIFYMOBILE", "13812345678");
  wait(0.5f);
  EXPECT_TRUE(shows("验证手机号成功后可进行下一步操作"));
  EXPECT_TRUE(shows("138****5678"));
  EXPECT_FALSE(sees("请输入手机号")) << "a bound number cannot be changed";
}

// Whoever sends the six texts gives them as confirm event, code event, title, hint, confirm label and address.
TEST_F(AccountEventsTest, TheSixTextsOfAVerifyNoticeAreReordered) {
  // The two event names differ so that a mix-up shows: the code button must send EVT_A and the
  // confirm button EVT_B.
  const ValueList texts{"EVT_B", "EVT_A", "核对邮箱", "请核对", "核对", "lihua@example.cn"};
  dispatch("NTF_EMAIL_VERIFY", texts);
  wait(0.5f);
  EXPECT_TRUE(shows("核对邮箱"));
  EXPECT_TRUE(shows("请核对"));
  EXPECT_TRUE(shows("lih***@example.cn"));
  tap("获取验证码");
  EXPECT_EQ(recorder.last("EVT_A").asString(), "lihua@example.cn");
  dispatch("NTF_EMAILBOX_FAILED", "获取验证码成功");  // As the controller hides the waiting overlay.
  tap("请输入验证码");
  type("123456");
  // Collecting starts before the tap, and the reference is read after it, once the event has
  // arrived.
  const auto& sent = recorder.collect<QVEMAILBOX>("EVT_B");
  tap("核对");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].email, "lihua@example.cn");
  EXPECT_EQ(sent[0].verifycode, "123456");

  // With three texts instead of six no dialog may open, so the third must appear nowhere.
  dispatch("NTF_MOBILE_VERIFY", ValueList{"EVT_B", "EVT_A", "少一条"});
  wait(0.5f);
  EXPECT_FALSE(sees("少一条"));
}

TEST_F(AccountEventsTest, TheResetDialogTakesTheAccountAndNumberOfTheRecord) {
  const QVMOBILE found{"lihua88", "13812345678", "", ""};
  dispatch("NTF_MOBILE_RESETPWD", &found);
  wait(0.5f);
  EXPECT_TRUE(shows("lihua88"));
  EXPECT_TRUE(shows("13812345678"));
  tap("需6-16位字符，区分大小写");
  type("newpass1");
  EXPECT_FALSE(sees("newpass1")) << "the new password is masked";
  const auto& sent = recorder.collect<QVMOBILE>("EVT_MOBILE_RESETPWD");
  tap("确定");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].account, "lihua88");
  EXPECT_EQ(sent[0].telnum, "13812345678");
  EXPECT_EQ(sent[0].password, "newpass1");
}

}  // namespace
