// The ways in. A password opens an account that was registered; the others make one the first time that they meet
// someone.

#include "Engine/core/Clock.h"
#include "LocalServer/state/Credentials.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/FamilyReplies.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Profile.h"
#include "LocalServer/web/routes/Verification.h"
#include "LocalServer/web/routes/Welfare.h"

namespace server {
namespace {

// Turns several proofs of identity into a session. Each login route checks its own kind of proof,
// finds or creates an Account and ends in welcome(), which ties the account to the call, issues
// the tokens and builds the reply. A refusal returns before welcome(), so none of these functions
// sets call.player or call.newCookie on that path. outsideLogin(), tokenLogin() and
// withWeChatToken() don't answer a call themselves: they build the handlers that addLoginRoutes()
// registers.
constexpr int BadAccount = 1040;
constexpr int BadPassword = 1041;
constexpr int BadCredential = 1042;
constexpr int SessionLost = -101;

// The common end of the logins. The visit is noted before the reply is built, so whatever it
// changes in the account already shows there.
ValueMap welcome(Call& call, Account& account) {
  Accounts& accounts = call.world.accounts;
  call.player = &account;
  welfare::noteVisit(account, membership::today());
  call.newCookie = accounts.issueToken(account, tokens::Cookie);

  ValueMap reply = profileOf(call.world, account);
  // Replaces a refid that the profile may hold; the insert() and emplace() calls after it leave a
  // key that is already present as it was.
  reply.insert_or_assign("refid", account.name);
  for (auto& [key, value] : credentials::contactOf(account, engine::clock::nowSeconds())) reply.insert({key, value});
  reply.insert({
      {"session_key", accounts.issueToken(account, tokens::GameSession)},
      {"verifytoken", accounts.issueToken(account, tokens::Verify)},
      {"connsvrd", ValueMap{{"ip", Loopback}, {"port", call.world.gamePort}}},
      {"authlevel", 1},
      // Until today's sign-in is done, the client opens it after the login.
      {"issigned", welfare::hasSignedToday(account) ? 1 : 0},
      {"realnamelevel", call.world.realNameLevel},
      {"realnameinfo", credentials::realNameOf(account)},
      {"experienceinfo", credentials::trialOf(call.world, account)},
      {"vipinfo", membership::infoOf(account)},
      {"userinfotime", profile::nickWaitOf(account)},
      {"userinfocost", profile::nickCostOf(account)},
  });
  Families families(call.world, Families::AsTheyAre);
  const Family* family = families.of(account.id);
  // A player without a family gets no myfamily key, but memberinfo is still sent: standing() is
  // given the null pointer and has to cope with it.
  if (family) reply.emplace("myfamily", family::summary(*family));
  reply.emplace("memberinfo", family::standing(family, account.id));
  return reply;
}

// The same identity opens the same account on a later login. The prefix matters only when the
// account is created.
Account& findOrCreate(Call& call, const std::string& identity, const char* nickPrefix) {
  Account* account = call.world.accounts.findByIdentity(identity);
  return account ? *account : call.world.accounts.create(identity, nickPrefix);
}

// A device whose guest was upgraded gets a new one.
ValueMap guestLogin(Call& call) {
  if (call.text("deviceid").empty()) return refusal(BadCredential, "缺少设备号");
  // The prefix keeps a device number apart from the identities of outsideLogin(), which start with
  // the name of their service.
  const std::string identity = "guest:" + call.text("deviceid");
  Account* guest = call.world.accounts.findByIdentity(identity);
  if (guest && credentials::isUpgradedGuest(*guest)) guest = nullptr;
  return welcome(call, guest ? *guest : call.world.accounts.create(identity, "游客"));
}

ValueMap passwordLogin(Call& call) {
  const std::string name = call.text("user");
  const std::string password = call.text("password");
  if (name.empty()) return refusal(BadAccount, "账号不能为空");
  if (password.empty()) return refusal(BadPassword, "密码不能为空");

  // By the user name, the number or the mail box.
  Account* account = credentials::findByLogin(call.world, name);
  if (!account) {
    // Asked even without an account, so a caller who is held back gets that answer and doesn't
    // learn whether the name exists.
    if (ValueMap held = verification::passwordsHeldBack(call, nullptr); verification::failed(held)) return held;
    return refusal(BadAccount, "账号不存在");
  }
  // Built beforehand because tryPassword() is handed the reply for a wrong password.
  const ValueMap wrong = refusal(BadPassword, "账号或密码错误");
  if (ValueMap refused = verification::tryPassword(call, *account, password, wrong); verification::failed(refused)) {
    return refused;
  }
  return welcome(call, *account);
}

// No outside service can be asked here, so only the desktop's pretend credentials pass.
Route outsideLogin(const char* service, const char* userKey, const char* proofKey, const char* nickPrefix) {
  // Copies the pointers, not the texts, so the arguments must live as long as the routes do;
  // string literals meet that.
  return [=](Call& call) {
    // An empty user is refused because all such callers would share one identity. With openid "42"
    // and a proof that starts with "pretend", the identity becomes "wechat:42".
    if (call.text(userKey).empty() || !call.text(proofKey).starts_with("pretend")) {
      return refusal(BadCredential, "本地服务器只接受模拟的第三方登录");
    }
    return welcome(call, findOrCreate(call, std::string(service) + ':' + call.text(userKey), nickPrefix));
  };
}

Route tokenLogin(const char* kind) {
  return [=](Call& call) {
    // The lookup is given the kind as well as the token, and a token that finds nobody is refused:
    // unlike outsideLogin(), this never creates an account.
    Account* account = call.world.accounts.findByToken(call.text("verifytoken"), kind);
    return account ? welcome(call, *account) : refusal(BadCredential, "登录已过期，请重新登录");
  };
}

Route withWeChatToken(Route login) {
  return [=](Call& call) {
    ValueMap reply = login(call);
    // welcome() fills newCookie, so an empty one means that the login was refused. The reply then
    // passes through unchanged, and call.player, which may be null, isn't touched.
    if (!call.newCookie.empty()) {
      reply["wxuserinfo"] =
          ValueMap{{"verifytoken", call.world.accounts.issueToken(*call.player, tokens::WeChatVerify)}};
    }
    return reply;
  };
}

}  // namespace

void addLoginRoutes(Routes& routes) {
  routes.open["/guestlogin/v2"] = guestLogin;
  routes.open["/login/v2"] = passwordLogin;
  routes.open["/login/verifytoken"] = tokenLogin(tokens::Verify);
  routes.open["/wechat/login/app/refreshtoken"] =
      withWeChatToken(outsideLogin("wechat", "openid", "refreshtoken", "微信"));
  // Accepts the kind of token that withWeChatToken() puts in wxuserinfo, and its own reply carries
  // a token of that kind again.
  routes.open["/wechat/login/app/verifytoken"] = withWeChatToken(tokenLogin(tokens::WeChatVerify));
  routes.open["/apple/login"] = outsideLogin("apple", "user", "identitytoken", "玩家");
  routes.open["/deveza/login/v4"] = outsideLogin("deveza", "playerid", "playerssign", "玩家");
  // Open routes may run without a player, so this one tests for him itself; an empty reply means
  // that the session holds.
  routes.open["/checklogin"] = [](Call& call) { return call.player ? ValueMap() : refusal(SessionLost, "登录已失效"); };
}

}  // namespace server
