#include "LocalServer/web/routes/Verification.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Utf8.h"
#include "LocalServer/state/Credentials.h"
#include "LocalServer/state/Outbox.h"
#include "LocalServer/state/Secrets.h"
#include "util/InputChecks.h"

namespace server::verification {

const Channel Phone{"mobile", "请输入正确的手机号", "该手机号已被使用", "该手机号未绑定账号", IsValidMobile};
const Channel Mail{"email", "请输入正确的邮箱", "该邮箱已被使用", "该邮箱未绑定账号", IsValidEmail};

int64_t now() { return engine::clock::nowSeconds(); }

namespace {

// Empty while the key may try now. `what` names what was wrong.
ValueMap heldBack(const WrongTries& tries, const std::string& key, const WrongTries::Limit& limit,
                  const std::string& what) {
  const int64_t at = now();
  const int64_t wait = tries.wait(key, limit, at);
  if (wait <= 0) return {};
  if (tries.isLocked(key, limit, at)) {
    return refusal(TooManyTries, what + "错误次数过多，请" + std::to_string((wait + 59) / 60) + "分钟后再试");
  }
  return refusal(TooManyTries, what + "错误次数过多，请" + std::to_string(wait) + "秒后再试");
}

std::string accountKey(const Account& account) { return "account:" + std::to_string(account.id); }
std::string clientKey(const Call& call) { return "client:" + call.client; }

}  // namespace

ValueMap sendCode(Call& call, const Channel& channel, const std::string& purpose, const std::string& address,
                  const std::string& what) {
  if (!channel.isValid(address)) return refusal(BadAddress, channel.badAddress);
  const std::string code = call.world.codes.issue(purpose, credentials::comparable(address), now());
  if (code.empty()) return refusal(TooSoon, "验证码发送过于频繁，请1分钟后再试");
  if (!Outbox(call.world.dataFolder).send(address, what, code)) return refusal(TooSoon, "验证码发送失败，请稍后再试");
  return {};
}

ValueMap checkCode(Call& call, const std::string& purpose, const std::string& address, const std::string& code,
                   const Account* owner) {
  WrongTries& tries = call.world.wrongTries;
  const std::string guesses = "code:" + (owner ? accountKey(*owner) : credentials::comparable(address));
  if (ValueMap held = heldBack(tries, guesses, WrongTries::PerAccount, "验证码"); failed(held)) return held;
  const Codes::Verdict verdict = call.world.codes.check(purpose, credentials::comparable(address), code, now());
  if (verdict == Codes::Verdict::Accepted) {
    tries.forget(guesses);
    return {};
  }
  tries.failed(guesses, now());
  if (verdict == Codes::Verdict::Wrong) return refusal(WrongCode, "验证码错误，请重新输入");
  return refusal(DeadCode, "验证码已失效，请重新获取");
}

ValueMap checkNewAddress(Call& call, const Channel& channel, const std::string& address) {
  if (!channel.isValid(address)) return refusal(BadAddress, channel.badAddress);
  if (credentials::findByLogin(call.world, address)) return refusal(Taken, channel.taken);
  return {};
}

ValueMap checkPassword(const std::string& password) {
  return IsComplexPassword(password) ? ValueMap() : refusal(BadPassword, "密码需为6-16位字符，不含空格");
}

ValueMap passwordsHeldBack(const Call& call, const Account* account) {
  const WrongTries& tries = call.world.wrongTries;
  // An account that is held back says so before its client does.
  if (account) {
    if (ValueMap held = heldBack(tries, accountKey(*account), WrongTries::PerAccount, "密码"); failed(held)) {
      return held;
    }
  }
  return heldBack(tries, clientKey(call), WrongTries::PerClient, "密码");
}

// The try counts as wrong until it is found right, so that tries sent side by side are held back as those sent one
// after another are; a password changed meanwhile makes it a wrong one.
ValueMap tryPassword(Call& call, Account& account, const std::string& password, const ValueMap& wrong) {
  if (ValueMap held = passwordsHeldBack(call, &account); failed(held)) return held;
  WrongTries& tries = call.world.wrongTries;
  const std::string hash = account.passwordHash;
  tries.failed(accountKey(account), now());
  tries.failed(clientKey(call), now());
  const bool right = !hash.empty() && call.unlocked([&] { return isPasswordOf(hash, password); });
  if (!right || account.passwordHash != hash) return wrong;
  tries.forget(accountKey(account));
  tries.takeBack(clientKey(call));
  return {};
}

ValueMap checkIdentity(const std::string& name, const std::string& id) {
  const size_t length = engine::utf8::length(name);
  if (length < 2 || length > 10 || !IsInChinese(name) || !IsValidId(id)) {
    return refusal(BadIdentity, "实名信息有误，请重新填写");
  }
  return {};
}

}  // namespace server::verification
