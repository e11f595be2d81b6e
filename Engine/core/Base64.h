#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64: "+" and "/", padded with "=", no line breaks.
std::string encodeBase64(std::string_view bytes);
// Nothing when the text is not Base64. The padding may be missing.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
