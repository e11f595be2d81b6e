#include <gmock/gmock.h>

#include "Engine/core/Store.h"
#include "LocalServer/state/Codes.h"
#include "LocalServer/state/Outbox.h"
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

}  // namespace
}  // namespace server
