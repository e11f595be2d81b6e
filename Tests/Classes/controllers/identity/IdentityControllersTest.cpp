/*
 * Covers the real-name dialogs and the limited experience mode, both driven by events with
 * prepared server replies. Submitting an identity either lets a paused login go on or sends the
 * player back, and asking for the status may reopen the dialog. The experience tests share a
 * fixture that puts the player online in an open experience, then let time pass so that a
 * one-second tick counts down, reports and stops.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/session/ExperienceModel.h"
#include "models/session/RemoteModel.h"
#include "records/User.h"

namespace {

constexpr const char* Info = "/realname/info";
constexpr const char* Auth = "/realname/auth";
constexpr const char* ExperienceInfo = "/experience/info";
constexpr const char* Report = "/experience/report";

using IdentityControllersTest = ControllerFixture;

TEST_F(IdentityControllersTest, ASubmissionLetsAnAdultGoOnAndSendsAMinorBackToTheHall) {
  struct Case {
    int status;
    bool adult;
    bool online;
    const char* toast;  // Empty for a minor.
    bool continues;     // The paused login.
  };
  const Case cases[] = {
      {2, true, false, "实名认证成功", true},
      {1, true, false, "信息提交成功，系统审核中…", true},
      {1, true, true, "信息提交成功，系统审核中…", false},
      {3, true, false, "实名认证失败，请重新填写", false},
      {2, false, false, "", false},
  };
  QVREALNAME identity;
  identity.id = "110101";
  identity.name = "张三";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << (c.adult ? ", adult" : ", minor"));
    // Status 1 for an adult continues a paused login when offline. Online there is no login to
    // resume, so the same answer gives just the toast.
    app->remoteModel->setOnline(c.online);
    succeed(Auth, str_format(R"("status": %d, "adult": %s)", c.status, c.adult ? "true" : "false"));
    recorder.clear();
    send("EVT_REALNAME_AUTH", &identity);
    step(2);
    EXPECT_EQ(sent(Auth, "id"), "110101");
    if (*c.toast) EXPECT_TRUE(shows(c.toast));
    EXPECT_EQ(recorder.saw("EVT_LOGIN_CONTINUE"), c.continues);
    EXPECT_EQ(recorder.saw("EVT_CLEAR_LOGIN"), !c.adult);
    // No dialog is expected for an adult, which last() gives as a null Value. A minor gets the
    // dialog numbered 2.
    EXPECT_EQ(recorder.last("NTF_SHOW_COMMON_TIP_DIALOG"), c.adult ? Value() : Value(2));
    EXPECT_EQ(recorder.last("NTF_REALNAME_FINISH"), 1);
  }

  fail(Auth, 6, "身份证号有误");
  recorder.clear();
  send("EVT_REALNAME_AUTH", &identity);
  // A refused request does not finish the dialog, unlike status 3 above, where the request
  // succeeds but the verification fails.
  EXPECT_FALSE(recorder.saw("NTF_REALNAME_FINISH"));
}

TEST_F(IdentityControllersTest, ARefreshReopensTheDialogUnlessTheSubmissionIsUnderReview) {
  struct Case {
    int kind;
    int status;
    const char* toast;
    bool reopens;
  };
  // Status 1 puts the server's date into the toast and keeps the dialog closed. Kind 0 does not
  // reopen it even with status 0, for which kind 2 does.
  const Case cases[] = {
      {2, 0, "", true},  {2, 1, "您的实名信息已填写，预计3月1日审核完成 ", false},
      {2, 2, "", true},  {2, 3, "您实名认证失败，请重新填写", true},
      {0, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", status " << c.status);
    succeed(Info, str_format(R"("status": %d, "date": "3月1日")", c.status));
    recorder.clear();
    send("EVT_REALNAME", c.kind);
    if (*c.toast) EXPECT_TRUE(shows(c.toast));
    EXPECT_EQ(recorder.saw("NTF_REALNAME"), c.reopens);
    EXPECT_EQ(recorder.last("NTF_REALNAME_FINISH"), c.kind);
    EXPECT_EQ(app->userModel->getRealName().status, c.status);
  }

  // Kind 1 sends no request, so the count taken before must still hold after it.
  const int earlier = requestCount(Info);
  send("EVT_REALNAME", 1);
  EXPECT_EQ(requestCount(Info), earlier);
  fail(Info, 4, "稍后再试");
  send("EVT_REALNAME", 2);
  EXPECT_TRUE(shows("稍后再试"));
  EXPECT_FALSE(isWaiting());
}

class ExperienceTest : public ControllerFixture {
 protected:
  ExperienceTest() {
    app->userModel->setRealNameLevel(4);
    app->remoteModel->setOnline(true);
    app->experienceModel->setStatus(ExperienceModel::Open);
  }

  // Sets the same remaining time in both replies, so that the report does not overwrite what the
  // fetch brought. The recorder is cleared last, which leaves the tests to see just the events
  // that come after the start.
  void start(int left) {
    succeed(ExperienceInfo, str_format(R"("status": 0, "lefttime": %d)", left));
    succeed(Report, str_format(R"("status": 0, "lefttime": %d)", left));
    send("EVT_EXPMODE_INFO");
    recorder.clear();
  }
};

TEST_F(ExperienceTest, AFetchIsThrottledButEachAskingReportsASecond) {
  start(1800);
  send("EVT_EXPMODE_INFO");
  // start() has already fetched and reported once. The second asking comes too soon for another
  // fetch but still reports, making one fetch and two reports.
  EXPECT_EQ(requestCount(ExperienceInfo), 1);
  EXPECT_EQ(requestCount(Report), 2);
  EXPECT_EQ(sent(Report, "exptime"), "1");
  EXPECT_FALSE(isWaiting());

  app->experienceModel->setStatus(ExperienceModel::Closed);
  send("EVT_EXPMODE_INFO");
  EXPECT_EQ(requestCount(Report), 2);
}

TEST_F(ExperienceTest, TheTickRemindsReportsAndEnds) {
  // One second brings 1201 down to 1200, where the prompt is due. The 29 seconds after it complete
  // the 30 that the next report carries.
  start(1201);
  wait(1);
  EXPECT_EQ(recorder.count("NTF_EXPMODE_PROMPT"), 1);
  wait(29);
  settleHttp();
  EXPECT_EQ(recorder.last("EVT_EXPMODE_REPORT"), 30);

  // The 30 seconds that have passed let this fetch through the throttle. The wait of 3 then
  // outlasts the 2 seconds left.
  start(2);
  wait(3);
  settleHttp();
  EXPECT_TRUE(recorder.saw("NTF_EXPMODE_STATUS"));
  EXPECT_TRUE(recorder.saw("NTF_EXPMODE_PROCESSDIALOG"));
  recorder.clear();
  wait(2);
  EXPECT_FALSE(recorder.saw("NTF_EXPMODE_STATUS"));  // The tick has stopped.

  wait(10);  // A fetch only every ten seconds.
  start(100);
  // With most of the 100 seconds left, going offline ends the tick: one status event follows, and
  // two more seconds add none.
  app->remoteModel->setOnline(false);
  wait(1.1f);
  EXPECT_EQ(recorder.count("NTF_EXPMODE_STATUS"), 1);
  wait(2);
  EXPECT_EQ(recorder.count("NTF_EXPMODE_STATUS"), 1);
}

}  // namespace
