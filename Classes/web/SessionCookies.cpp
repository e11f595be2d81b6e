/*
 * Carries the HTTP client's cookies across runs through a protected file. The restore primes
 * `savedCookies` and `checkedChanges`, which later saves compare against to avoid needless writes.
 */
#include "web/SessionCookies.h"

#include <optional>

#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "util/platform/KeyStore.h"

namespace {

std::string cookieFile() { return engine::files::writableFolder() + "cookies"; }

// What the file holds, in the clear, and the client's count of changes to its cookies when that was checked.
std::string savedCookies;
std::optional<unsigned> checkedChanges;

}  // namespace

void restoreSessionCookies(engine::HttpClient& client) {
  const std::optional<std::string> stored = engine::files::read(cookieFile());
  client.setCookies(stored ? util::unprotect(*stored) : "");
  // Read back from the client, so that later comparisons are between texts it produced itself.
  savedCookies = client.cookies();
  checkedChanges = client.cookieChanges();
}

void saveSessionCookies(const engine::HttpClient& client) {
  const unsigned changes = client.cookieChanges();
  if (changes == checkedChanges) return;
  std::string cookies = client.cookies();
  if (cookies == savedCookies) {
    // The cookies changed and came back to the same text, so only the count needs updating.
    checkedChanges = changes;
  } else if (engine::files::write(cookieFile(), util::protect(cookies))) {
    savedCookies = std::move(cookies);
    checkedChanges = changes;
  } else {
    // The count stays old, so the next save tries again.
    engine::log::warning("saveSessionCookies >>> cannot write %s", cookieFile().c_str());
  }
}
