/*
 * Renders requests and replies for the log with sensitive values replaced. Both functions decide
 * by isSecret(), which looks at a field's name and at whether it stands in an identity context.
 * For a form that context comes from the path alone; for a reply it may also come from an
 * enclosing object.
 */
#include "web/LogMask.h"

#include <algorithm>
#include <optional>
#include <span>

#include "util/WebVariables.h"
#include "web/JsonView.h"

namespace {

constexpr std::string_view kMask = "-masked-";

// Names are compared whole and by case, so a new entry must be spelled just as the form or reply
// spells it.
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

}  // namespace

std::string maskedForm(std::string_view path, const WebVariables& variables) {
  WebVariables shown;
  for (const auto& [name, value] : variables.pairs()) {
    shown.input(name, isSecret(name, carriesIdentity(path)) ? kMask : value);
  }
  return shown.toURLEncodedString();
}

std::string maskedReply(std::string_view path, JsonView reply, std::string_view body) {
  const bool identityPath = carriesIdentity(path);
  const auto mask = [identityPath](std::string_view name, std::span<const std::string_view> holders) {
    // The object may be any of the holders, not just the nearest: in
    // {"realnameinfo":{"x":{"name":"y"}}} the name is masked on every path.
    const bool inIdentity = identityPath || std::ranges::count(holders, kIdentityObject) > 0;
    return isSecret(name, inIdentity) ? std::optional(kMask) : std::nullopt;
  };
  // In a broken reply the secrets cannot be told from the rest.
  std::optional<std::string> shown = reply.isObject() ? reply.toJson(mask) : std::nullopt;
  // A reply nested too deep for toJson() also ends here, and only its length is shown.
  return shown ? std::move(*shown) : "(" + std::to_string(body.size()) + " unreadable bytes)";
}
