/*
 * Exercises the way requests travel between WebManager and a loopback server: their order,
 * refusals and broken replies, the time limit, certificates, a changed host, cookies and the log.
 * A call either joins the queue or is sent at once, and the callbacks put their codes into a
 * shared list while finishHttpRequests() drains what is pending. Replies are therefore set up
 * before that drain, and results are read after it.
 */
#include <chrono>

#include "Engine/core/Base64.h"
#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Tests/support/WebFixture.h"
#include "web/Developer.h"
#include "web/results/Login.h"
#include "web/results/Prop.h"
#include "web/results/Register.h"
#include "web/results/Room.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class Transport : public WebFixture {
 protected:
  // Answers the paths that have no reply of their own; what reply() and replyOnce() set for a path
  // goes before it.
  Transport() { server.replyToOthers(R"({"code": 0})"); }

  // Codes are stored in the order in which the callbacks run, so a test can compare order as well
  // as value. The lambda points to the fixture and must not run after it is gone.
  auto record() {
    return [this](const WebResult& result) { codes.push_back(result.code); };
  }

  WebManager& web = *app->webManager;
  std::vector<int> codes;
};

TEST_F(Transport, QueuedRequestsKeepTheirOrderAndAnImmediateOnePassesThem) {
  server.reply("/checklogin", R"({"code": 1})");
  server.reply("/roominfo", R"({"code": 2})");
  server.reply("/charm/config", R"({"code": 3})");
  server.reply("/package", R"({"code": 4})");
  server.hold("/checklogin");
  web.doCheckLogin(record());
  web.doGetRoomInfo(record());
  web.doGetCharmConfig(record(), false);
  // Waits until /checklogin has arrived. Otherwise /package, which overtakes the queue, could
  // reach the server first and the check of the paths would fail by chance.
  ASSERT_TRUE(server.waitForRequests(1));
  web.doGetPropsDataInfo(record(), true);

  ASSERT_TRUE(finishHttpRequestsUntil([this] { return !codes.empty(); }));
  // /roominfo and /charm/config were called before /package and are still missing: the queue holds
  // them back until the request ahead has ended.
  EXPECT_THAT(server.paths(), ElementsAre("/checklogin", "/package"));
  server.release("/checklogin");
  finishHttpRequests();
  EXPECT_THAT(codes, ElementsAre(4, 1, 2, 3));
}

TEST_F(Transport, TheEnvelopeOfARefusal) {
  server.replyOnce(
      "/checklogin",
      R"({"code": -100, "reason": "冻结", "contacturl": "u", "erroptions": {"a": "1", "a": "2", "n": 5}})");
  server.replyOnce("/checklogin", "{}");
  std::vector<WebResult> results;
  for (int i = 0; i < 2; ++i) web.doCheckLogin([&](const WebResult& result) { results.push_back(result); });
  finishHttpRequests();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].code, -100);
  EXPECT_EQ(results[0].reason, "冻结");
  EXPECT_EQ(results[0].contacturl, "u");
  // The first of two equal keys wins, and the number under n is dropped, not turned into text.
  EXPECT_THAT(results[0].erroptions, ElementsAre(Pair("a", "1")));
  // An empty object is valid JSON, but without a code it must not pass for a success.
  EXPECT_EQ(results[1].code, -1);
}

TEST_F(Transport, EveryUnusableReplyIsOneNetworkFailure) {
  const LoopbackHttpServer::Reply replies[] = {
      {R"({"code": 0})", 500}, "", "  ", R"({"code": 0)", "[0]", "0", "<html>"};
  for (const auto& reply : replies) {
    server.replyOnce("/checklogin", reply);
    web.doCheckLogin(record());
  }
  developer::setServerHost(LoopbackHttpServer().url());  // Gone again by the time of the request.
  web.doCheckLogin(record());
  finishHttpRequests();
  // Seven replies and the dead host make eight codes, so a failure that is reported twice is
  // caught as well.
  EXPECT_EQ(codes, std::vector(std::size(replies) + 1, WebResult::kNetworkFailure));
}

// The one slow test of the web API: the limit on a transfer is thirty seconds.
TEST_F(Transport, ASilentServerIsOneNetworkFailureAfterThirtySecondsAndTheQueueMovesOn) {
  server.hold("/checklogin");
  web.doCheckLogin(record());
  web.doGetRoomInfo(record());
  const auto start = std::chrono::steady_clock::now();
  finishHttpRequests();
  const auto waited = std::chrono::steady_clock::now() - start;

  EXPECT_THAT(codes, ElementsAre(WebResult::kNetworkFailure, 0));
  // Leaves a second of slack below the limit, and the next line fifteen above it.
  EXPECT_GE(waited, std::chrono::seconds(29));
  EXPECT_LT(waited, std::chrono::seconds(45));
  server.release("/checklogin");
}

TEST_F(Transport, AnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
  LoopbackHttpServer impostor(LoopbackHttpServer::Security::SelfSignedCertificate);
  // With code 0 waiting here, a connection that went through would show up as a 0 in codes.
  impostor.replyToOthers(R"({"code": 0})");
  developer::setServerHost(impostor.url());
  web.doCommonLogin("me", "secret", [this](const LoginResult& result) { codes.push_back(result.code); });
  finishHttpRequests();
  EXPECT_THAT(codes, ElementsAre(WebResult::kNetworkFailure));
  EXPECT_THAT(impostor.paths(), testing::IsEmpty());
}

TEST_F(Transport, AChangedHostServesOnlyLaterRequests) {
  LoopbackHttpServer other;
  web.doCheckLogin(nullptr);
  // Changed before the queue is drained: a request keeps the host that was set when it was called.
  developer::setServerHost(other.url());
  web.doGetRoomInfo(nullptr);
  finishHttpRequests();
  EXPECT_THAT(server.paths(), ElementsAre("/checklogin"));
  EXPECT_THAT(other.paths(), ElementsAre("/roominfo"));
}

TEST_F(Transport, NothingIsSentBeforeInitializing) {
  EXPECT_FALSE(WebManager().doCheckLogin(record()));
  EXPECT_EQ(engine::http().pendingCount(), 0);
}

TEST_F(Transport, TheSessionCookieReachesBothPathsAndSurvivesARestartInProtectedForm) {
  server.reply("/login/v2", {R"({"code": 0})", 200, "session=opensesame; Path=/"});
  // Called from the callback, when the cookie of the answer is already in use. The flag true sends
  // /package past the queue, while /checklogin below goes through it.
  web.doCommonLogin("me", "secret", [this](const LoginResult&) { web.doGetPropsDataInfo(nullptr, true); });
  finishHttpRequests();
  EXPECT_EQ(server.requests("/package").at(0).cookie, "session=opensesame");

  const std::string stored = engine::files::read(engine::files::writableFolder() + "cookies").value();
  EXPECT_THAT(stored, Not(HasSubstr("opensesame")));
  // Plain Base64 would hide the text from the check above, so the decoded form is searched too.
  // Content that isn't Base64 counts as empty here.
  EXPECT_THAT(engine::decodeBase64(stored).value_or(""), Not(HasSubstr("opensesame")));

  // Empties the cookies in memory, so the one sent after the restart can come from the file alone.
  engine::http().setCookies("");
  WebManager restarted;
  restarted.initialize();
  restarted.doCheckLogin(nullptr);
  finishHttpRequests();
  EXPECT_EQ(server.requests("/checklogin").at(0).cookie, "session=opensesame");
}

// The file is brought up to date by the answer that changes a cookie, though most answers set none.
TEST_F(Transport, ACookieChangedByALaterAnswerIsTheOneKept) {
  server.reply("/login/v2", {R"({"code": 0})", 200, "session=first; Path=/"});
  server.reply("/package", {R"({"code": 0})", 200, "session=second; Path=/"});
  web.doCommonLogin("me", "secret", [this](const LoginResult&) {
    web.doCheckLogin([this](const WebResult&) { web.doGetPropsDataInfo(nullptr, true); });
  });
  finishHttpRequests();
  EXPECT_EQ(server.requests("/checklogin").at(0).cookie, "session=first");

  engine::http().setCookies("");
  WebManager restarted;
  restarted.initialize();
  restarted.doCheckLogin(nullptr);
  finishHttpRequests();
  // Index 1, because /checklogin was already requested once before the restart.
  EXPECT_EQ(server.requests("/checklogin").at(1).cookie, "session=second");
}

TEST_F(Transport, TheLogShowsNoSecret) {
  std::string log;
  engine::log::setObserver([&log](engine::log::Level, const std::string& line) { log += line + '\n'; });
  server.reply("/login/v2", R"({"id": 424242, "session_key": "SECRET", "wxuserinfo": {"verify\u0074oken": "SECRET"},
      "myfamily": {"name": "Clan"}, "realnameinfo": {"id": "SECRET", "name": "SECRET"}, "l": [{"authcode": 777777}]})");
  server.reply("/realname/auth", R"({"id": "SECRET", "name": "SECRET"})");
  // Breaks off in the middle and can't be parsed, yet its token has to stay out of the log too.
  server.reply("/deveza/pay/callback/v2", R"({"purchasetoken": "SECRET", "cut)");

  // The password contains '&' and '=', so hiding just the part up to the '&' would leave SECRET in
  // the log.
  web.doCommonLogin("Player", "a&b=SECRET", nullptr);
  web.doHwLogin("", "", "", "", "SECRET", "", "", "SECRET", "SECRET", nullptr);
  web.doAppleLogin("", "SECRET", "SECRET", nullptr);
  web.doWeChatLogin("", "SECRET", nullptr);
  web.doAuthRealName("SECRET", "SECRET", nullptr);
  web.doRegisterCommit("", "SECRET", "SECRET", "SECRET", nullptr);
  web.doGuestUpgradeCommit("", "SECRET", "SECRET", "SECRET", nullptr);
  web.doBindMobile("", "SECRET", "SECRET", nullptr);
  web.doMobileResetPWD("", 777777, "SECRET", nullptr);
  web.doGetExchangeCodeVerify("SECRET", nullptr);
  web.doAppStoreDeliver("", "SECRET", nullptr);
  web.doHwPayCallback("", "", "", nullptr);
  finishHttpRequests();
  // The observer refers to the local log, so it is removed before that string goes away.
  engine::log::setObserver(nullptr);

  for (const char* secret : {"SECRET", "777777"}) EXPECT_THAT(log, Not(HasSubstr(secret)));
  for (const char* shown : {"user=Player", "424242", "Clan"}) EXPECT_THAT(log, HasSubstr(shown));
  EXPECT_EQ(server.requests("/login/v2").at(0).parameter("password"), "a&b=SECRET");
}
