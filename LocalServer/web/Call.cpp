/*
 * Looks up a request's parameters by name and builds the reply with which a route turns a request
 * down.
 */
#include "LocalServer/web/Call.h"

namespace server {

std::string Call::text(const std::string& name) const {
  const auto entry = parameters.find(name);
  return entry == parameters.end() ? "" : entry->second;
}

ValueMap refusal(int code, const std::string& reason, ValueMap errorOptions) {
  return {{"code", code}, {"reason", reason}, {"erroptions", std::move(errorOptions)}};
}

}  // namespace server
