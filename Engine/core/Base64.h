#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64: "+" and "/", padded with "=", no line breaks.
std::string encodeBase64(std::string_view bytes);
// Nothing when the text is not Base64. The padding may be missing.
std::optional<std::string> decodeBase64(std::string_view text);
// Decodes up to the first character that is no Base64 digit.
std::string decodeBase64Prefix(std::string_view text);

}  // namespace engine
