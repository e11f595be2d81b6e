/*
 * Prepares the web proxy and adds the device and build parameters to a request's variables.
 * initialize() restores the saved cookies before it sets up the proxy; reset() repeats only the
 * proxy part, with the server host as it is then.
 */
#include "web/WebManager.h"

#include <filesystem>

#include "Engine/core/Http.h"
#include "config/BuildConstants.h"
#include "config/Settings.h"
#include "util/WebVariables.h"
#include "web/Developer.h"
#include "web/SessionCookies.h"

namespace {

// An emulated phone talks to its host through one of these devices.
bool runsOnEmulator() {
  // With an error code passed in, exists() reports a failed check as false instead of throwing.
  std::error_code ignored;
  return std::filesystem::exists("/dev/qemu_pipe", ignored) || std::filesystem::exists("/dev/goldfish_pipe", ignored);
}

}  // namespace

void WebManager::initialize() {
  restoreSessionCookies(engine::http());
  reset();
}

void WebManager::reset() { proxy_.init(&engine::http(), developer::getServerHost()); }

WebVariables WebManager::appendEnviromentVariables(WebVariables variables) const {
  variables.input("deviceid", deviceId_);
  variables.input("ver", LOGIC_VERSION);
  variables.input("channelid", settings::CHANNEL_TYPE());
  variables.input("channelgroupid", settings::CHANNEL_GROUP_TYPE());
  variables.input("emulator", runsOnEmulator());
  return variables;
}
