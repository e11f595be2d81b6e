/*
 * Keeps two developer overrides in the stored preferences, so they outlast a run; an empty host
 * counts as none.
 */
#include "web/Developer.h"

#include "app/Application.h"
#include "config/Settings.h"
#include "util/ReaderWriter.h"
#include "web/WebManager.h"

namespace developer {
namespace {

constexpr const char* ServerHostKey = "server_host_developer";
constexpr const char* OpenCreditKey = "open_credit_score";

}  // namespace

std::string getServerHost() {
  const std::string host = util::ReaderWriter::LoadStringFromXML(ServerHostKey);
  return host.empty() ? settings::SERVER_HOST() : host;
}

void setServerHost(const std::string& host) {
  // Stored before the reset, so anything that asks getServerHost() from then on gets the new
  // address.
  util::ReaderWriter::SaveStringToXML(ServerHostKey, host);
  // There may be no web manager yet.
  if (app->webManager) app->webManager->reset();
}

bool isOpenCredit() { return util::ReaderWriter::LoadBooleanFromXML(OpenCreditKey); }

void setOpenCredit(bool on) { util::ReaderWriter::SaveBooleanToXML(OpenCreditKey, on); }

}  // namespace developer
