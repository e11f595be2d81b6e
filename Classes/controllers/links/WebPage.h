#pragma once

#include <string>

namespace links {

// Opens an address in the in-app web view, if it is an http or https one.
void showWebPage(const std::string& url);
// The same in the system's browser.
void openInBrowser(const std::string& url);

}  // namespace links
