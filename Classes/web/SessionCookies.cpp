#include "web/SessionCookies.h"

#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "util/platform/KeyStore.h"

namespace {

std::string cookieFile() { return engine::files::writableFolder() + "cookies"; }

// What the file holds, in the clear.
std::string savedCookies;

}  // namespace

void restoreSessionCookies(engine::HttpClient& client) {
  const std::optional<std::string> stored = engine::files::read(cookieFile());
  client.setCookies(stored ? util::unprotect(*stored) : "");
  savedCookies = client.cookies();
}

void saveSessionCookies(const engine::HttpClient& client) {
  std::string cookies = client.cookies();
  if (cookies == savedCookies) return;
  if (engine::files::write(cookieFile(), util::protect(cookies))) {
    savedCookies = std::move(cookies);
  } else {
    engine::log::warning("saveSessionCookies >>> cannot write %s", cookieFile().c_str());
  }
}
