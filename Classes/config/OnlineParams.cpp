/*
 * Turns the fetched remote parameters into flags that the rest of the program can ask for cheaply.
 * initialize sets the values that hold until the first fetch, and onCheckVarsFinish then replaces
 * them. The review flag and the display marks are also stored on the device, so an earlier answer
 * still counts in a later run.
 */
#include "config/OnlineParams.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cstdlib>

#include "Engine/core/Http.h"
#include "app/Application.h"
#include "config/BuildConstants.h"
#include "config/Settings.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/UserModel.h"
#include "util/ReaderWriter.h"

using util::ReaderWriter;

namespace {

// The parameter that lists the builds in review, and the key under which the review flag is stored.
constexpr const char* SupportVersions = "support_versions";
constexpr int ReviewerAuthLevel = 2;

enum DisplayLevel { Shown = 1, ShownIfShownBefore = 2 };

}  // namespace

void OnlineParams::initialize() {
  // Without a stored value the build counts as in review. Only false is ever stored, by setReview.
  review_ = ReaderWriter::LoadBooleanFromXML(SupportVersions, true);
  forceRealNameSdk_ = true;
  displayBet_ = true;
  displayPrivy_ = true;
}

void OnlineParams::onCheckVarsFinish(bool, const Vars&) {
  const std::string resolve = readParamString("server_host_resolve");
  // The probe runs only when there is an entry to set, as its name lookup can block. Where it
  // finds IPv6, the entry is not set.
  if (!resolve.empty() && !isIPv6Enabled()) engine::http().setResolveEntry(resolve);

  // The parameter is consulted only while review is on, so a later fetch cannot switch it back on.
  if (review_) setReview(readParamBool(SupportVersions, settings::CHANNEL_TYPE() + "_" + CLIENT_VERSION));
  forceRealNameSdk_ = readParamBool("force_realname_sdk");
  displayBet_ = handleParamDisplay("dozez_level");
  displayPrivy_ = handleParamDisplay("privy_level");
  displayMorePay_ = handleParamDisplay("restore_level");
  policyVersion_ = readParamInt32("__policy_version");
}

// An account with this authority level sees the review state even after the flag has been switched
// off.
bool OnlineParams::inReview() const { return review_ || app->userModel->getAuthLevel() == ReviewerAuthLevel; }

void OnlineParams::setReview(bool on) {
  review_ = on;
  if (!on) ReaderWriter::SaveBooleanToXML(SupportVersions, false);
}

bool OnlineParams::needShowPolicy() const { return app->localStorageModel->getPolicyVersion() < policyVersion_; }

std::string OnlineParams::readParamString(const std::string& name) {
  return AppOnlineVars::getInstance()->doReadVar(name);
}

// Empty or non-numeric text gives 0, which readParamBool takes as false and handleParamDisplay as
// hidden.
int OnlineParams::readParamInt32(const std::string& name) { return std::atoi(readParamString(name).c_str()); }

bool OnlineParams::readParamBool(const std::string& name) { return readParamInt32(name) > 0; }

bool OnlineParams::readParamBool(const std::string& name, const std::string& part) {
  return readParamString(name).find(part) != std::string::npos;
}

bool OnlineParams::handleParamDisplay(const std::string& name) {
  const int level = readParamInt32(name);
  // Level 1 leaves a mark under the parameter's own name. If the level later drops to 2, a device
  // with the mark still shows the feature; level 0 hides it everywhere.
  if (level == Shown) ReaderWriter::SaveBooleanToXML(name, true);
  return level == Shown || (level == ShownIfShownBefore && ReaderWriter::LoadBooleanFromXML(name));
}

// On a network without IPv4 the resolver answers an IPv4 address with the IPv6 address that stands for it.
bool OnlineParams::isIPv6Enabled() {
  addrinfo hints{};
  // AF_INET here would rule out the IPv6 results that the loop looks for.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* results = nullptr;
  if (getaddrinfo(settings::IPV6_PROBE_ADDRESS().c_str(), nullptr, &hints, &results) != 0) return false;

  bool found = false;
  for (const addrinfo* result = results; result; result = result->ai_next) found |= result->ai_family == AF_INET6;
  freeaddrinfo(results);
  return found;
}
