#pragma once

#include <string>

namespace server {

// A page in the look of the server's other pages: its title as the heading, then the body's HTML.
std::string pageMarkup(const std::string& title, const std::string& body);

}  // namespace server
