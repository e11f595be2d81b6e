#pragma once

#include <string>

namespace server {

// A page in the look of the server's other pages: its title as the heading, then the body's HTML.
std::string pageMarkup(const std::string& title, const std::string& body);
// A text as HTML shows it, whatever it holds.
std::string htmlEscaped(const std::string& text);

}  // namespace server
