#include "web/LogMask.h"

#include <algorithm>

#include "Engine/core/ValueFormats.h"
#include "util/WebVariables.h"

namespace {

constexpr std::string_view kMask = "-masked-";

constexpr std::string_view kSecretNames[] = {
    "password",      "newpwd",        "verifycode",        "authcode",    "safetytoken", "verifytoken", "refreshtoken",
    "accesstoken",   "identitytoken", "authorizationcode", "session_key", "playerssign", "openidsign",  "receipt",
    "purchasetoken", "excode"};

// "id" and "name" are harmless, except in these operations and in this object of the login's reply.
constexpr std::string_view kIdentityPaths[] = {"/realname/info", "/realname/auth", "/mobile/register/commit",
                                               "/guestupgrade/commit"};
constexpr std::string_view kIdentityObject = "realnameinfo";

bool carriesIdentity(std::string_view path) { return std::ranges::count(kIdentityPaths, path) > 0; }

bool isSecret(std::string_view name, bool inIdentity) {
  return std::ranges::count(kSecretNames, name) > 0 || (inIdentity && (name == "id" || name == "name"));
}

engine::Value masked(const engine::Value& value, bool inIdentity) {
  if (value.type() == engine::Value::Type::List) {
    engine::ValueList list;
    for (const engine::Value& element : value.asList()) list.push_back(masked(element, inIdentity));
    return list;
  }
  if (value.type() == engine::Value::Type::Map) {
    engine::ValueMap map;
    for (const auto& [name, member] : value.asMap()) {
      map[name] = isSecret(name, inIdentity) ? kMask : masked(member, inIdentity || name == kIdentityObject);
    }
    return map;
  }
  return value;
}

}  // namespace

std::string maskedForm(std::string_view path, const WebVariables& variables) {
  WebVariables shown;
  for (const auto& [name, value] : variables.pairs()) {
    shown.input(name, isSecret(name, carriesIdentity(path)) ? kMask : value);
  }
  return shown.toURLEncodedString();
}

std::string maskedReply(std::string_view path, std::string_view body) {
  const engine::Value reply = engine::parseJson(body);
  // In a broken reply the secrets cannot be told from the rest.
  if (reply.type() != engine::Value::Type::Map) return "(" + std::to_string(body.size()) + " unreadable bytes)";
  return engine::toJson(masked(reply, carriesIdentity(path)));
}
