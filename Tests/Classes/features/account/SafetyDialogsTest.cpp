/*
 * Exercises the account safety dialog, the real-name entry and dialog, and the wording of
 * remaining trial time. The dialogs take their state from the user and remote models, so a test
 * fills those first, then opens the dialog and checks its texts and the events its buttons send.
 * The real-name dialog also reacts to a finish notification, before which the model must already
 * hold the new result. The time texts are checked as plain functions without a fixture.
 */
#include "Tests/support/ControllerFixture.h"
#include "features/account/experience/ExperienceDialogs.h"
#include "features/account/realname/RealNameDialog.h"
#include "features/account/safety/AccountLayer.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "records/Stored.h"
#include "ui/overlays/WaitingLayer.h"

namespace {

struct SafetyDialogsTest : ControllerFixture {
  // Starts from a fresh record on each call, so fields not set here return to their defaults. Call
  // it before opening the dialog whose rows should show the data.
  void me(const std::string& refid, const std::string& mobile, const std::string& email, int loginType) {
    QVUSERINFO info;
    info.id = Me;
    info.refid = refid;
    info.mobile = mobile;
    info.email = email;
    app->userModel->updateUserInfo(info);
    app->remoteModel->setLoginType(loginType);
  }
  template <class T>
  T* open(T* dialog) {
    show(dialog);
    wait(0.5f);
    return dialog;
  }
};

TEST_F(SafetyDialogsTest, AGuestIsOfferedTheUpgradeAndNothingElse) {
  me("", "", "", kGuestLogin);
  const RefPtr<AccountLayer> dialog = open(AccountLayer::create());
  EXPECT_TRUE(shows("游客用户："));
  EXPECT_FALSE(sees("更换"));
  EXPECT_FALSE(sees("解绑"));
  // The three actions stay visible to a guest but end in the same hint, without the pre-check
  // event a bound account would send.
  for (const char* action : {"绑定手机号", "绑定邮箱", "修改密码"}) {
    tap(action);
    EXPECT_TRUE(shows("您当前为游客账号，请先升级账号")) << action;
  }
  EXPECT_FALSE(recorder.saw("EVT_ACCOUNT_PRECHECK"));
  tap("升级账号");
  EXPECT_EQ(recorder.last("NTF_LOGIN_RELATED_DIALOG").asInt(), 3);
  EXPECT_FALSE(dialog->isRunning());
}

TEST_F(SafetyDialogsTest, EachRowOffersWhatAppliesAndWaitsOutItsCoolDown) {
  // A refid equal to the mobile number counts as no user name of one's own: the number appears
  // masked and setting a name is offered. With "lihua88" below, the name is shown and the offer
  // disappears.
  me("13812345678", "13812345678", "lihua@example.cn", kCommonLogin);
  // 259100 seconds, a little under three days. The row must still say 3 days, so a started day
  // counts in full; whole-number division by 86400 would give 2.
  app->userModel->setChangeBindTime(3 * 24 * 3600 - 100);
  open(AccountLayer::create());
  EXPECT_TRUE(shows("138****5678"));
  EXPECT_TRUE(shows("（3天后可更换）"));
  tap("（3天后可更换）");
  EXPECT_FALSE(recorder.saw("EVT_ACCOUNT_PRECHECK")) << "no button while the number must stay";
  EXPECT_TRUE(shows("lih***@example.cn"));
  EXPECT_FALSE(sees("账　号：13812345678"));
  tap("设置用户名");
  EXPECT_EQ(recorder.last("EVT_ACCOUNT_PRECHECK").asInt(), 6);

  WaitingLayer::sharedInstance()->hide();  // The pre-check's; its answer is not at stake here.
  me("lihua88", "13812345678", "", kCommonLogin);
  // With no time left, the row offers its button again in place of the countdown text.
  app->userModel->setChangeBindTime(0);
  const RefPtr<AccountLayer> dialog = open(AccountLayer::create());
  EXPECT_TRUE(shows("lihua88"));
  EXPECT_FALSE(sees("设置用户名"));
  tap("更换");
  EXPECT_EQ(recorder.last("EVT_ACCOUNT_PRECHECK").asInt(), 2);
  EXPECT_FALSE(dialog->isRunning());
}

TEST_F(SafetyDialogsTest, TheRealNameEntryShowsItsStatus) {
  const struct {
    int status;
    const char* text;
    const char* words;
    const char* subLine;  // Empty for none.
  } cases[] = {
      {0, "", "实名认证", ""},
      {1, "2026-12-31", "审核中", "（预计2026-12-31完成）"},
      {2, "", "已实名", ""},
      {3, "姓名与身份证号不符", "认证失败", "（姓名与身份证号不符）"},
  };
  for (const auto& [status, text, words, subLine] : cases) {
    SCOPED_TRACE(status);
    // Clears the previous entry so that its words cannot satisfy this round's checks.
    scene()->removeAllChildren();
    show(RealName::create(status, text))->setPosition(win::center());
    EXPECT_TRUE(shows(words));
    // Tests the first character: an empty string starts with its terminator and skips the check.
    if (*subLine) EXPECT_TRUE(shows(subLine));
  }
  // A status outside 0 to 3 yields no node, so a caller with such a value gets null.
  EXPECT_EQ(RealName::create(4, ""), nullptr);

  app->userModel->setRealNameLevel(2);
  scene()->removeAllChildren();
  show(RealName::create(1, "2026-12-31"))->setPosition(win::center());
  tap("审核中");
  EXPECT_FALSE(recorder.saw("NTF_REALNAME")) << "under review, it cannot be pressed";
  scene()->removeAllChildren();
  show(RealName::create(0, ""))->setPosition(win::center());
  tap("实名认证");
  EXPECT_TRUE(recorder.saw("NTF_REALNAME"));
}

TEST_F(SafetyDialogsTest, ARefusalRebuildsTheFormWithItsReasonAndClosingResumesTheLogin) {
  app->userModel->setRealName({.status = 0});
  // The event handed to create() is kept by the dialog and sent when the cross closes it.
  const RefPtr<RealNameDialog> dialog = open(RealNameDialog::create({"EVT_LOGIN_CONTINUE", {}}));
  EXPECT_TRUE(shows("*您填写的信息将用于实名认证及保障账号安全。"));
  // The model changes before the notification, because the rebuilt form reads the status and the
  // reason from it.
  app->userModel->setRealName({.status = 3, .desc = "姓名与身份证号不符"});
  dispatch("NTF_REALNAME_FINISH", 1);
  EXPECT_TRUE(shows("*认证失败（姓名与身份证号不符），请重新填写。"));
  EXPECT_FALSE(sees("*您填写的信息将用于实名认证及保障账号安全。"));
  tap("button/btn_x.png");
  EXPECT_TRUE(recorder.saw("EVT_LOGIN_CONTINUE"));
  EXPECT_FALSE(dialog->isRunning());

  // Verified: its own view, and a finish after a submission closes it without resuming anything.
  app->userModel->setRealName({.id = "1101**********6632", .name = "王**", .status = 2, .adult = true});
  // The first half has recorded EVT_LOGIN_CONTINUE; left in place, it would fail the last check.
  recorder.clear();
  const RefPtr<RealNameDialog> verified = open(RealNameDialog::create({"EVT_LOGIN_CONTINUE", {}}));
  EXPECT_TRUE(shows("已实名认证"));
  EXPECT_TRUE(shows("身份证号：1101**********6632"));
  EXPECT_FALSE(sees("提交信息"));
  dispatch("NTF_REALNAME_FINISH", 1);
  EXPECT_FALSE(verified->isRunning());
  EXPECT_FALSE(recorder.saw("EVT_LOGIN_CONTINUE"));
}

// At most two units are told and zero units are dropped: 7199 is 1 h 59 min 59 s and loses its
// seconds, 125 is 2 min 5 s, 120 is just 2 min. Zero itself still reads as 0 seconds.
TEST(ExperienceTimesTest, TheTimeLeftIsToldInHoursMinutesAndSeconds) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{3600, "1时"}, {3660, "1时1分"}, {7199, "1时59分"}, {125, "2分5秒"},
               {120, "2分"},  {59, "59秒"},     {0, "0秒"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ExperienceProcessDialog::getStrSeconds(seconds), text) << seconds;
  EXPECT_EQ(experience::reminderMinutes(1200), 20);
  EXPECT_EQ(experience::reminderMinutes(600), 10);
  // 1141 / 60 is slightly over 19, so rounding up gives 20 where truncation would give 19.
  EXPECT_EQ(experience::reminderMinutes(1141), 20) << "a started minute counts";
}

}  // namespace
