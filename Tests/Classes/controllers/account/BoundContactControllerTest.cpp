/*
 * Tests phone and mailbox events against canned server replies: code requests, binding, password
 * recovery and unbinding. A test arranges the reply, sends the dialog's event with its form and
 * then checks three places: the request fields, the notices held by the recorder, and the user
 * model or the remembered account. What one event leaves behind matters to the next, because the
 * authorisation gained by a recovery check is used by the reset that follows. The fixture sets a
 * safety token, which the bind and unbind requests must carry.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/session/AccountModel.h"
#include "models/session/LocalStorageModel.h"
#include "records/Verification.h"

namespace {

using testing::ElementsAre;

constexpr const char* OldPhone = "13900000000";
constexpr const char* NewPhone = "13800000000";

class BoundContactControllerTest : public ControllerFixture {
 protected:
  BoundContactControllerTest() { app->accountModel->setSafetyToken("st"); }

  // Stores the account twice, among the remembered accounts and as the current login, because the
  // tests read it back both by user id and through getRecordUserName or getRecordPassword. The
  // password starts as "old1", so a later "new123" can only come from a reset.
  static void remember(const std::string& name, uint64_t userId = Me) {
    QVACCOUNTINFO account;
    account.name = name;
    account.password = "old1";
    account.userid = userId;
    app->localStorageModel->saveRecordAccountInfo(account);
    app->localStorageModel->setCurLoginAccount(account);
  }

  static LocalStorageModel* storage() { return app->localStorageModel; }

  // What the dialogs hear, in order.
  std::vector<std::string> told(const std::string& family) const {
    std::vector<std::string> names;
    for (const std::string& name : recorder.names())
      if (name.starts_with(family) || name == "NTF_UPDATE_BINDINFO") names.push_back(name);
    return names;
  }
};

TEST_F(BoundContactControllerTest, ACodeRequestEndsTheCountdownUnlessItSucceeds) {
  struct Case {
    const char* event;
    const char* path;
    const char* failed;
    const char* success;
  };
  const Case cases[] = {
      {"EVT_MOBILE_BIND_VERIFYCODE", "/account/mobile/bind/verifycode", "NTF_MOBILE_FAILED", "获取绑定验证码成功"},
      {"EVT_MOBILE_FINDPWD_VERIFYCODE", "/mobile/findpwd/verifycode", "NTF_MOBILE_FAILED", "获取验证码成功"},
      {"EVT_EMAILBOX_BIND_VERIFYCODE", "/account/email/bind/verifycode", "NTF_EMAILBOX_FAILED", "获取验证码成功"},
      {"EVT_EMAILBOX_MODIFY_PWD", "/emailbox/findpwd/verifycode/v2", "NTF_EMAILBOX_FAILED", "获取验证码成功"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    recorder.clear();
    send(c.event, "target");
    EXPECT_EQ(recorder.last(c.failed), c.success);
    EXPECT_FALSE(recorder.saw("NTF_VERIFYCODE_COUNTDOWN_END"));
    EXPECT_FALSE(isWaiting());

    fail(c.path, 3, "太频繁");
    recorder.clear();
    send(c.event, "target");
    EXPECT_EQ(recorder.last(c.failed), "太频繁");
    EXPECT_TRUE(recorder.saw("NTF_VERIFYCODE_COUNTDOWN_END"));

    // A negative code yields no text for the dialog, yet the countdown still has to end, as it
    // does for code 3.
    fail(c.path, -3, "会话失效");
    recorder.clear();
    send(c.event, "target");
    EXPECT_FALSE(recorder.saw(c.failed));
    EXPECT_TRUE(recorder.saw("NTF_VERIFYCODE_COUNTDOWN_END"));
  }
  EXPECT_EQ(sent("/account/mobile/bind/verifycode", "safetytoken"), "st");
}

TEST_F(BoundContactControllerTest, ABoundNumberRenamesARememberedAccountNamedByTheOldOne) {
  struct Case {
    const char* remembered;
    const char* afterwards;
  };
  // A name equal to the old number follows the change, from 13900000000 to 13800000000, while the
  // chosen name "abc1" stays as it was.
  for (const Case& c : {Case{OldPhone, NewPhone}, Case{"abc1", "abc1"}}) {
    remember(c.remembered);
    succeed("/account/mobile/bind", str_format(R"("mobile": "%s", "time": 30)", NewPhone));
    recorder.clear();
    const QVMOBILE form{"", NewPhone, "4321", ""};
    send("EVT_MOBILE_BIND", &form);
    EXPECT_EQ(sent("/account/mobile/bind", "safetytoken"), "st");
    EXPECT_THAT(told("NTF_MOBILE_"),
                ElementsAre("NTF_MOBILE_BEGIN", "NTF_UPDATE_BINDINFO", "NTF_MOBILE_FAILED", "NTF_MOBILE_FINISH"));
    EXPECT_EQ(recorder.last("NTF_MOBILE_FAILED"), "手机号绑定成功");
    EXPECT_EQ(app->userModel->getMyUserInfo().mobile, NewPhone);
    EXPECT_EQ(storage()->getAccountInfo(Me).name, c.afterwards);
    EXPECT_EQ(storage()->getRecordUserName(), c.afterwards);
  }
}

TEST_F(BoundContactControllerTest, ARecoveredAccountIsResetWithTheServersAuthorisation) {
  struct Case {
    const char* findEvent;
    const char* findPath;
    const char* resetEvent;
    const char* resetPath;
    const char* form;  // The reset dialog's.
    const char* finish;
  };
  const Case cases[] = {
      {"EVT_MOBILE_FINDPWD", "/mobile/findpwd/forgetpwd", "EVT_MOBILE_RESETPWD", "/mobile/findpwd/resetpwd",
       "NTF_MOBILE_RESETPWD", "NTF_MOBILE_FINISH"},
      {"EVT_EMAILBOX_FORGET_PWD", "/emailbox/findpwd/forgetpwd/v2", "EVT_EMAILBOX_RESET_PWD",
       "/emailbox/findpwd/resetpwd/v2", "NTF_EMAILBOX_RESETPWD", "NTF_EMAILBOX_FINISH"},
  };
  const auto& phoneForms = recorder.collect<QVMOBILE>("NTF_MOBILE_RESETPWD");
  const auto& mailForms = recorder.collect<QVEMAILBOX>("NTF_EMAILBOX_RESETPWD");
  remember("abc1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.findEvent);
    const QVMOBILE phone{"", OldPhone, "4321", ""};
    const QVEMAILBOX mail{"", "me@example.com", "4321", ""};
    // Index 4 is the first letter after "EVT_": 'M' in EVT_MOBILE_FINDPWD and 'E' in
    // EVT_EMAILBOX_FORGET_PWD. It picks the record type, as the event carries a pointer to the
    // form.
    const auto find = [&] { c.findEvent[4] == 'M' ? send(c.findEvent, &phone) : send(c.findEvent, &mail); };
    const auto reset = [&](const std::string& account, const std::string& password) {
      const QVMOBILE phoneReset{account, OldPhone, "", password};
      const QVEMAILBOX mailReset{account, "me@example.com", "", password};
      c.resetEvent[4] == 'M' ? send(c.resetEvent, &phoneReset) : send(c.resetEvent, &mailReset);
    };

    // One reply serves both rows, with a phone number and a mail address. It says "ABC1" where the
    // stored name is "abc1", and the reset must still find that record.
    succeed(c.findPath, R"("user": "ABC1", "authcode": 77, "telnum": "13900000000", "email": "me@example.com")");
    recorder.clear();
    find();
    EXPECT_TRUE(recorder.saw(c.finish));
    EXPECT_TRUE(recorder.saw(c.form));
    // The form passed here holds no authorisation, so the 77 in the request must have been kept
    // from the reply to the check.
    reset("ABC1", "new123");
    EXPECT_EQ(sent(c.resetPath, "authcode"), "77");
    EXPECT_EQ(storage()->getAccountInfo(Me).password, "new123");
    EXPECT_EQ(storage()->getRecordPassword(), "new123");

    // A failed check forgets the authorisation; a stranger's account is not stored, yet the reset is reported.
    fail(c.findPath, 4, "验证码错误");
    find();
    succeed(c.findPath);
    recorder.clear();
    reset("stranger", "other99");
    EXPECT_EQ(sent(c.resetPath, "authcode"), "0");
    EXPECT_FALSE(storage()->hasAccountInfo("stranger"));
    EXPECT_TRUE(recorder.saw(c.finish));
    // Puts "old1" back, so that the second row cannot pass on the password written by the first.
    remember("abc1");
  }
  // Each recovery is checked twice, once with success and once with failure; one form per kind
  // shows that the failed check opens none.
  ASSERT_EQ(phoneForms.size(), 1);
  EXPECT_EQ(phoneForms[0].account, "ABC1");
  EXPECT_EQ(phoneForms[0].telnum, OldPhone);
  ASSERT_EQ(mailForms.size(), 1);
  EXPECT_EQ(mailForms[0].email, "me@example.com");
}

TEST_F(BoundContactControllerTest, AnUnboundMailBoxIsForgotten) {
  QVUSERINFO me;
  me.id = Me;
  me.email = "me@example.com";
  app->userModel->updateUserInfo(me);

  fail("/account/email/unbind", -3, "会话失效");
  send("EVT_EMAILBOX_UNBIND");
  EXPECT_EQ(recorder.last("NTF_EMAILBOX_FAILED"), "");
  EXPECT_EQ(app->userModel->getMyUserInfo().email, "me@example.com");

  succeed("/account/email/unbind");
  recorder.clear();
  send("EVT_EMAILBOX_UNBIND");
  EXPECT_EQ(sent("/account/email/unbind", "safetytoken"), "st");
  EXPECT_TRUE(shows("邮箱已解绑，账号安全星级下降"));
  // Here the finish comes before the binding update, the reverse of a phone binding.
  EXPECT_THAT(told("NTF_EMAILBOX_"), ElementsAre("NTF_EMAILBOX_BEGIN", "NTF_EMAILBOX_FINISH", "NTF_UPDATE_BINDINFO"));
  EXPECT_EQ(app->userModel->getMyUserInfo().email, "");
}

}  // namespace
