// The changes that guard an account: its password, its user name, its number and its mail box. A pre-check says
// whether the player must first prove who he is by a code to his bound number or mail box; either way he gets a
// safety token, good for one change of the kind that he asked for, for ten minutes.

#include <algorithm>

#include "LocalServer/state/Credentials.h"
#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Verification.h"
#include "util/InputChecks.h"

namespace server {
namespace {

namespace cred = credentials;
using namespace verification;

constexpr int NoSuchAction = 1120;
constexpr int TooEarly = 1121;
constexpr int BadName = 1122;

enum SafetyType { RunsDirectly = 1, NeedsCode = 2 };
enum VerifyType { ByPhone = 1, ByMail = 2 };
// The client sends these numbers, 1 to 6. precheck() takes the first and last as the bounds, so a
// new action belongs at the end, with the upper bound moved to it.
enum Action { BindMobile = 1, ModifyMobile, BindEmail, UnbindEmail, ModifyPassword, SetupName };

// Two kinds of pass: the first only lets the player ask for a code and enter it, the second allows
// the change itself.
constexpr const char* VerifyPass = "verify";
constexpr const char* SafetyPass = "safety";
constexpr const char* SafetyCode = "safety";

int64_t idOf(const Account& account) { return static_cast<int64_t>(account.id); }

// For a password change, action 5, a player with a bound number gets safety type 2 and a verify
// token. safetyCode() sends him a code, and safetyVerify() trades token and code for a safety
// token that still says action 5: modifyPassword() takes it, bindEmail() does not.
ValueMap precheck(Call& call) {
  const int action = static_cast<int>(call.number("action"));
  if (action < BindMobile || action > SetupName) return refusal(NoSuchAction, "不支持的操作");
  const ValueMap about{{"player", idOf(*call.player)}, {"action", action}};
  // With neither a number nor a mail box there is nowhere to send a code, so the safety token is
  // given at once.
  if (cred::mobileOf(*call.player).empty() && cred::emailOf(*call.player).empty()) {
    return {{"safetytype", RunsDirectly},
            {"safetytoken", call.world.codes.issuePass(SafetyPass, about, now(), PassSeconds)},
            {"action", action}};
  }
  return {{"safetytype", NeedsCode},
          {"verifytoken", call.world.codes.issuePass(VerifyPass, about, now(), PassSeconds)},
          {"action", action}};
}

// The pass of the identity check, left in place. Null if it is unknown or expired, or was issued
// to another player.
const engine::Value* verification(Call& call) {
  const engine::Value* about = call.world.codes.peekPass(VerifyPass, call.text("verifytoken"), now());
  return about && (*about)["player"].asInt64() == idOf(*call.player) ? about : nullptr;
}

ValueMap safetyCode(Call& call) {
  const engine::Value* about = verification(call);
  if (!about) return refusal(Expired, "操作已过期，请重新验证");
  // Anything but 1 means the mail box.
  const bool byPhone = call.number("verifytype") == ByPhone;
  const std::string address = byPhone ? cred::mobileOf(*call.player) : cred::emailOf(*call.player);
  if (address.empty()) return refusal(NotBound, byPhone ? Phone.notBound : Mail.notBound);
  ValueMap reply = sendCode(call, byPhone ? Phone : Mail, SafetyCode, address, "您正在验证身份，");
  if (!failed(reply)) {
    // The pass notes where the code went, and only once it was sent. Asking again by the other way
    // replaces the address, so the code last sent is the one that counts.
    ValueMap withAddress = about->asMap();
    withAddress.insert_or_assign("address", address);
    call.world.codes.amendPass(VerifyPass, call.text("verifytoken"), withAddress);
  }
  return reply;
}

ValueMap safetyVerify(Call& call) {
  const engine::Value* about = verification(call);
  // No address in the pass means that no code has been sent for it yet.
  if (!about || (*about)["address"].asString().empty()) return refusal(Expired, "操作已过期，请重新验证");
  const std::string address = (*about)["address"].asString();
  // The pass is still there after a wrong code, so the player may try again with the same token.
  if (ValueMap refused = checkCode(call, SafetyCode, address, call.text("verifycode"), call.player); failed(refused)) {
    return refused;
  }
  // Taken, so that it earns one safety token only. The new pass carries over the player and
  // action, and its time starts afresh.
  const engine::Value verified = call.world.codes.takePass(VerifyPass, call.text("verifytoken"), now());
  return {{"safetytoken", call.world.codes.issuePass(SafetyPass, verified, now(), PassSeconds)}};
}

// The token of the change, while it is good for one of these actions.
const engine::Value* safetyFor(Call& call, std::initializer_list<int> actions) {
  const engine::Value* about = call.world.codes.peekPass(SafetyPass, call.text("safetytoken"), now());
  // A token works only for the player it was issued to, even if another sends it.
  if (!about || (*about)["player"].asInt64() != idOf(*call.player)) return nullptr;
  return std::ranges::count(actions, (*about)["action"].asInt()) ? about : nullptr;
}

// Spends the token. Call it once nothing more can refuse the change, so that a mistyped field does
// not cost the player his token.
void useSafety(Call& call) { call.world.codes.takePass(SafetyPass, call.text("safetytoken"), now()); }

const ValueMap Unsafe = refusal(Expired, "安全验证已过期，请重新验证");

ValueMap modifyPassword(Call& call) {
  if (!safetyFor(call, {ModifyPassword})) return Unsafe;
  if (ValueMap refused = checkPassword(call.text("password")); failed(refused)) return refused;
  // Spent before the world is let go for the hashing: a second request with the same token, coming
  // meanwhile, finds it gone.
  useSafety(call);
  const std::string hash = call.unlocked([&] { return hashPassword(call.text("password")); });
  call.player->passwordHash = hash;
  // Whoever else held the account's tokens holds them no longer, the game connection's key among them: the player's
  // connection, logged in already, stays, and his web session goes on with a new cookie.
  Accounts::endSessions(*call.player);
  // Must follow endSessions(), which would otherwise end the new cookie's session too. serve()
  // sends it to the client.
  call.newCookie = call.world.accounts.issueToken(*call.player, tokens::Cookie);
  return {};
}

bool isUserName(const std::string& name) {
  // The length is tested first, so name[0] is there to be read. "abc12" is too short with 5
  // characters.
  return name.size() >= 6 && name.size() <= 18 && IsInAlphabet(name[0]) && IsNumberAndChars(name);
}

// Empty while the player may take the name.
ValueMap nameRefused(Call& call, const std::string& name) {
  if (!safetyFor(call, {SetupName})) return Unsafe;
  // A name that already has the proper form is final; one that has not can still be replaced.
  if (isUserName(call.player->name)) return refusal(BadName, "用户名已设置，不能修改");
  if (!isUserName(name)) return refusal(BadName, "用户名需为6-18位字母、数字组合，以字母开头");
  if (cred::findByLogin(call.world, name)) return refusal(BadName, "该用户名已被使用");
  return {};
}

// The password is tried as at the login, and the world let go meanwhile, so the name is looked at again after it.
ValueMap setupName(Call& call) {
  const std::string name = call.text("refid");
  if (ValueMap refused = nameRefused(call, name); failed(refused)) return refused;
  Account& player = *call.player;
  // An account without a password, such as a guest's, has none to be tried.
  if (!player.passwordHash.empty()) {
    const ValueMap wrong = refusal(BadPassword, "密码错误，请重新登录后再试");
    if (ValueMap refused = tryPassword(call, player, call.text("password"), wrong); failed(refused)) return refused;
    // This looks at the token again as well as the name, since either may have been used by
    // another request meanwhile. From here to setName() the world is not let go, so the result
    // holds.
    if (ValueMap refused = nameRefused(call, name); failed(refused)) return refused;
  }
  useSafety(call);
  cred::setName(call.world, player, name);
  return {};
}

ValueMap mobileCode(Call& call) {
  // Both actions will do, for a first number as for a new one; the wait below is what holds back a
  // change.
  if (!safetyFor(call, {BindMobile, ModifyMobile})) return Unsafe;
  if (cred::mobileChangeWait(*call.player, now()) > 0) return refusal(TooEarly, "手机号绑定30天后才可更换");
  const std::string mobile = call.text("mobile");
  if (ValueMap refused = checkNewAddress(call, Phone, mobile); failed(refused)) return refused;
  // bindMobile() must look for the code under the same purpose, "bind", and the same number. The
  // safety token is not spent yet, as the binding needs it.
  return sendCode(call, Phone, "bind", mobile, "您正在绑定手机号，");
}

ValueMap bindMobile(Call& call) {
  if (!safetyFor(call, {BindMobile, ModifyMobile})) return Unsafe;
  if (cred::mobileChangeWait(*call.player, now()) > 0) return refusal(TooEarly, "手机号绑定30天后才可更换");
  const std::string mobile = call.text("mobile");
  // Checked again although mobileCode() did so: the number may have been bound to another account
  // since, or be a different one from the number that the code went to.
  if (ValueMap refused = checkNewAddress(call, Phone, mobile); failed(refused)) return refused;
  if (ValueMap refused = checkCode(call, "bind", mobile, call.text("verifycode"), call.player); failed(refused)) {
    return refused;
  }
  useSafety(call);
  cred::setMobile(call.world, *call.player, mobile, now());
  // The time is the wait before the next change, read after the new number is set.
  return {{"mobile", mobile}, {"time", cred::mobileChangeWait(*call.player, now())}};
}

ValueMap emailCode(Call& call) {
  if (!safetyFor(call, {BindEmail})) return Unsafe;
  const std::string email = call.text("email");
  if (ValueMap refused = checkNewAddress(call, Mail, email); failed(refused)) return refused;
  ValueMap reply = sendCode(call, Mail, "bind", email, "您正在绑定邮箱，");
  // Only a reply that went well names the address.
  if (!failed(reply)) reply["email"] = email;
  return reply;
}

ValueMap bindEmail(Call& call) {
  if (!safetyFor(call, {BindEmail})) return Unsafe;
  const std::string email = call.text("email");
  // As with the number, the mail box may have been taken since the code was sent.
  if (ValueMap refused = checkNewAddress(call, Mail, email); failed(refused)) return refused;
  if (ValueMap refused = checkCode(call, "bind", email, call.text("verifycode"), call.player); failed(refused)) {
    return refused;
  }
  useSafety(call);
  cred::setEmail(call.world, *call.player, email, now());
  // Here the time is the wait before the mail box may be unbound.
  return {{"email", email}, {"time", cred::mailUnbindWait(*call.player, now())}};
}

ValueMap unbindEmail(Call& call) {
  if (!safetyFor(call, {UnbindEmail})) return Unsafe;
  if (cred::emailOf(*call.player).empty()) return refusal(NotBound, "没有绑定邮箱");
  if (cred::mailUnbindWait(*call.player, now()) > 0) return refusal(TooEarly, "邮箱绑定7天后才可解绑");
  // No further code is asked for: the player proved himself when he earned the token.
  useSafety(call);
  // An empty address stands for no mail box, as emailOf() is tested above.
  cred::setEmail(call.world, *call.player, "", now());
  return {};
}

}  // namespace

// All are for a logged-in player: answer() refuses anyone else first, so the routes use
// call.player without a test. It also saves him afterwards, which is why none of them does.
void addAccountSafetyRoutes(Routes& routes) {
  routes.forPlayer["/account/safety/precheck"] = precheck;
  routes.forPlayer["/account/safety/verifycode"] = safetyCode;
  routes.forPlayer["/account/safety/verify"] = safetyVerify;
  routes.forPlayer["/account/password/modify"] = modifyPassword;
  routes.forPlayer["/account/refid/setup"] = setupName;
  routes.forPlayer["/account/mobile/bind/verifycode"] = mobileCode;
  routes.forPlayer["/account/mobile/bind"] = bindMobile;
  routes.forPlayer["/account/email/bind/verifycode"] = emailCode;
  routes.forPlayer["/account/email/bind"] = bindEmail;
  routes.forPlayer["/account/email/unbind"] = unbindEmail;
}

}  // namespace server
