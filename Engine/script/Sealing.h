#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::script {

// Scripts shipped in packages are sealed: the signature, a 12-byte nonce, the text under AES-256-GCM with a key drawn
// from the key setting by SHA-256, and the 16-byte tag. Opening refuses a file that was changed in any byte.
std::string seal(std::string_view plain, std::string_view key, std::string_view signature);
std::optional<std::string> open(std::string_view sealed, std::string_view key, std::string_view signature);

bool isSealed(std::string_view bytes, std::string_view signature);

}  // namespace engine::script
