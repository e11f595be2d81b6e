#include "LocalServer/web/routes/Verification.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Utf8.h"
#include "LocalServer/state/Credentials.h"
#include "LocalServer/state/Outbox.h"
#include "util/InputChecks.h"

namespace server::verification {

const Channel Phone{"mobile", "请输入正确的手机号", "该手机号已被使用", "该手机号未绑定账号", IsValidMobile};
const Channel Mail{"email", "请输入正确的邮箱", "该邮箱已被使用", "该邮箱未绑定账号", IsValidEmail};

int64_t now() { return engine::clock::nowSeconds(); }

ValueMap sendCode(Call& call, const Channel& channel, const std::string& purpose, const std::string& address,
                  const std::string& what) {
  if (!channel.isValid(address)) return refusal(BadAddress, channel.badAddress);
  const std::string code = call.world.codes.issue(purpose, address, now());
  if (code.empty()) return refusal(TooSoon, "验证码发送过于频繁，请1分钟后再试");
  if (!Outbox(call.world.dataFolder).send(address, what, code)) return refusal(TooSoon, "验证码发送失败，请稍后再试");
  return {};
}

ValueMap checkCode(Call& call, const std::string& purpose, const std::string& address, const std::string& code) {
  switch (call.world.codes.check(purpose, address, code, now())) {
    case Codes::Verdict::Accepted: return {};
    case Codes::Verdict::Wrong: return refusal(WrongCode, "验证码错误，请重新输入");
    case Codes::Verdict::Dead: break;
  }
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

ValueMap checkIdentity(const std::string& name, const std::string& id) {
  const size_t length = engine::utf8::length(name);
  if (length < 2 || length > 10 || !IsInChinese(name) || !IsValidId(id)) {
    return refusal(BadIdentity, "实名信息有误，请重新填写");
  }
  return {};
}

}  // namespace server::verification
