#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "Engine/core/Clock.h"
#include "Engine/core/Store.h"
#include "LocalServer/state/Codes.h"
#include "LocalServer/state/Credentials.h"
#include "LocalServer/state/Outbox.h"
#include "LocalServer/state/Secrets.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "Tests/support/TemporaryFolder.h"

namespace server {
namespace {

using engine::Value;

TEST(CodesTest, ACodeServesOnceAndDiesOfAgeOrOfWrongTries) {
  Codes codes;
  const std::string first = codes.issue("register", "13800000001", 0);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(codes.check("findpwd", "13800000001", first, 1), Codes::Verdict::Dead) << "sent for another purpose";
  EXPECT_EQ(codes.check("register", "13800000001", first, 1), Codes::Verdict::Accepted);
  EXPECT_EQ(codes.check("register", "13800000001", first, 2), Codes::Verdict::Dead) << "served twice";

  const std::string old = codes.issue("register", "13800000002", 0);
  EXPECT_EQ(codes.check("register", "13800000002", old, Codes::LifeSeconds), Codes::Verdict::Dead);

  const std::string tried = codes.issue("register", "13800000003", 0);
  const std::string wrong = tried == "000000" ? "000001" : "000000";
  for (int attempt = 1; attempt < Codes::MostWrongTries; ++attempt) {
    EXPECT_EQ(codes.check("register", "13800000003", wrong, 1), Codes::Verdict::Wrong);
  }
  EXPECT_EQ(codes.check("register", "13800000003", wrong, 1), Codes::Verdict::Dead);
  EXPECT_EQ(codes.check("register", "13800000003", tried, 1), Codes::Verdict::Dead) << "died of the fifth";
}

TEST(CodesTest, AnAddressGetsOneCodeAMinute) {
  Codes codes;
  EXPECT_FALSE(codes.issue("register", "a@b.cn", 100).empty());
  EXPECT_TRUE(codes.issue("findpwd", "a@b.cn", 159).empty());
  EXPECT_FALSE(codes.issue("register", "c@d.cn", 159).empty());
  const std::string again = codes.issue("register", "a@b.cn", 160);
  EXPECT_EQ(codes.check("register", "a@b.cn", again, 161), Codes::Verdict::Accepted) << "the newest code holds";
}

TEST(CodesTest, APassServesOnceWhileItIsGood) {
  Codes codes;
  const std::string pass = codes.issuePass("safety", Value(7), 0, 600);
  EXPECT_EQ(codes.peekPass("reset", pass, 1), nullptr);
  ASSERT_NE(codes.peekPass("safety", pass, 599), nullptr);
  EXPECT_EQ(codes.takePass("safety", pass, 599), Value(7));
  EXPECT_TRUE(codes.takePass("safety", pass, 599).isNull());
  const std::string late = codes.issuePass("safety", Value(7), 0, 600);
  EXPECT_TRUE(codes.takePass("safety", late, 600).isNull());
}

// A table's messages carry 31 bits of a user id: past the last of those, ids are taken again from those left free.
TEST(AccountIdsTest, StayBelowTwoToTheThirtyFirst) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "accounts.db";
  {
    engine::Store store;
    ASSERT_TRUE(store.open(path));
    store.set("lastId", std::to_string(INT32_MAX - 1));
    ASSERT_TRUE(store.flush());
  }
  Accounts accounts;
  ASSERT_TRUE(accounts.open(path));
  EXPECT_EQ(accounts.create("guest:a", "游客").id, uint64_t{INT32_MAX});
  const uint64_t lowest = accounts.create("guest:b", "游客").id;
  EXPECT_EQ(lowest, 100001u);
  accounts.save(*accounts.find(lowest));
  EXPECT_EQ(accounts.create("guest:c", "游客").id, 100002u) << "the one just made is taken";
  EXPECT_EQ(accounts.findByIdentity("guest:a")->id, uint64_t{INT32_MAX});
}

// A player's ways through the account routes, with the codes read from the outbox as he would read his phone.
struct AccountsTest : WebServerFixture {
  AccountsTest() { world->dataFolder = folder.path(); }

  std::string lastCode() const { return Outbox(folder.path()).lastCode(); }

  // A pass account of this number, logged in.
  Value registered(const std::string& mobile, const std::string& password) {
    EXPECT_EQ(codeOf("/mobile/register/verifycode", {{"mobile", mobile}}), 0);
    const Value verified =
        post("/mobile/register/verify", {{"mobile", mobile}, {"password", password}, {"verifycode", lastCode()}});
    EXPECT_EQ(
        codeOf("/mobile/register/commit",
               {{"mobile", mobile}, {"authcode", verified["authcode"].asString()}, {"name", "王小明"}, {"id", Adult}}),
        0);
    world->codes = {};  // As if a minute had passed.
    return post("/login/v2", {{"user", mobile}, {"password", password}});
  }

  // The safety token of an action, through the code to the bound number.
  std::string safetyToken(int action) {
    world->codes = {};  // As if a minute had passed.
    const Value checked = post("/account/safety/precheck", {{"action", std::to_string(action)}});
    if (checked["safetytype"].asInt() == 1) return checked["safetytoken"].asString();
    const std::string verifyToken = checked["verifytoken"].asString();
    EXPECT_EQ(codeOf("/account/safety/verifycode", {{"verifytype", "1"}, {"verifytoken", verifyToken}}), 0);
    return post("/account/safety/verify", {{"verifycode", lastCode()}, {"verifytoken", verifyToken}})["safetytoken"]
        .asString();
  }

  // Accounts with a user name and a password, made at once, sharing one hash.
  void passAccounts(const std::string& prefix, int count, const std::string& password) {
    const std::string hash = hashPassword(password);
    for (int n = 0; n < count; ++n) {
      Account& account = world->accounts.create("name:" + prefix + std::to_string(n), "玩家");
      credentials::setName(*world, account, prefix + std::to_string(n));
      account.passwordHash = hash;
      ASSERT_TRUE(world->accounts.save(account));
    }
  }

  // The nine-digit pass of a reset by the bound number.
  std::string resetPass(const std::string& mobile) {
    world->codes = {};  // As if a minute had passed.
    EXPECT_EQ(codeOf("/mobile/findpwd/verifycode", {{"telnum", mobile}}), 0);
    return post("/mobile/findpwd/forgetpwd", {{"telnum", mobile}, {"verifycode", lastCode()}})["authcode"].asString();
  }

  static constexpr const char* Adult = "110101199003076632";
  static constexpr const char* Minor = "11010120150307123X";
};

TEST_F(AccountsTest, ARegisteredNumberLogsInAndIsTakenForOthers) {
  EXPECT_EQ(post("/login/v2", {{"user", "13800000001"}, {"password", "secret1"}})["reason"].asString(), "账号不存在");
  EXPECT_EQ(codeOf("/mobile/register/verifycode", {{"mobile", "12345"}}), 1101);
  EXPECT_EQ(codeOf("/mobile/register/verifycode", {{"mobile", "13800000001"}}), 0);
  EXPECT_EQ(
      codeOf("/mobile/register/verify", {{"mobile", "13800000001"}, {"password", "secret1"}, {"verifycode", "abcdef"}}),
      1104);
  const Value verified =
      post("/mobile/register/verify", {{"mobile", "13800000001"}, {"password", "secret1"}, {"verifycode", lastCode()}});
  const httplib::Params commit{
      {"mobile", "13800000001"}, {"authcode", verified["authcode"].asString()}, {"name", "王小明"}, {"id", Adult}};
  httplib::Params wrongId = commit;
  wrongId.find("id")->second = "110101199003076633";
  EXPECT_EQ(codeOf("/mobile/register/commit", wrongId), 1109);
  EXPECT_EQ(codeOf("/mobile/register/commit", commit), 0) << "the pass outlives a refused identity";
  EXPECT_EQ(codeOf("/mobile/register/commit", commit), 1106) << "and serves once";

  const Value login = post("/login/v2", {{"user", "13800000001"}, {"password", "secret1"}});
  EXPECT_EQ(login["mobile"].asString(), "13800000001");
  EXPECT_NEAR(login["mobiletime"].asInt(), 30 * 24 * 3600, 5) << "the seconds since the commit count";
  EXPECT_EQ(login["realnameinfo"]["status"].asInt(), 2);
  EXPECT_EQ(login["realnameinfo"]["name"].asString(), "王**");
  EXPECT_EQ(login["realnameinfo"]["id"].asString(), "1101**********6632");
  EXPECT_TRUE(login["realnameinfo"]["adult"].asBool());
  EXPECT_EQ(codeOf("/login/v2", {{"user", "13800000001"}, {"password", "secret2"}}), 1041);
  EXPECT_EQ(codeOf("/mobile/register/verifycode", {{"mobile", "13800000001"}}), 1102);
}

TEST_F(AccountsTest, AnUpgradedGuestKeepsHisBeansAndHisDeviceGetsANewGuest) {
  const Value guest = post("/guestlogin/v2", {{"deviceid", "phone"}});
  world->accounts.find(guest["id"].asInt64())->beans = 12345;
  ASSERT_EQ(codeOf("/guestupgrade/verifycode", {{"mobile", "13900000002"}}), 0);
  const Value verified =
      post("/guestupgrade/verify", {{"mobile", "13900000002"}, {"password", "secret1"}, {"verifycode", lastCode()}});
  ASSERT_EQ(
      codeOf(
          "/guestupgrade/commit",
          {{"mobile", "13900000002"}, {"authcode", verified["authcode"].asString()}, {"name", "李华"}, {"id", Minor}}),
      0);
  const Value upgraded = post("/login/v2", {{"user", "13900000002"}, {"password", "secret1"}});
  EXPECT_EQ(upgraded["id"], guest["id"]);
  EXPECT_EQ(world->accounts.find(upgraded["id"].asInt64())->beans, 12345);
  EXPECT_FALSE(upgraded["realnameinfo"]["adult"].asBool());
  EXPECT_EQ(codeOf("/guestupgrade/verifycode", {{"mobile", "13900000003"}}), 1110) << "no longer a guest";
  EXPECT_NE(post("/guestlogin/v2", {{"deviceid", "phone"}})["id"], guest["id"]);
}

// The login tells whether today's sign-in is done, so that the client opens it until it is.
TEST_F(AccountsTest, TheLoginSaysWhetherTodaysSignInIsDone) {
  EXPECT_EQ(post("/guestlogin/v2", {{"deviceid", "phone"}})["issigned"].asInt(), 0);
  EXPECT_EQ(post("/guestlogin/v2", {{"deviceid", "phone"}})["issigned"].asInt(), 0) << "closed, not signed";
  ASSERT_EQ(codeOf("/sign/v2"), 0);
  EXPECT_EQ(post("/guestlogin/v2", {{"deviceid", "phone"}})["issigned"].asInt(), 1);
}

// The mail box is bound behind a code to the number; then it recovers the password, and the old one is refused.
TEST_F(AccountsTest, APasswordIsRecoveredThroughTheBoundMailBoxOnce) {
  registered("13800000004", "oldpass1");
  const std::string token = safetyToken(3);
  EXPECT_EQ(codeOf("/account/email/bind/verifycode", {{"email", "ming@example.cn"}, {"safetytoken", token}}), 0);
  const Value bound =
      post("/account/email/bind", {{"email", "ming@example.cn"}, {"verifycode", lastCode()}, {"safetytoken", token}});
  EXPECT_EQ(bound["email"].asString(), "ming@example.cn");
  EXPECT_NEAR(bound["time"].asInt(), 7 * 24 * 3600, 5);
  EXPECT_EQ(codeOf("/account/email/unbind", {{"safetytoken", token}}), 1106) << "the token served its one change";

  cookie.clear();
  EXPECT_EQ(codeOf("/emailbox/findpwd/verifycode/v2", {{"emailbox", "nobody@example.cn"}}), 1108);
  EXPECT_EQ(codeOf("/emailbox/findpwd/verifycode/v2", {{"emailbox", "ming@example.cn"}}), 1103) << "a minute apart";
  world->codes = {};
  ASSERT_EQ(codeOf("/emailbox/findpwd/verifycode/v2", {{"emailbox", "ming@example.cn"}}), 0);
  const Value found =
      post("/emailbox/findpwd/forgetpwd/v2", {{"emailbox", "ming@example.cn"}, {"verifycode", lastCode()}});
  EXPECT_EQ(found["user"].asString(), "ming@example.cn");
  const httplib::Params reset{
      {"emailbox", "ming@example.cn"}, {"authcode", found["authcode"].asString()}, {"newpwd", "newpass1"}};
  EXPECT_EQ(codeOf("/emailbox/findpwd/resetpwd/v2", reset), 0);
  EXPECT_EQ(codeOf("/emailbox/findpwd/resetpwd/v2", reset), 1106);
  EXPECT_EQ(codeOf("/login/v2", {{"user", "MING@example.cn"}, {"password", "oldpass1"}}), 1041);
  EXPECT_EQ(codeOf("/login/v2", {{"user", "ming@example.cn"}, {"password", "newpass1"}}), 0);
}

TEST_F(AccountsTest, ASafetyTokenServesOneChangeOfItsOwnKind) {
  registered("13800000005", "oldpass1");
  const std::string forPassword = safetyToken(5);
  EXPECT_EQ(
      codeOf("/account/refid/setup", {{"refid", "ming2024"}, {"password", "oldpass1"}, {"safetytoken", forPassword}}),
      1106);
  EXPECT_EQ(codeOf("/account/password/modify", {{"password", "newpass1"}, {"safetytoken", forPassword}}), 0);
  EXPECT_EQ(codeOf("/account/password/modify", {{"password", "newpass2"}, {"safetytoken", forPassword}}), 1106);
  EXPECT_EQ(codeOf("/account/mobile/bind/verifycode", {{"mobile", "13800000006"}, {"safetytoken", safetyToken(2)}}),
            1121)
      << "a number bound today stays for 30 days";

  const std::string forName = safetyToken(6);
  EXPECT_EQ(
      codeOf("/account/refid/setup", {{"refid", "8ming2024"}, {"password", "newpass1"}, {"safetytoken", forName}}),
      1122);
  EXPECT_EQ(codeOf("/account/refid/setup", {{"refid", "ming2024"}, {"password", "newpass1"}, {"safetytoken", forName}}),
            0);
  EXPECT_EQ(post("/login/v2", {{"user", "ming2024"}, {"password", "newpass1"}})["refid"].asString(), "ming2024");
}

TEST_F(AccountsTest, TheTrialCountsOnlyWhileAnIdentityIsRequiredAndMissing) {
  world->realNameLevel = 4;
  const Value guest = post("/guestlogin/v2", {{"deviceid", "trial"}});
  EXPECT_EQ(guest["realnamelevel"].asInt(), 4);
  EXPECT_EQ(guest["experienceinfo"]["status"].asInt(), 0);
  EXPECT_EQ(guest["experienceinfo"]["lefttime"].asInt(), 3600);
  EXPECT_EQ(post("/experience/report", {{"exptime", "30"}})["lefttime"].asInt(), 3570);
  EXPECT_EQ(post("/experience/report", {{"exptime", "-100"}})["lefttime"].asInt(), 3570);

  EXPECT_EQ(post("/realname/auth", {{"id", "110101199003076633"}, {"name", "王小明"}})["status"].asInt(), 3);
  const Value verified = post("/realname/auth", {{"id", Adult}, {"name", "王小明"}});
  EXPECT_EQ(verified["status"].asInt(), 2);
  EXPECT_EQ(verified["id"].asString(), "1101**********6632");
  EXPECT_EQ(post("/experience/info")["status"].asInt(), 1);
  EXPECT_EQ(post("/realname/info")["name"].asString(), "王**");
}

// Three wrong passwords are free; then each try waits twice as long as the one before, and the tenth wrong one locks
// the account for 15 minutes, the right password with it. Held back, a try is not checked, and says for how long.
TEST_F(AccountsTest, WrongPasswordsAreHeldBackMoreAndMoreThenLockTheAccount) {
  engine::clock::simulate(1'800'000'000'000);
  passAccounts("ming", 1, "secret1");
  const httplib::Params wrong{{"user", "ming0"}, {"password", "wrong12"}};
  const httplib::Params right{{"user", "ming0"}, {"password", "secret1"}};
  for (int tried = 0; tried < 3; ++tried) EXPECT_EQ(codeOf("/login/v2", wrong), 1041);
  const Value held = post("/login/v2", right);
  EXPECT_EQ(held["code"].asInt(), 1045);
  EXPECT_EQ(held["reason"].asString(), "密码错误次数过多，请2秒后再试");
  engine::clock::advanceFrame(1);
  EXPECT_EQ(post("/login/v2", right)["reason"].asString(), "密码错误次数过多，请1秒后再试");

  for (const int wait : {1, 4, 8, 16, 32, 60, 60}) {
    engine::clock::advanceFrame(static_cast<float>(wait));
    EXPECT_EQ(codeOf("/login/v2", wrong), 1041) << wait;
  }
  engine::clock::advanceFrame(60);
  const Value locked = post("/login/v2", right);
  EXPECT_EQ(locked["code"].asInt(), 1045);
  EXPECT_EQ(locked["reason"].asString(), "密码错误次数过多，请14分钟后再试");
  engine::clock::advanceFrame(14 * 60);
  EXPECT_EQ(codeOf("/login/v2", right), 0);
  EXPECT_EQ(codeOf("/login/v2", wrong), 1041) << "the login forgot the count";
  EXPECT_EQ(codeOf("/login/v2", wrong), 1041);
}

// Guessing at many accounts from one client is held back as well, though no account has had a wrong try before.
TEST_F(AccountsTest, AClientThatGuessesAtManyAccountsIsHeldBackToo) {
  engine::clock::simulate(1'800'000'000'000);
  passAccounts("hua", 11, "secret1");
  for (int n = 0; n < 10; ++n)
    EXPECT_EQ(codeOf("/login/v2", {{"user", "hua" + std::to_string(n)}, {"password", "x1"}}), 1041);
  EXPECT_EQ(codeOf("/login/v2", {{"user", "hua10"}, {"password", "secret1"}}), 1045);
  engine::clock::advanceFrame(2);
  EXPECT_EQ(codeOf("/login/v2", {{"user", "hua10"}, {"password", "secret1"}}), 0);
}

// The slow hash of a password holds up no other request: while one login is being checked, others are answered.
TEST_F(AccountsTest, OtherRequestsAreAnsweredWhileAPasswordIsChecked) {
  passAccounts("wei", 1, "secret1");
  std::atomic<bool> done = false;
  std::thread login([&] {
    httplib::Client(world->webAddress).Post("/login/v2", httplib::Params{{"user", "wei0"}, {"password", "wrong12"}});
    done = true;
  });
  // The route has begun once it is seen, and holds the world until it lets go of it.
  for (bool seen = false; !seen;) {
    const std::lock_guard lock(world->mutex);
    seen = web->takeSeen("/login/v2");
  }
  int answered = 0;
  while (!done) answered += httplib::Client(world->webAddress).Get("/checklogin") ? 1 : 0;
  login.join();
  EXPECT_GE(answered, 3);
}

// A new password ends every other hold on the account: the cookie, the quick-login token and the game connection's
// key from before are refused, and the player who changed it goes on with a new cookie. A reset by a code ends every
// session of the account.
TEST_F(AccountsTest, ANewPasswordEndsTheAccountsOtherSessions) {
  const Value before = registered("13800000007", "oldpass1");
  const std::string stolenCookie = cookie;
  ASSERT_EQ(codeOf("/account/password/modify", {{"password", "newpass1"}, {"safetytoken", safetyToken(5)}}), 0);
  EXPECT_NE(cookie, stolenCookie);
  EXPECT_EQ(codeOf("/roominfo"), 0) << "the player stays logged in";
  cookie = stolenCookie;
  EXPECT_EQ(codeOf("/roominfo"), -11);
  EXPECT_EQ(codeOf("/login/verifytoken", {{"verifytoken", before["verifytoken"].asString()}}), 1042);
  EXPECT_EQ(world->accounts.findByToken(before["session_key"].asString(), tokens::GameSession), nullptr)
      << "a game key copied before the change";

  // A reset by the player on a device where he is logged in ends them as well.
  const Value resetting = post("/login/v2", {{"user", "13800000007"}, {"password", "newpass1"}});
  const std::string kept = cookie;
  const std::string byNumber = resetPass("13800000007");
  ASSERT_EQ(
      codeOf("/mobile/findpwd/resetpwd", {{"newpwd", "newpass2"}, {"telnum", "13800000007"}, {"authcode", byNumber}}),
      0);
  EXPECT_NE(cookie, kept);
  EXPECT_EQ(codeOf("/roominfo"), 0);
  EXPECT_EQ(world->accounts.findByToken(resetting["session_key"].asString(), tokens::GameSession), nullptr);
  EXPECT_EQ(codeOf("/login/verifytoken", {{"verifytoken", resetting["verifytoken"].asString()}}), 1042);

  const Value again = post("/login/v2", {{"user", "13800000007"}, {"password", "newpass2"}});
  const std::string loggedIn = cookie;
  cookie.clear();
  const std::string pass = resetPass("13800000007");
  ASSERT_EQ(codeOf("/mobile/findpwd/resetpwd", {{"newpwd", "thirdpw1"}, {"telnum", "13800000007"}, {"authcode", pass}}),
            0);
  cookie = loggedIn;
  EXPECT_EQ(codeOf("/roominfo"), -11);
  EXPECT_EQ(codeOf("/login/verifytoken", {{"verifytoken", again["verifytoken"].asString()}}), 1042);
  EXPECT_EQ(world->accounts.findByToken(again["session_key"].asString(), tokens::GameSession), nullptr);
  EXPECT_EQ(codeOf("/login/v2", {{"user", "13800000007"}, {"password", "thirdpw1"}}), 0);
}

TEST_F(AccountsTest, TokensLastTheirTimeAndNoLonger) {
  engine::clock::simulate(1'800'000'000'000);
  world->accounts.tokenSeconds = 3600;
  const Value login = post("/guestlogin/v2", {{"deviceid", "phone"}});
  engine::clock::advanceFrame(3599);
  EXPECT_EQ(codeOf("/roominfo"), 0);
  EXPECT_NE(world->accounts.findByToken(login["session_key"].asString(), tokens::GameSession), nullptr);
  engine::clock::advanceFrame(1);
  EXPECT_EQ(codeOf("/roominfo"), -11);
  EXPECT_EQ(world->accounts.findByToken(login["session_key"].asString(), tokens::GameSession), nullptr);
  EXPECT_EQ(codeOf("/login/verifytoken", {{"verifytoken", login["verifytoken"].asString()}}), 1042);
}

// Setting a user name asks for the password: it is held back after wrong ones as the login's is, and they count
// with the login's.
TEST_F(AccountsTest, SettingAUserNameTriesThePasswordAsTheLoginDoes) {
  engine::clock::simulate(1'800'000'000'000);
  registered("13800000012", "secret1");
  const std::string token = safetyToken(6);
  const auto setUp = [&](const char* password) {
    return post("/account/refid/setup", {{"refid", "wangming1"}, {"password", password}, {"safetytoken", token}});
  };
  for (int tried = 0; tried < 3; ++tried) EXPECT_EQ(setUp("wrong12")["code"].asInt(), 1107);
  const Value held = setUp("secret1");
  EXPECT_EQ(held["code"].asInt(), 1045);
  EXPECT_EQ(held["reason"].asString(), "密码错误次数过多，请2秒后再试");
  EXPECT_EQ(codeOf("/login/v2", {{"user", "13800000012"}, {"password", "secret1"}}), 1045);
  engine::clock::advanceFrame(2);
  EXPECT_EQ(setUp("secret1")["code"].asInt(), 0);
  EXPECT_EQ(codeOf("/login/v2", {{"user", "wangming1"}, {"password", "secret1"}}), 0);
}

// A guesser of the codes of a reset gets no more tries by the account's other way in, by another case of its mail box
// or by another session: beside each code's own five tries, the wrong ones count for the account, as wrong passwords
// do, and a mail box in another case is the same mail box, with its one code a minute.
TEST_F(AccountsTest, WrongCodesCountForTheAccountWhateverTheCodeOrTheAddress) {
  engine::clock::simulate(1'800'000'000'000);
  registered("13800000013", "secret1");
  Account& account = *credentials::findByLogin(*world, "13800000013");
  credentials::setEmail(*world, account, "Wang@Mail.cn", engine::clock::nowSeconds());
  ASSERT_TRUE(world->accounts.save(account));
  cookie.clear();
  EXPECT_EQ(codeOf("/mobile/findpwd/verifycode", {{"telnum", "13800000013"}}), 0);
  const std::string byNumber = lastCode();
  EXPECT_EQ(codeOf("/emailbox/findpwd/verifycode/v2", {{"emailbox", "wang@mail.cn"}}), 0);
  const std::string byMail = lastCode();
  EXPECT_EQ(codeOf("/emailbox/findpwd/verifycode/v2", {{"emailbox", "WANG@MAIL.CN"}}), 1103) << "within the minute";

  const auto guess = [&](const std::string& address, const std::string& code) {
    cookie.clear();
    if (address.find('@') == std::string::npos) {
      return post("/mobile/findpwd/forgetpwd", {{"telnum", address}, {"verifycode", code}});
    }
    return post("/emailbox/findpwd/forgetpwd/v2", {{"emailbox", address}, {"verifycode", code}});
  };
  std::string wrong = "000000";
  while (wrong == byNumber || wrong == byMail) wrong = std::to_string(std::stoi(wrong) + 111111);
  for (const char* address : {"13800000013", "Wang@Mail.cn", "wANG@mAIL.cN"}) {
    EXPECT_EQ(guess(address, wrong)["code"].asInt(), 1104) << address;
  }
  const Value held = guess("13800000013", byNumber);
  EXPECT_EQ(held["code"].asInt(), 1045);
  EXPECT_EQ(held["reason"].asString(), "验证码错误次数过多，请2秒后再试");
  engine::clock::advanceFrame(2);
  EXPECT_EQ(guess("WANG@mail.cn", byMail)["code"].asInt(), 0) << "the right code, once the wait is over";
}

// The nine digits of a reset could be guessed: like a code, the pass dies of its fifth wrong try.
TEST_F(AccountsTest, TheResetPassDiesOfItsFifthWrongTry) {
  registered("13800000008", "oldpass1");
  cookie.clear();
  const auto reset = [this](const std::string& pass) {
    return codeOf("/mobile/findpwd/resetpwd", {{"newpwd", "newpass1"}, {"telnum", "13800000008"}, {"authcode", pass}});
  };
  for (const int wrongTries : {4, 5}) {
    const std::string pass = resetPass("13800000008");
    const std::string wrong = std::to_string(std::stoll(pass) % 900000000 + 100000001);
    for (int tried = 0; tried < wrongTries; ++tried) EXPECT_EQ(reset(wrong), 1106);
    EXPECT_EQ(reset(pass), wrongTries < 5 ? 0 : 1106) << wrongTries;
  }
}

}  // namespace
}  // namespace server
