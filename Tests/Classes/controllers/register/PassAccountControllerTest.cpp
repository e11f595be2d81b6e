/*
 * Runs the same tests over account registration and guest upgrade, sending each flow's events to
 * the controller and checking the requests, dialogs and login that follow. Verify has to come
 * before commit: the password travels only with verify, and the login after commit needs it. A
 * refused verify opens no identity dialog, and a refused commit logs nobody in.
 */
#include "Tests/support/ControllerFixture.h"

namespace {

// The two flows differ only in their names.
struct Flow {
  const char* prefix;  // Of the events.
  const char* path;    // Of the operations.
  // Goes out as the dialog's type, and also picks the test's name at the end.
  int identityType;
  bool finishes;  // Tells the hall that the guest is one no more.
};

constexpr Flow Flows[] = {
    {"EVT_REGISTER_", "/mobile/register/", 1, false},
    {"EVT_GUESTUPGRADE_", "/guestupgrade/", 2, true},
};

const ValueMap Entered{{"telnum", "13800000000"}, {"password", "secret1"}, {"code", "4321"}};
// Holds no password, so the one used at login can only have been kept from the verify step.
const ValueMap Identity{{"telnum", "13800000000"}, {"authcode", "A9"}, {"username", "张三"}, {"userid", "110101"}};

class PassAccountControllerTest : public ControllerFixture, public testing::WithParamInterface<Flow> {
 protected:
  // Joins the flow's prefix to the step: EVT_REGISTER_ and VERIFY give EVT_REGISTER_VERIFY.
  void send(const char* step, engine::Payload payload) {
    ControllerFixture::send(std::string(GetParam().prefix) + step, std::move(payload));
  }
  std::string path(const char* step) const { return std::string(GetParam().path) + step; }
};

TEST_P(PassAccountControllerTest, TheCommittedAccountLogsInWithWhatWasChecked) {
  send("VERIFYCODR", "13800000000");
  EXPECT_EQ(sent(path("verifycode"), "mobile"), "13800000000");

  succeed(path("verify"), R"("mobile": "13800000000", "authcode": "A9")");
  send("VERIFY", Entered);
  EXPECT_EQ(sent(path("verify"), "verifycode"), "4321");
  // The whole map is compared, so the password must not travel with it.
  EXPECT_EQ(recorder.last("NTF_ACCOUNT_RELANAME_DIALOG"),
            Value(ValueMap{{"telnum", "13800000000"}, {"authcode", "A9"}, {"type", GetParam().identityType}}));

  recorder.clear();
  send("COMMIT", Identity);
  EXPECT_EQ(sent(path("commit"), "name"), "张三");
  EXPECT_EQ(sent(path("commit"), "id"), "110101");
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN"), Value(ValueMap{{"username", "13800000000"}, {"password", "secret1"}}));
  EXPECT_EQ(recorder.saw("NTF_GUEST_UPGRADE_FINISH"), GetParam().finishes);
  EXPECT_FALSE(isWaiting());
}

TEST_P(PassAccountControllerTest, ARefusalIsToastedAndLogsNobodyIn) {
  fail(path("verify"), 3, "验证码错误");
  send("VERIFY", Entered);
  EXPECT_TRUE(shows("验证码错误"));
  EXPECT_FALSE(recorder.saw("NTF_ACCOUNT_RELANAME_DIALOG"));

  fail(path("commit"), 5, "身份证号有误");
  send("COMMIT", Identity);
  EXPECT_TRUE(shows("身份证号有误"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_LOGIN"));
  EXPECT_FALSE(recorder.saw("NTF_GUEST_UPGRADE_FINISH"));

  // The password was let go with the refusal: a commit that follows has none to log in with.
  succeed(path("commit"));
  send("COMMIT", Identity);
  EXPECT_EQ(recorder.last("EVT_COMMON_LOGIN")["password"], "");
}

// The generated names must be unique within the suite, so a third flow would need a name of its
// own here.
INSTANTIATE_TEST_SUITE_P(, PassAccountControllerTest, testing::ValuesIn(Flows),
                         [](const auto& flow) { return flow.param.identityType == 1 ? "Register" : "GuestUpgrade"; });

}  // namespace
