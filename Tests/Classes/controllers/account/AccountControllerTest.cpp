/*
 * Follows the account safety flow through the controller: a precheck with the server decides
 * whether an action opens at once or only after a code sent by phone or mail. Tests play the part
 * of the views by sending events and that of the server by setting replies, then look at the
 * events, messages and requests that result. The tokens matter in order: the precheck supplies one
 * for requesting a code, and the verification supplies the one that the password change must
 * carry.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/session/LocalStorageModel.h"
#include "records/Verification.h"

namespace {

constexpr const char* Precheck = "/account/safety/precheck";
constexpr const char* Phone = "13800000000";
constexpr const char* Mail = "me@example.com";

class AccountControllerTest : public ControllerFixture {
 protected:
  // Sets both contacts together, so a case never inherits one from the case before it.
  void bind(const std::string& mobile, const std::string& email) {
    QVUSERINFO me;
    me.id = Me;
    me.refid = "me1";
    me.mobile = mobile;
    me.email = email;
    app->userModel->updateUserInfo(me);
  }

  // The check waits with its message before it asks.
  void precheck(int action, int safetyType) {
    // The reply repeats the action, and its safety type chooses the way on: 1 goes straight to the
    // action, 2 asks for a verification first.
    succeed(Precheck, str_format(R"("action": %d, "safetytype": %d, "safetytoken": "st", "verifytoken": "vt")", action,
                                 safetyType));
    recorder.clear();
    // The server counts over the whole test, so only the difference tells whether this check has
    // sent a request.
    const int earlier = requestCount(Precheck);
    send("EVT_ACCOUNT_PRECHECK", action);
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(requestCount(Precheck), earlier);
    // Just over the two seconds for which the message stays up before the request goes out.
    wait(2.1f);
    settleHttp();
    EXPECT_EQ(requestCount(Precheck), earlier + 1);
    EXPECT_FALSE(isWaiting());
  }
};

TEST_F(AccountControllerTest, TheCheckLeadsToTheActionOrToAVerification) {
  struct Case {
    int action;
    int safetyType;
    const char* mobile;
    const char* email;
    const char* event;  // Its payload, when it has one, is `value`.
    Value value;
  };
  // With safety type 2 the bound contacts decide: both lead to a choice, a phone alone or a mail
  // box alone directly to its own verification. An event without payload is compared with an empty
  // `Value`.
  const Case cases[] = {
      {1, 1, Phone, "", "NTF_MOBILE_BIND", {}},
      {2, 1, Phone, "", "NTF_MOBILE_MODIFY", {}},
      {3, 1, Phone, "", "NTF_LOGIN_RELATED_DIALOG", 6},
      {4, 1, "", Mail, "EVT_EMAILBOX_UNBIND", {}},
      {6, 1, Phone, "", "NTF_MODIFY_USERNAME", {}},
      {2, 2, Phone, Mail, "NTF_SELECT_VERIFYTYPE", 2},
      {2, 2, Phone, "", "NTF_ACCOUNT_VERIFYMOBILE", Phone},
      {4, 2, "", Mail, "NTF_ACCOUNT_VERIFYEMAIL", Mail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << ", safety type " << c.safetyType);
    bind(c.mobile, c.email);
    precheck(c.action, c.safetyType);
    EXPECT_EQ(sent(Precheck, "action"), std::to_string(c.action));
    ASSERT_TRUE(recorder.saw(c.event));
    EXPECT_EQ(recorder.last(c.event), c.value);
  }

  // Safety types other than 1 and 2 do not open the action.
  for (const int unknown : {3, 0}) {
    precheck(1, unknown);
    EXPECT_FALSE(recorder.saw("NTF_MOBILE_BIND"));
  }

  // A verification is demanded but there is nothing to send a code to, so the player is referred
  // to customer service.
  bind("", "");
  precheck(2, 2);
  EXPECT_TRUE(shows("无法验证身份，请联系客服"));
  EXPECT_FALSE(recorder.saw("NTF_ACCOUNT_VERIFYMOBILE"));

  recorder.clear();
  // Without an action in the payload no check begins, not even the waiting state.
  send("EVT_ACCOUNT_PRECHECK");
  EXPECT_FALSE(isWaiting());
}

// The password dialog shows the bound phone even to a player who has only a mail box, when no check is needed.
TEST_F(AccountControllerTest, APasswordChangeOpensWithTheBoundNumber) {
  const auto& forms = recorder.collect<QVMOBILE>("NTF_MOBILE_MODIFYPWD");
  bind("", Mail);
  precheck(5, 1);
  ASSERT_EQ(forms.size(), 1);
  EXPECT_EQ(forms[0].account, "me1");
  EXPECT_EQ(forms[0].telnum, "");
}

TEST_F(AccountControllerTest, AVerifiedPlayerChangesHisRememberedPassword) {
  const auto& mailForms = recorder.collect<QVEMAILBOX>("NTF_EMAILBOX_MODIFYPWD");
  bind("", Mail);
  precheck(5, 2);
  ASSERT_EQ(recorder.last("NTF_ACCOUNT_VERIFYEMAIL"), Mail);

  send("EVT_ACCOUNT_VERIFYCODE");
  EXPECT_EQ(sent("/account/safety/verifycode", "verifytype"), "2");
  // This is the token from the precheck reply; it links the code to that check.
  EXPECT_EQ(sent("/account/safety/verifycode", "verifytoken"), "vt");
  EXPECT_TRUE(shows("获取邮箱验证码成功"));

  // A wrong code leaves the dialog open, and the same check can be answered again without a new
  // precheck.
  fail("/account/safety/verify", 4, "验证码错误");
  const QVEMAILBOX code{"", Mail, "4321", ""};
  send("EVT_ACCOUNT_VERIFYEMAIL", &code);
  EXPECT_TRUE(shows("验证码错误"));
  EXPECT_FALSE(recorder.saw("NTF_EMAILBOX_FINISH"));

  succeed("/account/safety/verify", R"("safetytoken": "verified")");
  send("EVT_ACCOUNT_VERIFYEMAIL", &code);
  EXPECT_EQ(sent("/account/safety/verify", "verifycode"), "4321");
  EXPECT_TRUE(recorder.saw("NTF_EMAILBOX_FINISH"));
  // After the verification the controller resumes the action that was prechecked, here 5, and
  // opens the form for the mail box.
  ASSERT_EQ(mailForms.size(), 1);
  EXPECT_EQ(mailForms[0].email, Mail);

  LocalStorageModel* storage = app->localStorageModel;
  QVACCOUNTINFO remembered;
  remembered.name = "me1";
  remembered.password = "old1";
  remembered.userid = Me;
  // The password is remembered in two places, the list of accounts and the current login. Both
  // must hold the old one first to show that the change reaches both.
  storage->saveRecordAccountInfo(remembered);
  storage->setCurLoginAccount(remembered);

  recorder.clear();
  const QVEMAILBOX change{"me1", Mail, "", "new123"};
  send("EVT_EMAILBOX_MODIFYPWD", &change);
  // The token is the one from the verification, which has replaced "st" from the precheck.
  EXPECT_EQ(sent("/account/password/modify", "safetytoken"), "verified");
  EXPECT_TRUE(recorder.saw("NTF_EMAILBOX_FINISH"));
  EXPECT_TRUE(shows("密码修改成功"));
  EXPECT_EQ(storage->getAccountInfo(Me).password, "new123");
  EXPECT_EQ(storage->getRecordUserName(), "me1");
  EXPECT_EQ(storage->getRecordPassword(), "new123");
}

TEST_F(AccountControllerTest, AChangeForAnAccountNotRememberedStoresNothing) {
  const QVMOBILE change{"me1", Phone, "", "new123"};
  // The change itself succeeds; with no remembered entry to update, none may be created.
  send("EVT_MOBILE_MODIFYPWD", &change);
  EXPECT_TRUE(recorder.saw("NTF_MOBILE_FINISH"));
  EXPECT_FALSE(app->localStorageModel->hasAccountInfo(Me));
  EXPECT_FALSE(app->localStorageModel->hasRecordLogin());
}

TEST_F(AccountControllerTest, ANamedAccountLogsInAgain) {
  fail("/account/refid/setup", 2, "账号已存在");
  send("EVT_ACCOUNT_SETUPREFID", "taken");
  EXPECT_TRUE(shows("账号已存在"));
  EXPECT_FALSE(recorder.saw("EVT_AUTO_LOGIN"));

  // Replaces the refusal set above for the same path, so the second attempt succeeds and triggers
  // the new login.
  succeed("/account/refid/setup");
  send("EVT_ACCOUNT_SETUPREFID", "newname");
  EXPECT_EQ(sent("/account/refid/setup", "refid"), "newname");
  EXPECT_TRUE(recorder.saw("EVT_AUTO_LOGIN"));
}

}  // namespace
