// Registering, upgrading a guest, recovering a password, the changes behind the identity check, the real name and the
// trial time before it. The codes go to the outbox; the passes that they earn live in memory, as the codes do.

#include <openssl/rand.h>

#include <cstdlib>

#include "LocalServer/state/Credentials.h"
#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Verification.h"

namespace server {
namespace {

namespace cred = credentials;
using namespace verification;

constexpr int NotAGuest = 1110;

// Nine digits.
std::string resetNumber() {
  uint32_t random = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&random), sizeof random) != 1) std::abort();
  return std::to_string(100000000 + random % 900000000);
}

// --- Registering, and upgrading a guest: a code, then the number, password and code, then the real name.

// `purpose` names the code and the pass; a guest's pass is his alone.
struct PassAccountFlow {
  const char* purpose;
  const char* what;
  bool ofTheGuest;  // Else it makes a new account, whoever is logged in.

  Account* guest(const Call& call) const { return ofTheGuest ? call.player : nullptr; }
};
const PassAccountFlow Registering{"register", "您正在注册沐禾通行证，", false};
const PassAccountFlow Upgrading{"upgrade", "您正在升级游客账号，", true};

Route passCode(const PassAccountFlow& flow) {
  return [&flow](Call& call) {
    if (flow.guest(call) && !flow.guest(call)->passwordHash.empty()) {
      return refusal(NotAGuest, "只有游客账号可以升级");
    }
    const std::string mobile = call.text("mobile");
    if (ValueMap refused = checkNewAddress(call, Phone, mobile); failed(refused)) return refused;
    return sendCode(call, Phone, flow.purpose, mobile, flow.what);
  };
}

Route passVerify(const PassAccountFlow& flow) {
  return [&flow](Call& call) {
    const std::string mobile = call.text("mobile");
    if (ValueMap refused = checkNewAddress(call, Phone, mobile); failed(refused)) return refused;
    if (ValueMap refused = checkPassword(call.text("password")); failed(refused)) return refused;
    if (ValueMap refused = checkCode(call, flow.purpose, mobile, call.text("verifycode"), flow.guest(call));
        failed(refused)) {
      return refused;
    }
    const std::string hash = call.unlocked([&] { return hashPassword(call.text("password")); });
    const ValueMap about{{"mobile", mobile},
                         {"passwordHash", hash},
                         {"player", flow.guest(call) ? static_cast<int64_t>(flow.guest(call)->id) : 0}};
    return ValueMap{{"authcode", call.world.codes.issuePass(flow.purpose, about, now(), PassSeconds)},
                    {"mobile", mobile}};
  };
}

// The pass serves until the identity is accepted, so that a mistyped name may be typed again.
Route passCommit(const PassAccountFlow& flow) {
  return [&flow](Call& call) {
    const std::string mobile = call.text("mobile");
    const engine::Value* about = call.world.codes.peekPass(flow.purpose, call.text("authcode"), now());
    Account* guest = flow.guest(call);
    const int64_t player = guest ? static_cast<int64_t>(guest->id) : 0;
    if (!about || (*about)["mobile"].asString() != mobile || (*about)["player"].asInt64() != player) {
      return refusal(Expired, "操作已过期，请重新获取验证码");
    }
    if (ValueMap refused = checkNewAddress(call, Phone, mobile); failed(refused)) return refused;
    if (ValueMap refused = checkIdentity(call.text("name"), call.text("id")); failed(refused)) return refused;

    const engine::Value pass = call.world.codes.takePass(flow.purpose, call.text("authcode"), now());
    Account& account = guest ? *guest : call.world.accounts.create("mobile:" + mobile, "玩家");
    account.passwordHash = pass["passwordHash"].asString();
    cred::setMobile(call.world, account, mobile, now());
    cred::setIdentity(account, call.text("name"), call.text("id"), now());
    if (guest) cred::markUpgraded(account);
    if (!call.world.accounts.save(account)) return refusal(Expired, "服务器无法保存数据");
    return ValueMap();
  };
}

// --- Recovering a password by a code to the bound number or mail box.

struct Recovery {
  const Channel& channel;
  const char* addressKey;
  const char* echoKey;  // Under which the reply names the address.
};
const Recovery ByNumber{Phone, "telnum", "telnum"};
const Recovery ByMailBox{Mail, "emailbox", "email"};

std::string resetPurpose(const Recovery& recovery, const std::string& address) {
  return std::string("reset:") + recovery.channel.kind + ':' + cred::comparable(address);
}

Route recoveryCode(const Recovery& recovery) {
  return [&recovery](Call& call) {
    const std::string address = call.text(recovery.addressKey);
    if (!recovery.channel.isValid(address)) return refusal(BadAddress, recovery.channel.badAddress);
    if (!cred::findByLogin(call.world, address)) return refusal(NotBound, recovery.channel.notBound);
    ValueMap reply = sendCode(call, recovery.channel, "findpwd", address, "您正在找回密码，");
    if (!failed(reply)) reply[recovery.echoKey] = address;
    return reply;
  };
}

Route recoveryVerify(const Recovery& recovery) {
  return [&recovery](Call& call) {
    const std::string address = call.text(recovery.addressKey);
    const Account* account = cred::findByLogin(call.world, address);
    if (!account) return refusal(NotBound, recovery.channel.notBound);
    if (ValueMap refused = checkCode(call, "findpwd", address, call.text("verifycode"), account); failed(refused)) {
      return refused;
    }
    const std::string number = resetNumber();
    // The reply carries the pass as an integer. It is good only with this address.
    call.world.codes.keepPass(resetPurpose(recovery, address), number, static_cast<int64_t>(account->id), now(),
                              PassSeconds);
    return ValueMap{{"user", account->name.empty() ? address : account->name},
                    {"authcode", engine::Value(number).asInt64()},
                    {recovery.echoKey, address}};
  };
}

Route recoveryReset(const Recovery& recovery) {
  return [&recovery](Call& call) {
    const std::string address = call.text(recovery.addressKey);
    if (ValueMap refused = checkPassword(call.text("newpwd")); failed(refused)) return refused;
    const engine::Value id =
        call.world.codes.takeTypedPass(resetPurpose(recovery, address), call.text("authcode"), now());
    Account* account = id.isNull() ? nullptr : call.world.accounts.find(id.asInt64());
    if (!account) return refusal(Expired, "操作已过期，请重新验证");
    const std::string hash = call.unlocked([&] { return hashPassword(call.text("newpwd")); });
    account->passwordHash = hash;
    // Every other session of the account ends, its game connection's key among them: whoever knew the old password
    // is out. The player who reset it on a device where he is logged in goes on there with a new cookie, and his game
    // connection, logged in already, stays.
    Accounts::endSessions(*account);
    if (call.player == account) {
      call.newCookie = call.world.accounts.issueToken(*account, tokens::Cookie);
    } else if (call.world.hangUp) {
      call.world.hangUp(account->id);
    }
    if (!call.world.accounts.save(*account)) return refusal(Expired, "服务器无法保存数据");
    return ValueMap();
  };
}

}  // namespace

void addAccountRoutes(Routes& routes) {
  routes.open["/mobile/register/verifycode"] = passCode(Registering);
  routes.open["/mobile/register/verify"] = passVerify(Registering);
  routes.open["/mobile/register/commit"] = passCommit(Registering);
  routes.forPlayer["/guestupgrade/verifycode"] = passCode(Upgrading);
  routes.forPlayer["/guestupgrade/verify"] = passVerify(Upgrading);
  routes.forPlayer["/guestupgrade/commit"] = passCommit(Upgrading);

  routes.open["/mobile/findpwd/verifycode"] = recoveryCode(ByNumber);
  routes.open["/mobile/findpwd/forgetpwd"] = recoveryVerify(ByNumber);
  routes.open["/mobile/findpwd/resetpwd"] = recoveryReset(ByNumber);
  routes.open["/emailbox/findpwd/verifycode/v2"] = recoveryCode(ByMailBox);
  routes.open["/emailbox/findpwd/forgetpwd/v2"] = recoveryVerify(ByMailBox);
  routes.open["/emailbox/findpwd/resetpwd/v2"] = recoveryReset(ByMailBox);
}

}  // namespace server
