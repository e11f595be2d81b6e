/*
 * Plays the phone binding dialog and the mail box password dialog the way a user does, by tapping
 * labels and typing, and answers them with the notices a controller would send. What the dialogs
 * ask for is read from the recorder, what they show from the screen. The countdown checks depend
 * on the time added up by all waits since the tap.
 */
#include "Tests/support/ViewFixture.h"
#include "features/account/verify/ContactDialogs.h"
#include "records/Verification.h"

namespace {

struct CodeDialogsTest : ViewFixture {
  template <class T>
  T* open(T* dialog) {
    show(dialog);
    wait(0.5f);
    return dialog;
  }
  MobileValidateDialog* binding() {
    // The last two arguments are empty, so the tests type the number and the code themselves.
    return open(
        MobileValidateDialog::create("绑定手机", "绑定", "EVT_MOBILE_BIND_VERIFYCODE", "EVT_MOBILE_BIND", "", ""));
  }
};

TEST_F(CodeDialogsTest, TheGetCodeButtonWaitsAMinuteUnlessTheRequestFailed) {
  binding();
  tap("获取验证码");
  EXPECT_TRUE(shows("手机号不能为空"));
  EXPECT_FALSE(recorder.saw("EVT_MOBILE_BIND_VERIFYCODE")) << "no countdown for a wrong number";

  tap("请输入手机号");
  type("13812345678");
  tap("获取验证码");
  EXPECT_EQ(recorder.last("EVT_MOBILE_BIND_VERIFYCODE").asString(), "13812345678");
  wait(0.5f);
  EXPECT_TRUE(shows("获取验证码")) << "the first second still reads so";
  // About 1.1 s after the tap the sixty-second countdown has made its first visible step.
  wait(0.6f);
  EXPECT_TRUE(shows("重新获取(59s)"));
  recorder.clear();
  tap("重新获取(59s)");
  EXPECT_FALSE(recorder.saw("EVT_MOBILE_BIND_VERIFYCODE")) << "disabled while it counts";

  EventWrapper::dispatchEvent("NTF_VERIFYCODE_COUNTDOWN_END");
  EXPECT_TRUE(shows("获取验证码"));
  tap("获取验证码");
  EXPECT_TRUE(recorder.saw("EVT_MOBILE_BIND_VERIFYCODE"));
  EventWrapper::dispatchEvent("NTF_MOBILE_FAILED", "获取绑定验证码成功");  // As the controller hides the overlay.
  // The failure notice above must leave the countdown alone, unlike the countdown's own end
  // notice. It still reads 1 s after 59.2 s and is over after 60.2 s.
  wait(59.2f);
  EXPECT_TRUE(shows("重新获取(1s)"));
  wait(1);
  EXPECT_TRUE(shows("获取验证码"));
  recorder.clear();
  tap("获取验证码");
  EXPECT_TRUE(recorder.saw("EVT_MOBILE_BIND_VERIFYCODE"));
}

TEST_F(CodeDialogsTest, TheDialogClosesOnlyWhenTheControllerIsDone) {
  // The reference keeps the dialog alive after it closes, so isRunning can still be asked.
  const RefPtr<MobileValidateDialog> dialog = binding();
  tap("请输入手机号");
  type("13812345678");
  tap("请输入验证码");
  type("654321");
  // Taken before the tap: it refers to a list that fills as the events arrive.
  const auto& sent = recorder.collect<QVMOBILE>("EVT_MOBILE_BIND");
  tap("绑定");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].telnum, "13812345678");
  EXPECT_EQ(sent[0].verifycode, "654321");

  EventWrapper::dispatchEvent("NTF_MOBILE_FAILED", "验证码错误，请重新输入");
  EXPECT_TRUE(shows("验证码错误，请重新输入"));
  EventWrapper::dispatchEvent("NTF_EMAILBOX_FINISH");
  EXPECT_TRUE(dialog->isRunning()) << "the mail box's notice is not this dialog's";
  EventWrapper::dispatchEvent("NTF_MOBILE_FINISH");
  EXPECT_FALSE(dialog->isRunning());
}

// An account of digits only is a number, not a user name: its row gives way to the number's.
TEST_F(CodeDialogsTest, TheResetDialogShowsOnlyAUserNameAsTheAccount) {
  open(EmailBoxResetPWDDialog::create("重置密码", "确定", "EVT_EMAILBOX_RESET_PWD", "13812345678", "li@example.cn"));
  EXPECT_FALSE(sees("账　号："));
  // Kept as a number because the first dialog is removed before the second opens. Heights grow
  // upwards, so the greater value means that the row moved up into the free place.
  const float shifted = find("邮　箱：")->worldBounds().center().y;
  wait(0.1f);
  scene()->removeAllChildren();
  open(EmailBoxResetPWDDialog::create("重置密码", "确定", "EVT_EMAILBOX_RESET_PWD", "lihua88", "li@example.cn"));
  EXPECT_TRUE(shows("账　号："));
  EXPECT_GT(shifted, find("邮　箱：")->worldBounds().center().y);

  tap("确定");
  EXPECT_TRUE(shows("密码不能为空"));
  tap("需6-16位字符，区分大小写");
  type("abc123");
  tap("login/icon_show.png");
  EXPECT_TRUE(shows("abc123"));
}

}  // namespace
