#pragma once

namespace engine {
class HttpClient;
}

// The cookies that a login sets outlive the process. They open the account, so they are kept in protected form only.
void restoreSessionCookies(engine::HttpClient& client);
// Writes only when they have changed.
void saveSessionCookies(const engine::HttpClient& client);
