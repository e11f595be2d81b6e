/*
 * Drives the login flow with events and checks the request paths, notifications and stored state
 * that follow. The fixture makes the login paths answer with one and the same player, so a test
 * overrides just the reply it is about. An accepted web login goes on to /gameinfo and /roominfo,
 * and its reply names the port of the fake game server, where the player then logs in over the
 * socket. What a login records in storage decides the route of the next automatic login, so steps
 * within a test depend on their order.
 */
#include "Net/Socket/ConnectProxy.h"
#include "Tests/support/ControllerFixture.h"
#include "Tests/support/FakeGameServer.h"
#include "config/Settings.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/RoomModel.h"
#include "util/ReaderWriter.h"
#include "util/platform/PlatformFunction.h"
#include "web/WebManager.h"
#include "zudedIvizodez.pb.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

const ValueMap Credentials{{"username", "abc1"}, {"password", "secret1"}};

class LoginControllerTest : public ControllerFixture {
 protected:
  // Must differ from Me, or the check that a refused login leaves the user unchanged would prove
  // nothing. The id is also written out in the JSON replies below, so change them together.
  static constexpr uint64_t Newcomer = 777;

  // Sets the ordinary case: with account level 1 an account login would go to the guest path, and
  // without the policy check an automatic login would stop at the panel without a request.
  LoginControllerTest() {
    settings::set("account_level", "0");
    settings::set("customized_version", "false");
    storage()->setCheckPolicy(true);
    acceptLogins();
    succeed("/gameinfo", R"("users": [{"id": 777, "money": 5000}])");
    succeed("/roominfo", R"("rooms": [{"roomid": 12}])");
  }

  static LocalStorageModel* storage() { return app->localStorageModel; }

  // The argument is spliced in as the last members of the JSON object, so it must be a member list
  // without a trailing comma, and not empty. A test may call this again to replace the replies, as
  // the sign-in and identity tests do.
  void acceptLogins(const std::string& more = R"("issigned": false)") {
    const std::string player = str_format(R"("session_key": "key", "id": 777, "nick": "新人",
        "verifytoken": "token", "wxuserinfo": {"verifytoken": "wxtoken"}, "connsvrd": {"ip": "127.0.0.1", "port": %d}, %s)",
                                          game.port(), more.c_str());
    for (const char* path : {"/login/v2", "/guestlogin/v2", "/wechat/login/app/refreshtoken",
                             "/wechat/login/app/verifytoken", "/apple/login", "/login/verifytoken", "/deveza/login/v4"})
      succeed(path, player);
  }

  // The paths that an event leads to, also by way of an SDK.
  std::vector<std::string> pathsAfter(const std::string& event, engine::Payload payload = {}) {
    // The server keeps its paths for the whole test, so their earlier number marks where the new
    // ones begin.
    const size_t earlier = server.paths().size();
    // Clearing here lets a test ask after the call what this one event has led to.
    recorder.clear();
    dispatch(event, std::move(payload));
    step(3);
    settleHttp();
    // Both iterators below must come from one vector, which this copy ensures.
    const std::vector<std::string> paths = server.paths();
    return {paths.begin() + earlier, paths.end()};
  }

  // Plays the server's side of the socket login. A web login must have come first, since its reply
  // carries the port to connect to. The login must name the id from that reply; result 0 accepts
  // it, and settling lets the requests that follow finish.
  void acceptSocketLogin() {
    game.accept();
    const REQUserLogin login = game.expect<REQUserLogin>();
    EXPECT_EQ(login.user_id(), Newcomer);
    game.send<ACKUserLogin>("result_id: 0");
    game.deliver();
    settleHttp();
  }

  // Being a member, it is built before the constructor's body runs, which acceptLogins() needs in
  // order to read the port.
  FakeGameServer game{*app->connectProxy, [this] { step(); }};
};

TEST_F(LoginControllerTest, AnAccountLoginRunsOnceThroughToTheHallsRequests) {
  // These two events are dispatched without settling, so the first login is still under way when
  // the guest login and the repeated account login arrive. Both must be ignored: one /login/v2
  // request and one NTF_LOGIN_BEGIN remain.
  dispatch("EVT_COMMON_LOGIN", Credentials);
  dispatch("EVT_GUEST_LOGIN");
  send("EVT_COMMON_LOGIN", Credentials);
  EXPECT_THAT(server.paths(), ElementsAre("/login/v2", "/gameinfo", "/roominfo"));
  EXPECT_EQ(recorder.count("NTF_LOGIN_BEGIN"), 1);
  EXPECT_EQ(app->userModel->getMyDisplayedInfo().nick, "新人");
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 5000);
  EXPECT_EQ(app->roomModel->getListRoomInfo().size(), 1);
  EXPECT_EQ(storage()->getAccountInfo(Newcomer).password, "secret1");

  acceptSocketLogin();
  EXPECT_TRUE(app->remoteModel->isOnline());
  EXPECT_EQ(recorder.last("EVT_GET_SIGNINFO"), 1);
  EXPECT_EQ(requestCount("/address/cfg"), 1);
}

TEST_F(LoginControllerTest, WhoHasSignedInTodayIsNotAskedAgain) {
  acceptLogins(R"("issigned": 1)");
  send("EVT_GUEST_LOGIN");
  acceptSocketLogin();
  // The address event shows that the chain has run on after the socket login, so the absence of
  // EVT_GET_SIGNINFO is due to the sign-in flag and not to a login that stopped early.
  EXPECT_TRUE(recorder.saw("EVT_ADDRESS_CFG"));
  EXPECT_FALSE(recorder.saw("EVT_GET_SIGNINFO"));
}

// Runs each route once by its own event and once through the automatic login, which goes by the
// recorded type. An account login repeats its path, the WeChat and Apple logins change to a path
// that verifies a token, and the guest and customized logins lead back to the panel.
TEST_F(LoginControllerTest, EachRouteIsRepeatedByTheNextAutomaticLogin) {
  const struct {
    const char* event;
    ValueMap form;
    const char* path;
    LoginType type;
    const char* nextPath;  // Null for the login panel.
  } routes[] = {
      {"EVT_COMMON_LOGIN", Credentials, "/login/v2", kCommonLogin, "/login/v2"},
      {"EVT_GUEST_LOGIN", {}, "/guestlogin/v2", kGuestLogin, nullptr},
      {"EVT_WECHAT_LOGIN", {}, "/wechat/login/app/refreshtoken", kWeChatLogin, "/wechat/login/app/verifytoken"},
      {"EVT_APPLE_LOGIN", {}, "/apple/login", kAppleLogin, "/login/verifytoken"},
      {"EVT_CUSTOMIZED_LOGIN", {{"realnameverified", true}}, "/deveza/login/v4", kCustomizedLogin, nullptr},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.event);
    EXPECT_THAT(pathsAfter(route.event, route.form), ElementsAre(route.path, "/gameinfo", "/roominfo"));
    EXPECT_EQ(storage()->getRecordLoginType(), route.type);
    // Storage lasts from one route to the next, so this also checks that the guest login takes
    // back what the account login before it had set.
    EXPECT_EQ(storage()->hasRecordLogin(), route.type == kCommonLogin);

    const std::vector<std::string> next = pathsAfter("EVT_AUTO_LOGIN");
    // An empty list and a null path both become "", so a route that ends at the panel compares
    // equal without reading the front of an empty vector.
    EXPECT_EQ(next.empty() ? "" : next.front(), route.nextPath ? route.nextPath : "");
    EXPECT_EQ(recorder.saw("NTF_SELECTLOGIN_PANEL"), !route.nextPath);
  }
}

TEST_F(LoginControllerTest, AnOutsideAccountWithoutATokenIsAskedAgain) {
  // The type is set by hand and no login has run in this test, so there is no token to verify.
  storage()->setRecordLoginType(kWeChatLogin);
  EXPECT_THAT(pathsAfter("EVT_AUTO_LOGIN"), testing::Contains("/wechat/login/app/refreshtoken"));

  storage()->setRecordLoginType(kAppleLogin);
  EXPECT_THAT(pathsAfter("EVT_AUTO_LOGIN"), testing::Not(testing::Contains("/login/verifytoken")));
}

TEST_F(LoginControllerTest, WithoutAccountsTheEditionChoosesTheRoute) {
  settings::set("account_level", "1");
  EXPECT_THAT(pathsAfter("EVT_COMMON_LOGIN", Credentials), testing::Contains("/guestlogin/v2"));
  // The account level is still 1 here; the customized edition takes precedence over the guest
  // route.
  settings::set("customized_version", "true");
  EXPECT_THAT(pathsAfter("EVT_GUEST_LOGIN"), testing::Contains("/deveza/login/v4"));

  storage()->setCheckPolicy(false);
  EXPECT_THAT(pathsAfter("EVT_AUTO_LOGIN"), IsEmpty());
  EXPECT_TRUE(recorder.saw("NTF_SELECTLOGIN_PANEL"));
}

// The rows follow the order of the checks: the account comes before the password. "1a" breaks the
// rule about the first letter, while "12345", being digits alone, is judged as a phone number. The
// eleven digits pass as one, so that row gets as far as the empty password.
TEST_F(LoginControllerTest, MalformedCredentialsNeverReachTheServer) {
  const struct {
    const char *account, *password, *message;
    int code;
  } cases[] = {
      {"", "", "账号不能为空", 1040},
      {"a b", "x", "账号不能包含空格或特殊字符", 1040},
      {"a_b", "x", "账号只能包含数字和字母", 1040},
      {"1a", "x", "账号必须以字母开头", 1040},
      {"12345", "x", "手机号格式不正确", 1040},
      {"13800138000", "", "密码不能为空", 1041},
      {"a1", "x y", "密码不能包含空格或特殊字符", 1041},
  };
  for (const auto& [account, password, message, code] : cases) {
    EXPECT_THAT(pathsAfter("EVT_COMMON_LOGIN", ValueMap{{"username", account}, {"password", password}}), IsEmpty());
    EXPECT_EQ(recorder.last("NTF_LOGIN_VALIDATE_FALIED"), Value(ValueMap{{"code", code}, {"message", message}}));
  }
}

TEST_F(LoginControllerTest, ARefusalChangesNothingAndStopsTheChain) {
  fail("/login/v2", 1002, "密码错误");
  EXPECT_THAT(pathsAfter("EVT_COMMON_LOGIN", Credentials), ElementsAre("/login/v2"));
  EXPECT_EQ(recorder.last("NTF_LOGIN_FAILED")["message"], "密码错误");
  EXPECT_EQ(app->userModel->getMyUserId(), Me);
  EXPECT_FALSE(storage()->hasRecordAccount());

  // Here the login itself is accepted and the next link fails, so /roominfo must not be requested.
  fail("/gameinfo", 1);
  EXPECT_THAT(pathsAfter("EVT_GUEST_LOGIN"), ElementsAre("/guestlogin/v2", "/gameinfo"));
  EXPECT_TRUE(recorder.saw("NTF_LOGIN_ERROR"));
}

TEST_F(LoginControllerTest, IdentityAndExperienceTimePauseTheLogin) {
  const std::pair<const char*, const char*> pauses[] = {
      {R"("realnamelevel": 4, "experienceinfo": {"status": 0, "lefttime": 0})", "NTF_EXPMODE_PROCESSDIALOG"},
      {R"("realnamelevel": 4, "realnameinfo": {"status": 2})", "NTF_SHOW_COMMON_TIP_DIALOG"},
      {R"("realnamelevel": 4, "experienceinfo": {"status": 1})", "NTF_REALNAME"},
  };
  for (const auto& [state, explanation] : pauses) {
    acceptLogins(state);
    EXPECT_THAT(pathsAfter("EVT_GUEST_LOGIN"), ElementsAre("/guestlogin/v2")) << state;
    EXPECT_TRUE(recorder.saw("NTF_LOGIN_PAUSE") && recorder.saw(explanation)) << state;
  }
  // Resumes the login that the last case paused: it goes on with /gameinfo and does not send the
  // login again.
  EXPECT_THAT(pathsAfter("EVT_LOGIN_CONTINUE"), ElementsAre("/gameinfo", "/roominfo"));

  // Differs from the first pause just in the time left, 60 instead of 0, and that is enough to let
  // the login through.
  acceptLogins(R"("realnamelevel": 4, "experienceinfo": {"status": 0, "lefttime": 60})");
  EXPECT_THAT(pathsAfter("EVT_GUEST_LOGIN"), testing::Contains("/roominfo"));

  // This pause comes before any request, unlike those above, which follow the server's reply.
  EXPECT_THAT(pathsAfter("EVT_CUSTOMIZED_LOGIN", ValueMap{{"realnamerequired", true}}), IsEmpty());
  EXPECT_EQ(recorder.last("NTF_SHOW_COMMON_TIP_DIALOG"), 3);
}

TEST_F(LoginControllerTest, APromotionCodeOnTheClipboardIsReportedOnce) {
  PlatformFunction::copyText("来玩 gouji_[abc]");
  EXPECT_THAT(pathsAfter("EVT_GUEST_LOGIN"),
              ElementsAre("/guestlogin/v2", "/promotion/report", "/gameinfo", "/roominfo"));
  // Nothing has been copied since the first login, so the same code must not be reported twice.
  EXPECT_THAT(pathsAfter("EVT_GUEST_LOGIN"), ElementsAre("/guestlogin/v2", "/gameinfo", "/roominfo"));
}

TEST_F(LoginControllerTest, OnlyALostSessionEndsTheLogin) {
  EXPECT_THAT(pathsAfter("EVT_CHECK_LOGIN"), IsEmpty());
  // Set directly, without a socket login; while offline the check above sent no request.
  app->remoteModel->setOnline(true);
  // An error other than the lost session is passed over: the chain goes on to EVT_CHECK_SCHEMES
  // and the player stays undisturbed.
  fail("/checklogin", -102);
  send("EVT_CHECK_LOGIN");
  EXPECT_TRUE(recorder.saw("EVT_CHECK_SCHEMES"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));

  fail("/checklogin", -101);
  send("EVT_CHECK_LOGIN");
  step(2);
  EXPECT_FALSE(app->remoteModel->isOnline());
  EXPECT_TRUE(recorder.saw("NTF_CLOSE_GAME"));
  // The recorder was not cleared between the two failures, so the count covers both: -102 adds
  // nothing and -101 adds one.
  EXPECT_EQ(recorder.count("EVT_COMMON_ERROR"), 1);
}

TEST_F(LoginControllerTest, TheDeviceIdIsFixedOnceThePermissionsAreGranted) {
  android.setFailing("hasRequiredPermissions");
  send("EVT_AUTO_CHECK_POLICY");
  EXPECT_TRUE(recorder.saw("NTF_SELECTLOGIN_PANEL"));
  EXPECT_EQ(app->webManager->getDeviceId(), "");

  android.setFailing("hasRequiredPermissions", false);
  send("EVT_MANUAL_CHECK_POLICY");
  EXPECT_NE(app->webManager->getDeviceId(), "");
  EXPECT_EQ(app->webManager->getDeviceId(), util::ReaderWriter::LoadStringFromXML("DeviceID"));

  // An id already stored must win over a newly made one, so the restarted app has to take "older"
  // from storage.
  util::ReaderWriter::SaveStringToXML("DeviceID", "older");
  restartApp();
  send("EVT_MANUAL_CHECK_POLICY");
  EXPECT_EQ(app->webManager->getDeviceId(), "older");
}

}  // namespace
