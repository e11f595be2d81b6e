#pragma once

#include <string>
#include <string_view>

class JsonView;
class WebVariables;

// What the log may show of a request to `path`, and of its reply: passwords, tokens, codes, and the player's legal name
// and identity number are replaced by a fixed mask.
std::string maskedForm(std::string_view path, const WebVariables& variables);
// `reply` is `body` parsed.
std::string maskedReply(std::string_view path, JsonView reply, std::string_view body);
